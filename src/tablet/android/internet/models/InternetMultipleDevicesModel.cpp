#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/TapCtaModel.h"

namespace {
/// A scale mark stands within the screen's width; the demonstration counts up to a hundred
/// devices, starting from at least one.
constexpr ConfigNode::Range SCALE_X{0, 1280, 0};
constexpr ConfigNode::Range MAX_DEVICES{1, 100, 1};
constexpr ConfigNode::Range DEFAULT_DEVICES{0, 100, 0};

using Cell = ConfigFields<InternetMultipleDevicesRecommenededSpeedModel>;
const Cell scaleFields{
    Cell::text(QStringLiteral("speed"), &InternetMultipleDevicesRecommenededSpeedModel::speed),
    Cell::integer(QStringLiteral("num_devices"),
                  &InternetMultipleDevicesRecommenededSpeedModel::numOfDevices),
    Cell::number(QStringLiteral("xpos"), &InternetMultipleDevicesRecommenededSpeedModel::xpos, SCALE_X),
};

using M = InternetMultipleDevicesModel;
using F = ConfigFields<M>;
const F devicesFields{
    F::integer(QStringLiteral("max_num_of_devices"), &M::maxNumOfDevices, MAX_DEVICES),
    F::integer(QStringLiteral("default_num_of_devices"), &M::defaultNumOfDevices, DEFAULT_DEVICES),
    F::text(QStringLiteral("maxDevicesCopy"), &M::maxDevicesCopy),
    F::text(QStringLiteral("maxDevicesSpeed"), &M::maxDevicesSpeed),
    F::text(QStringLiteral("maxDevicesResetCopy"), &M::maxDevicesResetCopy),
    F::text(QStringLiteral("promptCopy"), &M::promptCopy),
    F::custom([](const ConfigNode& node, M& model) { model.tapCtaModel = TapCtaModel::read(node); }),
    F::objects(QStringLiteral("recommended_speed"), &M::vRecommendedSpeeds, scaleFields),
    // Kind by kind: TV, laptop, tablet, phone.
    F::custom([](const ConfigNode& node, M& model) {
        const ConfigNode videos = node.object(QStringLiteral("videos"));
        model.vTvVideos = videos.paths(QStringLiteral("tv"));
        model.vLaptopVideos = videos.paths(QStringLiteral("laptop"));
        model.vTabletVideos = videos.paths(QStringLiteral("tablet"));
        model.vPhoneVideos = videos.paths(QStringLiteral("phone"));
    }),
};
} // namespace

std::shared_ptr<InternetMultipleDevicesModel>
InternetMultipleDevicesModel::read(const ConfigNode& interactionData)
{
    return devicesFields.readShared(interactionData);
}
