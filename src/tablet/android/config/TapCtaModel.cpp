#include "tablet/android/config/TapCtaModel.h"

#include "records/ConfigFields.h"

namespace {
/// The hint stands on the screen (1280 by 800) and waits at most a minute.
constexpr ConfigNode::Range SCREEN_X{0, 1280, 0};
constexpr ConfigNode::Range SCREEN_Y{0, 800, 0};
constexpr ConfigNode::Range HINT_DELAY{0, 60, 0};

using F = ConfigFields<TapCtaModel>;
const F placeFields{
    F::text(QStringLiteral("tapCtaCopy"), &TapCtaModel::copy),
    F::number(QStringLiteral("tapCtaX"), &TapCtaModel::xpos, SCREEN_X),
    F::number(QStringLiteral("tapCtaY"), &TapCtaModel::ypos, SCREEN_Y),
};
const F delayFields{
    F::number(QStringLiteral("showTapCtaDelay"), &TapCtaModel::showTapCtaDelay, HINT_DELAY),
};
} // namespace

std::shared_ptr<TapCtaModel> TapCtaModel::read(const ConfigNode& node)
{
    return read(node, node);
}

std::shared_ptr<TapCtaModel> TapCtaModel::read(const ConfigNode& node, const ConfigNode& delayNode)
{
    if (!node.has(QStringLiteral("tapCtaCopy")))
        return nullptr;
    auto hint = placeFields.readShared(node);
    delayFields.read(delayNode, *hint);
    return hint;
}
