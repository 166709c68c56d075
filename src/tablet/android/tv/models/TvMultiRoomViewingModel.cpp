#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"

#include "records/ConfigFields.h"

namespace {
using M = TvMultiRoomViewingModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::path(QStringLiteral("video"), &M::video),
    F::text(QStringLiteral("legal"), &M::legal),
};
} // namespace

std::shared_ptr<TvMultiRoomViewingModel> TvMultiRoomViewingModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
