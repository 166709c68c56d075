#pragma once

#include <QString>

#include <functional>

/// What the desktop backend knows of the content on the device: the version record
/// "version.json" in the private folder, or else content copied into the content folder
/// by hand (a "document.json" there counts as version 0).
struct InstalledContent {
    static inline const QString VERSION_FILE = QStringLiteral("version.json");

    bool present = false;
    int version = 0;
    QString date = QStringLiteral("-");
    QString description = QStringLiteral("-");
    /// The application version that wrote the record; empty when unknown.
    QString apkVersion;

    /// Reads what is installed now; a record that is not a JSON object is logged and ignored.
    static InstalledContent read(const std::function<void(const QString&)>& log);
};
