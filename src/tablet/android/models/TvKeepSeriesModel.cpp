#include "tablet/android/models/TvKeepSeriesModel.h"

#include "tablet/android/models/ConfigNode.h"

namespace {
TvKeepSeriesHourModel readHour(const ConfigNode& node)
{
    TvKeepSeriesHourModel hour;
    hour.numOfHours = node.integer(QStringLiteral("numOfHours"));
    for (const ConfigNode& c : node.objects(QStringLiteral("content"))) {
        TvKeepSeriesHourContentModel content;
        content.labelTitle = c.text(QStringLiteral("labelTitle"));
        content.labelHeader = c.text(QStringLiteral("labelHeader"));
        content.imageSrc = c.path(QStringLiteral("imageSrc"));
        content.numOfImages = c.integer(QStringLiteral("numOfImages"));
        hour.vContent.push_back(std::move(content));
    }
    return hour;
}
} // namespace

std::shared_ptr<TvKeepSeriesModel> TvKeepSeriesModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TvKeepSeriesModel>();
    model->readCommon(node);
    model->sHours = node.text(QStringLiteral("hoursLabel"));
    for (const ConfigNode& h : node.objects(QStringLiteral("hours")))
        model->vHours.push_back(readHour(h));
    return model;
}
