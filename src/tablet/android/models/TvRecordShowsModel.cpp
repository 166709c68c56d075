#include "tablet/android/models/TvRecordShowsModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TvRecordShowsModel> TvRecordShowsModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TvRecordShowsModel>();
    model->readCommon(node);
    model->header = node.text(QStringLiteral("header"));
    model->copyUnderVideo = node.text(QStringLiteral("copyUnderVideo"));
    model->networkLogoBg = node.path(QStringLiteral("networkLogoBg"));
    for (const ConfigNode& s : node.objects(QStringLiteral("shows"))) {
        TvRecordShowsShowModel show;
        show.title = s.text(QStringLiteral("title"));
        show.isNew = s.boolean(QStringLiteral("isNew"));
        show.isInteractable = s.boolean(QStringLiteral("isInteractable"));
        show.spaces = s.integer(QStringLiteral("spaces"));
        show.video = s.path(QStringLiteral("video"));
        model->vShows.push_back(std::move(show));
    }
    return model;
}
