#include "tablet/android/internet/models/InternetSection.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewDetailsFields.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/shell/ViewIDs.h"

namespace {
using D = ConfigFields<ViewDetailsModel>;
const D detailFields{
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        ViewDetailsFields::pageDetail().read(node, detail);
    }),
    // Only the gateway detail's bullets select parts of its demonstration by id.
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        const bool withIds =
            detail.id == ViewIDs::INTERNET_POWERFUL_WIFI && node.has(QStringLiteral("interactionData"));
        const auto& fields = withIds ? ViewDetailsFields::bulletWithId() : ViewDetailsFields::bullet();
        for (const ConfigNode& bullet : node.objects(QStringLiteral("bullets")))
            detail.bulletList.push_back(fields.read(bullet));
    }),
    // The demonstration records of the three internet details the page knows by id.
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        if (!node.has(QStringLiteral("interactionData")))
            return;
        const ConfigNode data = node.object(QStringLiteral("interactionData"));
        if (detail.id == ViewIDs::INTERNET_FASTER_UPLOADS) {
            detail.internetSpeedMatchModel = InternetSpeedMatchModel::read(data);
        } else if (detail.id == ViewIDs::INTERNET_MULTIPLE_DEVICES) {
            detail.internetMultipleDevicesModel = InternetMultipleDevicesModel::read(data);
        } else if (detail.id == ViewIDs::INTERNET_POWERFUL_WIFI) {
            detail.internetStrongerWifiModel = InternetKelvraGatewayStrongerWifiModel::read(data);
            detail.internetParentalControlModel = InternetKelvraGatewayParentalControlModel::read(data);
            detail.internetGuestWifiModel = InternetKelvraGatewayGuestWifiModel::read(data);
        }
    }),
};

using S = ConfigFields<ViewModel>;
const S sectionFields{
    S::text(QStringLiteral("id"), &ViewModel::id),
    S::text(QStringLiteral("title"), &ViewModel::title),
    S::sharedObjects(QStringLiteral("details"), &ViewModel::vDetails, detailFields),
};
} // namespace

void InternetSection::clear(ConfigModel& model) const
{
    model.setInternetModel(std::make_shared<ViewModel>());
}

void InternetSection::read(const ConfigNode& sections, ConfigModel& model) const
{
    model.setInternetModel(sectionFields.readShared(sections.object(QStringLiteral("internet"))));
}
