#pragma once

#include <QByteArray>
#include <QStringList>

/// Finds the members of a JSON text that are given more than once in one object. Qt's
/// parser keeps the last of them without a word, so a content author who pasted a block
/// twice would never learn why the first one is not shown.
class JsonDuplicateKeys {
public:
    /// The places ("global.title", "pages[2].name") of every key that repeats within its
    /// object, each named once, in the order of their second appearance. `json` must be a
    /// text the JSON parser accepted; anything else gives what was found before the fault.
    static QStringList find(const QByteArray& json);
};
