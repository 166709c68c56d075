#include "kit/Brand.h"

#include <algorithm>

namespace Brand {

static QFont face(const QString& family, double px)
{
    QFont f(family);
    // Rounds to the nearest pixel, 12.6 to 13, and keeps at least 1 because Qt rejects a pixel
    // size of 0.
    f.setPixelSize(std::max(1, int(px + 0.5)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont display(double px)
{
    return face(DISPLAY_FACE, px);
}

QFont text(double px)
{
    return face(TEXT_FACE, px);
}

QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace Brand
