#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"

class Bitmap;
#include "tablet/android/config/ViewDetailsBulletModel.h"

/// One bullet of a detail: a radio dot with the bullet's title beside it and its
/// sub-heading under the title, over a touch area 20 px wider on each side and 10 px
/// taller above and below.
class GenericBullet : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double TITLE_GAP = 15;
    static constexpr double TOUCH_MARGIN_X = 20;
    static constexpr double TOUCH_MARGIN_Y = 10;

    explicit GenericBullet(const ViewDetailsBulletModel& model);

    /// Swaps which radio picture shows.
    void toggle();
    bool isOn() const;
    const ViewDetailsBulletModel& getModel() const { return _model; }

    Signal<PointerEvent&> click;

protected:
private:
    ViewDetailsBulletModel _model;
    Bitmap* _radioOn;
    Bitmap* _radioOff;
};
