#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"
#include "platform/Signal.h"
#include "platform/Tween.h"

#include <QPointer>

class Bitmap;

/// The tap hint: a tap icon centred on the hint's origin that pops up, wiggles for a
/// moment and disappears at the first press anywhere on the screen. Its copy only
/// switches the hint on; it is not shown.
class TapCta : public AbstractSprite {
    Q_OBJECT
public:
    explicit TapCta(const QString& copy);

    /// Removes the hint from its parent at once.
    void animateOut();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void wiggle();

    QString _copy;
    ChildPtr<DisplayObject> _inner;
    ChildPtr<Bitmap> _icon;
    Tween::Handle _scaleTween = 0;
    QPointer<Stage> _screen;
    Signal<PointerEvent&>::Id _pressSubscription = 0;
};
