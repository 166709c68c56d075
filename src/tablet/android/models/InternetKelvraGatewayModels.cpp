#include "tablet/android/models/InternetKelvraGatewayModels.h"

#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/TapCtaModel.h"

std::shared_ptr<InternetKelvraGatewayStrongerWifiModel>
InternetKelvraGatewayStrongerWifiModel::read(const ConfigNode& interactionData)
{
    const ConfigNode node = interactionData.object(QStringLiteral("strongerWifi"));
    auto model = std::make_shared<InternetKelvraGatewayStrongerWifiModel>();
    model->id = node.text(QStringLiteral("id"));
    model->defaultVideo = node.path(QStringLiteral("defaultVideo"));
    model->defaultImage = node.path(QStringLiteral("defaultImage"));
    model->tapCtaModel = TapCtaModel::read(node);
    if (model->tapCtaModel)
        model->tapCtaModel->showTapCtaDelay = interactionData.number(QStringLiteral("showTapCtaDelay"));
    return model;
}
