#include "tablet/android/models/InternetSpeedMatchModel.h"

#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/TapCtaModel.h"

std::shared_ptr<CustomSpeedModel> CustomSpeedModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<CustomSpeedModel>();
    for (const ConfigNode& s : node.objects(QStringLiteral("speeds")))
        model->vSpeeds.push_back({s.text(QStringLiteral("speed")), s.path(QStringLiteral("video"))});
    model->compareIt = node.text(QStringLiteral("compare_it"));
    model->ctaHeader = node.text(QStringLiteral("cta_header"));
    model->ctaLabel = node.text(QStringLiteral("cta_label"));
    model->popupHeader = node.text(QStringLiteral("popup_header"));
    model->unit = node.text(QStringLiteral("unit"));
    return model;
}

std::shared_ptr<InternetSpeedMatchModel> InternetSpeedMatchModel::read(const ConfigNode& interactionData)
{
    auto model = std::make_shared<InternetSpeedMatchModel>();
    model->customSpeed = CustomSpeedModel::read(interactionData.object(QStringLiteral("custom_speed")));
    model->tapCtaModel = TapCtaModel::read(interactionData);
    for (const ConfigNode& s : interactionData.objects(QStringLiteral("speeds")))
        model->speeds.push_back({s.text(QStringLiteral("toggleName")), s.text(QStringLiteral("titleName")),
                                 s.path(QStringLiteral("videoRight"))});
    return model;
}
