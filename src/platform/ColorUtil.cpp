/*
 * Reads a hexadecimal colour after trimming spaces and one optional prefix.
 */
#include "platform/ColorUtil.h"

#include <QString>

quint32 ColorUtil::parse(const QString& text, quint32 fallback)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.startsWith(QLatin1Char('#')))
        t = t.mid(1);
    bool ok = false;
    const uint v = t.toUInt(&ok, 16);
    // Shorter text is accepted as a plain number: "FF" gives 0x0000FF, while eight digits give the
    // fallback.
    return ok && !t.isEmpty() && t.size() <= 6 ? v : fallback;
}
