#include "tablet/android/internet/components/CustomSpeedCta.h"

#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/kit/labels/Labels.h"

CustomSpeedCta::CustomSpeedCta(const std::shared_ptr<CustomSpeedModel>& model) : _touch(new DisplayObject)
{
    auto* header = new CustomSpeedCtaHeaderLabel(model->ctaHeader);
    header->setMouseEnabled(false);
    addChild(header);
    auto* link = new CompareItCtaCta(model->ctaLabel);
    link->setMouseEnabled(false);
    link->setY(LINK_Y);
    _touch->graphics().beginFill(0x000000, 0);
    _touch->graphics().drawRect(link->x() - TOUCH_MARGIN, link->y() - TOUCH_MARGIN,
                                link->width() + 2 * TOUCH_MARGIN, link->height() + 2 * TOUCH_MARGIN);
    _touch->graphicsChanged();
    addChild(_touch);
    addChild(link);
    _touch->mouseClick.add([this](PointerEvent& e) { click.dispatch(e); });
}
