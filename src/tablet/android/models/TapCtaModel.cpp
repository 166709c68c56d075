#include "tablet/android/models/TapCtaModel.h"

#include "tablet/android/models/ConfigFields.h"

namespace {
using F = ConfigFields<TapCtaModel>;
const F tapCtaFields{
    F::text(QStringLiteral("tapCtaCopy"), &TapCtaModel::copy),
    F::number(QStringLiteral("tapCtaX"), &TapCtaModel::xpos),
    F::number(QStringLiteral("tapCtaY"), &TapCtaModel::ypos),
    F::number(QStringLiteral("showTapCtaDelay"), &TapCtaModel::showTapCtaDelay),
};
} // namespace

std::shared_ptr<TapCtaModel> TapCtaModel::read(const ConfigNode& node)
{
    if (!node.has(QStringLiteral("tapCtaCopy")))
        return nullptr;
    return tapCtaFields.readShared(node);
}
