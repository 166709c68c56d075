#pragma once

#include <QString>

/// The kinds of household device of the many-devices demonstration. The names are also
/// the literal labels of the demonstration's plus and minus events.
struct InternetDeviceName {
    inline static const QString TV = QStringLiteral("tv");
    inline static const QString LAPTOP = QStringLiteral("laptop");
    inline static const QString TABLET = QStringLiteral("tablet");
    inline static const QString PHONE = QStringLiteral("phone");
    inline static const QString CONSOLE = QStringLiteral("console");
};
