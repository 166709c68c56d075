#include "tablet/android/bundles/components/TermsAndCondsBtn.h"

#include "tablet/android/kit/ButtonStyles.h"
#include "tablet/android/kit/labels/Labels.h"

TermsAndCondsBtn::TermsAndCondsBtn(const QString& text)
{
    auto* label = new BundlesViewTermsAndConditionsCtaLabel(text);
    constexpr double margin = ButtonStyles::TERMS_LINK_TOUCH_MARGIN;
    graphics().beginFill(0, 0);
    graphics().drawRect(0, -margin, label->width(), label->height() + 2 * margin);
    graphics().endFill();
    graphicsChanged();
    addChild(label);
    setMouseChildren(false);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}
