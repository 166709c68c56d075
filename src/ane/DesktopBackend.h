#pragma once

#include "ane/DeviceLog.h"
#include "ane/NativeBackend.h"
#include "ane/ShutDownService.h"

#include <QHash>
#include <QObject>

#include <functional>

/// The native side for desktop Linux. It keeps the version record "version.json" in the
/// private folder, reads the device's identity from the settings or the system, logs to
/// standard error and a log file, and answers the version check from what is installed.
///
/// Content counts as installed when the version record exists, or when the content
/// folder holds "document.json" (content copied there by hand; version 0).
class DesktopBackend : public QObject, public NativeBackend {
    Q_OBJECT
public:
    static inline const QString VERSION_FILE = QStringLiteral("version.json");
    static inline const QString NO_CONTENT_MESSAGE =
        QStringLiteral("No content is installed and no content server is configured.");

    DesktopBackend();

    bool isSupported() const override { return true; }
    QVariant call(const QString& function, const QVariantList& arguments = {}) override;

private:
    struct Installed {
        bool present = false;
        int version = 0;
        QString date = QStringLiteral("-");
        QString description = QStringLiteral("-");
        /// The application version that wrote the record; empty when unknown.
        QString apkVersion;
    };

    void log(const QString& msg);
    Installed installed();
    void checkVersion();
    void checkContentServer(const QString& server, const Installed& installed);
    void answerFromInstalled(const Installed& installed, const QString& noContentMessage);
    static QString loadPayload(const Installed& installed);
    void saveJson(const QString& fileName, const QString& json);
    /// Posts a status on the event loop, to arrive after the current call has returned.
    void post(const QString& code, const QString& text);

    QHash<QString, std::function<QVariant(const QVariantList&)>> _functions;
    DeviceLog _log;
    ShutDownService _shutDown;
};
