#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/ButtonStyles.h"

class Bitmap;

/// A button's background bar: a rectangle of the given width and the bar height, drawn
/// once into a picture. The transparent style shows nothing but still catches presses,
/// which gives text-only buttons a large touch area.
class AbstractBtnBackground : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr QLatin1String TYPE_GREY_FLAT = ButtonStyles::BG_GREY_FLAT;
    static constexpr QLatin1String TYPE_RED_FLAT = ButtonStyles::BG_RED_FLAT;
    /// Also what any other style value gives.
    static constexpr QLatin1String TYPE_TRANSPARENT = ButtonStyles::BG_TRANSPARENT;

    AbstractBtnBackground(const QString& type, double w);

    /// The picture the bar is drawn in (null once released).
    Bitmap* picture() const { return _picture; }

protected:
private:
    Bitmap* _picture;
};
