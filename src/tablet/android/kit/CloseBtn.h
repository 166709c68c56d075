#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;

/// The close cross over an invisible disc about twice its size, so that a press near the
/// cross closes too. Layout sees only the picture: width() and height() are the picture's.
class CloseBtn : public AbstractSprite {
    Q_OBJECT
public:
    CloseBtn();

    double width() const override;
    double height() const override;
    /// Radius of the touch disc around the picture's centre.
    double touchRadius() const;

    /// Fires on every press on the button.
    Signal<PointerEvent&> click;

protected:
private:
    Bitmap* _picture;
    QSizeF _pictureSize;
};
