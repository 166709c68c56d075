#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/ButtonStyles.h"

class AbstractBtnBackground;
class AbstractTextField;
class Bitmap;

/// The shape every button shares: a label and a small arrow, laid out as a group on a
/// background bar whose width follows the label, never below the kind's minimum.
/// Buttons are complete once constructed, so callers can place them by their width at
/// once. `click` fires on every press on the button (not on release).
class AbstractButton : public AbstractSprite {
    Q_OBJECT
public:
    AbstractButton();

    /// The background bar's width (the button's width unless the group reaches past it).
    double barWidth() const;

    Signal<PointerEvent&> click;

protected:
    /// The steps every kind's constructor takes, in order: the width from the label and
    /// the kind, the background beneath everything, the layout in the kind's direction,
    /// and the arrow's tint.
    void build(AbstractTextField* label, const QString& background, const ButtonStyles::Kind& kind);
    void build(AbstractTextField* label, const ButtonStyles::Kind& kind)
    {
        build(label, kind.background, kind);
    }
    /// The label at the group's origin and the forward arrow right of it; the group centred
    /// on the background.
    virtual void layoutForward();
    /// The back arrow left of the label; the group is centred by its width from the
    /// label's left edge, so it sits left of centre by the arrow's width and the gap.
    virtual void layoutBackward();

    ChildPtr<AbstractTextField> _label;
    ChildPtr<AbstractBtnBackground> _btnBg;
    ChildPtr<Bitmap> _arrow;
    ChildPtr<DisplayObject> _labelContainer;

private:
    void makeGroup(const QString& arrowPicture);
    void centreGroup();
};
