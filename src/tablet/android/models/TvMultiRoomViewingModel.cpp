#include "tablet/android/models/TvMultiRoomViewingModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TvMultiRoomViewingModel> TvMultiRoomViewingModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TvMultiRoomViewingModel>();
    model->id = node.text(QStringLiteral("id"));
    model->legal = node.text(QStringLiteral("legal"));
    model->video = node.path(QStringLiteral("video"));
    return model;
}
