#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"

#include <memory>

class CompareItCtaCta;
class CustomSpeedModel;

/// The call to action under the faster-uploads panel: a heading and a link that opens
/// the comparison popup on a tap.
class CustomSpeedCta : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double LINK_Y = 100;
    static constexpr double TOUCH_MARGIN = 10;

    explicit CustomSpeedCta(const std::shared_ptr<CustomSpeedModel>& model);

    DisplayObject* touchArea() const { return _touch; }

    Signal<PointerEvent&> click;

private:
    DisplayObject* _touch;
};
