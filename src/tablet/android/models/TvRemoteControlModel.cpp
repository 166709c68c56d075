#include "tablet/android/models/TvRemoteControlModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TvRemoteControlModel> TvRemoteControlModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TvRemoteControlModel>();
    model->readCommon(node);
    model->featureVideo = node.path(QStringLiteral("featureVideo"));
    return model;
}
