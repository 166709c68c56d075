#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/TapCtaModel.h"

namespace {
using S = InternetKelvraGatewayStrongerWifiModel;
const ConfigFields<S> strongerFields{
    ConfigFields<S>::text(QStringLiteral("id"), &S::id),
    ConfigFields<S>::path(QStringLiteral("defaultVideo"), &S::defaultVideo),
    ConfigFields<S>::path(QStringLiteral("defaultImage"), &S::defaultImage),
};

template <class Record> const ConfigFields<Record>& pictureFields()
{
    static const ConfigFields<Record> fields{
        ConfigFields<Record>::text(QStringLiteral("id"), &Record::id),
        ConfigFields<Record>::path(QStringLiteral("image"), &Record::image),
    };
    return fields;
}
} // namespace

std::shared_ptr<InternetKelvraGatewayStrongerWifiModel>
InternetKelvraGatewayStrongerWifiModel::read(const ConfigNode& interactionData)
{
    const ConfigNode node = interactionData.object(QStringLiteral("strongerWifi"));
    auto model = strongerFields.readShared(node);
    // The hint's copy and place stand inside "strongerWifi", its delay one level up.
    model->tapCtaModel = TapCtaModel::read(node, interactionData);
    return model;
}

std::shared_ptr<InternetKelvraGatewayParentalControlModel>
InternetKelvraGatewayParentalControlModel::read(const ConfigNode& interactionData)
{
    return pictureFields<InternetKelvraGatewayParentalControlModel>().readShared(
        interactionData.object(QStringLiteral("parentalControl")));
}

std::shared_ptr<InternetKelvraGatewayGuestWifiModel>
InternetKelvraGatewayGuestWifiModel::read(const ConfigNode& interactionData)
{
    return pictureFields<InternetKelvraGatewayGuestWifiModel>().readShared(
        interactionData.object(QStringLiteral("guestWifi")));
}
