#include "tablet/android/tv/models/TvKeepSeriesModel.h"

#include "records/ConfigFields.h"

namespace {
using C = TvKeepSeriesHourContentModel;
const ConfigFields<C> contentFields{
    ConfigFields<C>::text(QStringLiteral("labelTitle"), &C::labelTitle),
    ConfigFields<C>::text(QStringLiteral("labelHeader"), &C::labelHeader),
    ConfigFields<C>::path(QStringLiteral("imageSrc"), &C::imageSrc),
    ConfigFields<C>::integer(QStringLiteral("numOfImages"), &C::numOfImages),
};

using H = TvKeepSeriesHourModel;
const ConfigFields<H> hourFields{
    ConfigFields<H>::integer(QStringLiteral("numOfHours"), &H::numOfHours),
    ConfigFields<H>::objects(QStringLiteral("content"), &H::vContent, contentFields),
};

using M = TvKeepSeriesModel;
using F = ConfigFields<M>;
const F fields{
    F::text(QStringLiteral("id"), &M::id),
    F::text(QStringLiteral("hoursLabel"), &M::sHours),
    F::text(QStringLiteral("legal"), &M::legal),
    F::custom(&TVInteractiveModel::readTapHint),
    F::objects(QStringLiteral("hours"), &M::vHours, hourFields),
};
} // namespace

std::shared_ptr<TvKeepSeriesModel> TvKeepSeriesModel::read(const ConfigNode& node)
{
    return fields.readShared(node);
}
