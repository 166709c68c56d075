#pragma once

#include <QString>

/// A status of the native extension, re-dispatched by NativeExtension. Only the field
/// that belongs to the type is filled.
class NativeExtensionEvent {
public:
    static inline const QString DOWNLOAD = QStringLiteral("download");
    static inline const QString LOAD_WITHOUT_DOWNLOAD = QStringLiteral("load_without_download");
    static inline const QString VERSION_SAVE_SUCCESS = QStringLiteral("version_save_success");
    static inline const QString ERROR = QStringLiteral("error");

    explicit NativeExtensionEvent(QString type) : type(std::move(type)) {}

    QString type;
    /// DOWNLOAD: the 11 comma-separated fields of the next content version.
    QString path;
    /// LOAD_WITHOUT_DOWNLOAD: the 6 comma-separated fields of the installed content, or empty.
    QString info;
    /// VERSION_SAVE_SUCCESS: the "version" value just stored.
    QString savedVersion;
    /// ERROR: the message shown to the user as it stands.
    QString errorMsg;
};
