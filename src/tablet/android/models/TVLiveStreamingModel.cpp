#include "tablet/android/models/TVLiveStreamingModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TVLiveStreamingModel> TVLiveStreamingModel::read(const ConfigNode& node)
{
    auto model = std::make_shared<TVLiveStreamingModel>();
    model->id = node.text(QStringLiteral("id"));
    model->legal = node.text(QStringLiteral("legal"));
    model->header = node.text(QStringLiteral("header"));
    if (node.has(QStringLiteral("tapCta1")))
        model->tapCtaModel1 = TapCtaModel::read(node.object(QStringLiteral("tapCta1")));
    for (const ConfigNode& s : node.objects(QStringLiteral("shows"))) {
        TVLiveStreamingShowModel show;
        show.image1 = s.path(QStringLiteral("image1"));
        show.image1Down = s.path(QStringLiteral("image1_down"));
        show.image2 = s.path(QStringLiteral("image2"));
        show.image3 = s.path(QStringLiteral("image3"));
        show.image3Down = s.path(QStringLiteral("image3_down"));
        show.videoSmall = s.path(QStringLiteral("videoSmall"));
        model->vShows.push_back(std::move(show));
    }
    return model;
}
