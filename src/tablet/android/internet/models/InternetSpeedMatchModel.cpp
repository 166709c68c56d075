#include "tablet/android/internet/models/InternetSpeedMatchModel.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/TapCtaModel.h"

namespace {
using Speed = ConfigFields<SpeedModel>;
const Speed speedFields{
    Speed::text(QStringLiteral("speed"), &SpeedModel::speed),
    Speed::path(QStringLiteral("video"), &SpeedModel::video),
};

using Custom = ConfigFields<CustomSpeedModel>;
const Custom customSpeedFields{
    Custom::objects(QStringLiteral("speeds"), &CustomSpeedModel::vSpeeds, speedFields),
    Custom::text(QStringLiteral("compare_it"), &CustomSpeedModel::compareIt),
    Custom::text(QStringLiteral("cta_header"), &CustomSpeedModel::ctaHeader),
    Custom::text(QStringLiteral("cta_label"), &CustomSpeedModel::ctaLabel),
    Custom::text(QStringLiteral("popup_header"), &CustomSpeedModel::popupHeader),
    Custom::text(QStringLiteral("unit"), &CustomSpeedModel::unit),
};

using Choice = ConfigFields<InternetSpeedMatchSpeedModel>;
const Choice choiceFields{
    Choice::text(QStringLiteral("toggleName"), &InternetSpeedMatchSpeedModel::toggleName),
    Choice::text(QStringLiteral("titleName"), &InternetSpeedMatchSpeedModel::titleName),
    Choice::path(QStringLiteral("videoRight"), &InternetSpeedMatchSpeedModel::videoRightSrc),
};

using Match = ConfigFields<InternetSpeedMatchModel>;
const Match speedMatchFields{
    Match::custom([](const ConfigNode& node, InternetSpeedMatchModel& model) {
        model.customSpeed = customSpeedFields.readShared(node.object(QStringLiteral("custom_speed")));
        model.tapCtaModel = TapCtaModel::read(node);
    }),
    Match::objects(QStringLiteral("speeds"), &InternetSpeedMatchModel::speeds, choiceFields),
};
} // namespace

std::shared_ptr<InternetSpeedMatchModel> InternetSpeedMatchModel::read(const ConfigNode& interactionData)
{
    return speedMatchFields.readShared(interactionData);
}
