#pragma once

#include "ane/DeviceLog.h"
#include "ane/NativeBackend.h"
#include "ane/ShutDownService.h"
#include "content/InstalledContent.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

/// The native side for desktop Linux. It keeps the version record "version.json" in the
/// private folder, reads the device's identity from the settings or the system, logs to
/// standard error and a log file, and answers the version check by asking the content
/// server (setting "content-server", by default the sample content of the build; see
/// ContentServerCheck). With the setting empty it answers from what is installed.
///
/// Content counts as installed when the version record exists, or when the content
/// folder holds "document.json" (content copied there by hand; version 0).
class DesktopBackend : public QObject, public NativeBackend {
    Q_OBJECT
public:
    static inline const QString VERSION_FILE = InstalledContent::VERSION_FILE;
    static inline const QString NO_CONTENT_MESSAGE =
        QStringLiteral("No content is installed and no content server is configured.");

    DesktopBackend();

    bool isSupported() const override { return true; }
    QVariant call(const QString& function, const QVariantList& arguments = {}) override;
    QString lastCheckProblem() const override { return _checkProblem; }

private:
    void log(const QString& msg);
    InstalledContent installed();
    void checkVersion();
    void answerFromInstalled(const InstalledContent& installed);
    void saveJson(const QString& fileName, const QString& json);
    /// Posts a status on the event loop, to arrive after the current call has returned.
    void post(const QString& code, const QString& text);

    QHash<QString, std::function<QVariant(const QVariantList&)>> _functions;
    DeviceLog _log;
    ShutDownService _shutDown;
    /// Whether nothing was installed at the first version check of this run: a first
    /// install stays one while it climbs to the latest version.
    std::optional<bool> _startedEmpty;
    QString _checkProblem;
};
