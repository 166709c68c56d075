#include "tablet/android/tv/models/TvRemoteControlModel.h"

#include "records/ConfigFields.h"

namespace {
using M = TvRemoteControlModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::path(QStringLiteral("featureVideo"), &M::featureVideo),
    F::text(QStringLiteral("legal"), &M::legal),
    F::custom(&TVInteractiveModel::readTapHint),
};
} // namespace

std::shared_ptr<TvRemoteControlModel> TvRemoteControlModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
