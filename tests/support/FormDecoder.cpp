/*
 * Turns form-encoded bytes into ordered pairs, keeping repeated keys.
 */
#include "FormDecoder.h"

namespace {
QString decodePart(QByteArray part)
{
    // Must precede percent-decoding, or an encoded plus ("%2B") would become a space too.
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}
} // namespace

FormDecoder::Fields FormDecoder::decode(const QByteArray& encoded)
{
    Fields fields;
    for (const QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // "a=b=c" gives "a" and "b=c".
        fields.append(eq < 0 ? std::pair(decodePart(pair), QString())
                             : std::pair(decodePart(pair.left(eq)), decodePart(pair.mid(eq + 1))));
    }
    return fields;
}
