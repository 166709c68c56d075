#include "tablet/android/config/ViewDetailsFields.h"

namespace {
using Bullet = ViewDetailsBulletModel;
using D = ConfigFields<ViewDetailsModel>;
} // namespace

const ConfigFields<ViewDetailsBulletModel>& ViewDetailsFields::bullet()
{
    static const ConfigFields<Bullet> fields{
        ConfigFields<Bullet>::text(QStringLiteral("title"), &Bullet::title),
        ConfigFields<Bullet>::text(QStringLiteral("subhead"), &Bullet::subhead),
    };
    return fields;
}

const ConfigFields<ViewDetailsBulletModel>& ViewDetailsFields::bulletWithId()
{
    static const ConfigFields<Bullet> fields{
        ConfigFields<Bullet>::text(QStringLiteral("id"), &Bullet::id),
        ConfigFields<Bullet>::text(QStringLiteral("title"), &Bullet::title),
        ConfigFields<Bullet>::text(QStringLiteral("subhead"), &Bullet::subhead),
    };
    return fields;
}

const ConfigFields<ViewDetailsModel>& ViewDetailsFields::pageDetail()
{
    static const D fields{
        D::text(QStringLiteral("id"), &ViewDetailsModel::id),
        D::text(QStringLiteral("detailsTitle"), &ViewDetailsModel::detailsTitle),
        D::pathIfPresent(QStringLiteral("detailsLogo"), &ViewDetailsModel::detailsLogo),
        D::pathIfPresent(QStringLiteral("cirraKelvraLogo"), &ViewDetailsModel::cirraKelvraLogo),
        D::text(QStringLiteral("desc"), &ViewDetailsModel::desc),
        D::text(QStringLiteral("header"), &ViewDetailsModel::header),
        D::pathIfPresent(QStringLiteral("featureVideo"), &ViewDetailsModel::featureVideo),
        D::text(QStringLiteral("legal"), &ViewDetailsModel::legal),
    };
    return fields;
}
