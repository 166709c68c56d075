#include "tablet/android/models/TvRecordMultiShowsModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TvRecordMultiShowsModel> TvRecordMultiShowsModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TvRecordMultiShowsModel>();
    model->readCommon(node);
    model->promptCopy = node.text(QStringLiteral("promptCopy"));
    model->promptCopySingle = node.text(QStringLiteral("promptCopySingle"));
    model->recordUpTo = node.text(QStringLiteral("recordUpTo"));
    model->maxNumOfShows = node.text(QStringLiteral("maxNumOfShows"));
    model->showsAtOnce = node.text(QStringLiteral("showsAtOnce"));
    model->vShows = node.paths(QStringLiteral("shows"));
    return model;
}
