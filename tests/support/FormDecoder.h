#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

/// Decodes an application/x-www-form-urlencoded body (or a URL query) the way web servers
/// do: pairs split at "&" and the first "=", "+" read as a space, then percent-decoding.
class FormDecoder {
public:
    using Fields = QList<std::pair<QString, QString>>;
    static Fields decode(const QByteArray& encoded);
};
