/*
 * Builds a tap hint from a configuration node, letting the presence of the copy text decide
 * whether there is a hint.
 */
#include "tablet/android/models/TapCtaModel.h"

#include "tablet/android/models/ConfigNode.h"

std::shared_ptr<TapCtaModel> TapCtaModel::read(const ConfigNode& node)
{
    if (!node.has(QStringLiteral("tapCtaCopy")))
        return nullptr;
    auto model = std::make_shared<TapCtaModel>();
    model->copy = node.text(QStringLiteral("tapCtaCopy"));
    model->xpos = node.number(QStringLiteral("tapCtaX"));
    model->ypos = node.number(QStringLiteral("tapCtaY"));
    // AbstractPageView schedules a NaN delay as 0 seconds.
    model->showTapCtaDelay = node.number(QStringLiteral("showTapCtaDelay"));
    return model;
}
