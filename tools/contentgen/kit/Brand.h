#pragma once

#include <QColor>
#include <QFont>
#include <QString>

/// Cirra's look as typed constants: the colours every picture uses and the two faces the
/// app registers under these names.
namespace Brand {

inline const QColor RED{0xCE, 0x21, 0x27};
inline const QColor BRIGHT_RED{0xED, 0x1C, 0x24};
inline const QColor DEEP_RED{0x9A, 0x14, 0x19};
inline const QColor BLACK{0x11, 0x11, 0x13};
inline const QColor SLATE{0x3A, 0x3C, 0x42};
inline const QColor DARK_GREY{0x4B, 0x4B, 0x4B};
inline const QColor TEXT_GREY{0x33, 0x33, 0x33};
inline const QColor MID_GREY{0x94, 0x97, 0x9C};
inline const QColor WHITE{0xFF, 0xFF, 0xFF};
inline const QColor GO_GREEN{0x2E, 0xA0, 0x5A};
inline const QColor NAVY{0x11, 0x40, 0x69};

inline const QString DISPLAY_FACE = QStringLiteral("Neue Haas Grotesk Display Std 75 Bold");
inline const QString TEXT_FACE = QStringLiteral("Neue Haas Grotesk Text Std 55 Roman");

/// The display face at a pixel size.
QFont display(double px);
/// The text face at a pixel size.
QFont text(double px);

/// `c` with alpha 0..1.
QColor alpha(QColor c, double a);
/// Linear mix of two colours, t = 0 gives `a`.
QColor mix(const QColor& a, const QColor& b, double t);

} // namespace Brand
