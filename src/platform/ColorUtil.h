#pragma once

#include <QColor>

/// Colours as the content and the screens write them: 0xRRGGBB plus an alpha of 0..1.
class ColorUtil {
public:
    static QColor toQColor(quint32 rgb, double alpha = 1.0)
    {
        QColor c(QRgb(rgb & 0xFFFFFF));
        c.setAlphaF(static_cast<float>(qBound(0.0, alpha, 1.0)));
        return c;
    }
    static quint32 toRgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }
    /// Parses "0xRRGGBB", "#RRGGBB" or "RRGGBB"; returns `fallback` for anything else.
    static quint32 parse(const QString& text, quint32 fallback = 0);
};
