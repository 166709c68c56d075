#include "tablet/android/tv/models/TVLiveStreamingModel.h"

#include "records/ConfigFields.h"

namespace {
using S = TVLiveStreamingShowModel;
const ConfigFields<S> channelFields{
    ConfigFields<S>::path(QStringLiteral("image1"), &S::image1),
    ConfigFields<S>::path(QStringLiteral("image1_down"), &S::image1Down),
    ConfigFields<S>::path(QStringLiteral("image2"), &S::image2),
    ConfigFields<S>::path(QStringLiteral("image3"), &S::image3),
    ConfigFields<S>::path(QStringLiteral("image3_down"), &S::image3Down),
    ConfigFields<S>::path(QStringLiteral("videoSmall"), &S::videoSmall),
};

using M = TVLiveStreamingModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::text(QStringLiteral("header"), &M::header),
    F::text(QStringLiteral("legal"), &M::legal),
    F::custom(&TVInteractiveModel::readTapHintObject),
    F::objects(QStringLiteral("shows"), &M::vShows, channelFields),
};
} // namespace

std::shared_ptr<TVLiveStreamingModel> TVLiveStreamingModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
