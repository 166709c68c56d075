#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"

#include "records/ConfigFields.h"

namespace {
using M = TvRecordMultiShowsModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::text(QStringLiteral("promptCopy"), &M::promptCopy),
    F::text(QStringLiteral("promptCopySingle"), &M::promptCopySingle),
    F::text(QStringLiteral("recordUpTo"), &M::recordUpTo),
    F::text(QStringLiteral("maxNumOfShows"), &M::maxNumOfShows),
    F::text(QStringLiteral("showsAtOnce"), &M::showsAtOnce),
    F::text(QStringLiteral("legal"), &M::legal),
    F::custom(&TVInteractiveModel::readTapHint),
    F::paths(QStringLiteral("shows"), &M::vShows),
};
} // namespace

std::shared_ptr<TvRecordMultiShowsModel> TvRecordMultiShowsModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
