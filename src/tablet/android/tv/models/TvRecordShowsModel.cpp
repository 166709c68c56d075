#include "tablet/android/tv/models/TvRecordShowsModel.h"

#include "records/ConfigFields.h"

namespace {
using S = TvRecordShowsShowModel;
const ConfigFields<S> showFields{
    ConfigFields<S>::text(QStringLiteral("title"), &S::title),
    ConfigFields<S>::boolean(QStringLiteral("isNew"), &S::isNew),
    ConfigFields<S>::boolean(QStringLiteral("isInteractable"), &S::isInteractable),
    ConfigFields<S>::integer(QStringLiteral("spaces"), &S::spaces),
    ConfigFields<S>::path(QStringLiteral("video"), &S::video),
};

using M = TvRecordShowsModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::text(QStringLiteral("header"), &M::header),
    F::text(QStringLiteral("copyUnderVideo"), &M::copyUnderVideo),
    F::path(QStringLiteral("networkLogoBg"), &M::networkLogoBg),
    F::text(QStringLiteral("legal"), &M::legal),
    F::custom(&TVInteractiveModel::readTapHint),
    F::objects(QStringLiteral("shows"), &M::vShows, showFields),
};
} // namespace

std::shared_ptr<TvRecordShowsModel> TvRecordShowsModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
