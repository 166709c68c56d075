#pragma once

#include "content/ContentManifest.h"
#include "content/InstalledContent.h"

#include <QObject>
#include <QUrl>

#include <functional>

/// One version check against the content server: fetches the manifest and answers with
/// one status, then frees itself.
///
/// - Installed version below the manifest's latest: DOWNLOAD of the lowest version above
///   it, so an old installation climbs one version at a time.
/// - Installed at or above the latest: LOAD_WITHOUT_DOWNLOAD.
/// - Manifest unreachable or unusable: LOAD_WITHOUT_DOWNLOAD when content is installed
///   (an offline kiosk keeps running on what it has), ERROR when nothing is.
class ContentServerCheck : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const QString& code, const QString& text)>;
    using Log = std::function<void(const QString&)>;
    /// Told, before the answer, why the server could not say what the latest content is.
    using Problem = std::function<void(const QString&)>;

    /// Starts a check owned by `owner`; nothing is answered once the owner is gone.
    /// `newInstall`: nothing was installed when the application started.
    static void start(const QUrl& manifest, const InstalledContent& installed, bool newInstall, Answer answer,
                      Log log, QObject* owner, Problem problem = {});

    /// The manifest's address as logs and screens show it: without credentials.
    static QString shown(const QUrl& url);

private:
    ContentServerCheck(const QUrl& manifest, const InstalledContent& installed, bool newInstall,
                       Answer answer, Log log, QObject* owner, Problem problem);
    void onManifest(const QByteArray& json);
    void decide(const ContentManifest& manifest);
    void unavailable(const QString& what, const QString& why);
    void answer(const QString& code, const QString& text);

    QUrl _manifest;
    InstalledContent _installed;
    bool _newInstall;
    Answer _answer;
    Log _log;
    Problem _problem;
};
