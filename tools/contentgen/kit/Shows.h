#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

/// The fictional programmes that play on every drawn screen: a drama by the harbour, a
/// football match, a cooking show, a nature film, a night-city thriller, a cartoon, the
/// news and a mountain travel show. Each is a moving scene drawn in a 480 × 270 design
/// space and scaled to cover whatever screen shows it; its motion repeats exactly over
/// `loop` seconds (0 paints a still), so clips of it loop without a jump.
class Shows {
public:
    struct Overlay {
        QString channel; ///< corner bug, e.g. "C1"; empty shows none
        QString title;   ///< lower-third title that comes and goes within the loop
        QString ticker;  ///< news ticker text (the news scene only)
    };

    static QStringList scenes();
    static bool has(const QString& scene);
    /// Throws for an unknown scene.
    static void paint(QPainter& p, const QRectF& target, const QString& scene, double t, double loop,
                      const Overlay& overlay = {});
};
