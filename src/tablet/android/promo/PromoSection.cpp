#include "tablet/android/promo/PromoSection.h"

#include "records/ConfigFields.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/promo/PromoModel.h"

namespace {
using P = ConfigFields<PromoModel>;
const P promoFields{
    P::path(QStringLiteral("featureImage"), &PromoModel::featureImage),
    P::boolean(QStringLiteral("ctaON"), &PromoModel::ctaON),
    P::text(QStringLiteral("header"), &PromoModel::header),
    P::text(QStringLiteral("desc"), &PromoModel::desc),
    P::text(QStringLiteral("footer"), &PromoModel::footer),
};
} // namespace

void PromoSection::clear(ConfigModel& model) const
{
    model.setPromoModel(std::make_shared<PromoModel>());
}

void PromoSection::read(const ConfigNode& sections, ConfigModel& model) const
{
    model.setPromoModel(promoFields.readShared(sections.object(QStringLiteral("promo"))));
}
