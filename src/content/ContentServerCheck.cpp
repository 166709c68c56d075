#include "content/ContentServerCheck.h"

#include "content/BridgePayload.h"
#include "content/StartRecord.h"
#include "platform/Storage.h"
#include "platform/net/HttpRequest.h"
#include "version/AppVersion.h"

ContentServerCheck::ContentServerCheck(const QUrl& manifest, const InstalledContent& installed,
                                       bool newInstall, Answer answer, Log log, QObject* owner,
                                       Problem problem)
    : QObject(owner), _manifest(manifest), _installed(installed), _newInstall(newInstall),
      _answer(std::move(answer)), _log(std::move(log)), _problem(std::move(problem))
{
}

void ContentServerCheck::start(const QUrl& manifest, const InstalledContent& installed, bool newInstall,
                               Answer answer, Log log, QObject* owner, Problem problem)
{
    auto* check = new ContentServerCheck(manifest, installed, newInstall, std::move(answer), std::move(log),
                                         owner, std::move(problem));
    check->_log(QStringLiteral("asking the content server ") + shown(manifest));
    HttpRequest* request = HttpRequest::get(manifest, check);
    request->setMaxBodySize(Storage::MANIFEST_LIMIT);
    request->finished.add([check](const HttpRequest::Result& r) { check->onManifest(r.body); });
    request->failed.add([check](const HttpRequest::Result& r) {
        check->unavailable(QStringLiteral("the content server cannot be reached"), r.error);
    });
}

QString ContentServerCheck::shown(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

void ContentServerCheck::onManifest(const QByteArray& json)
{
    QString error;
    const std::optional<ContentManifest> manifest = ContentManifest::parse(json, _manifest, &error);
    if (manifest)
        decide(*manifest);
    else
        unavailable(QStringLiteral("the content server's manifest %1 cannot be used").arg(shown(_manifest)),
                    error);
}

void ContentServerCheck::decide(const ContentManifest& manifest)
{
    const int latest = manifest.latestVersion();
    // Every archive is a complete package: content whose version was lost takes the latest
    // at once rather than climbing from version 1 over what it has.
    const ContentManifest::Version* next = !_installed.present ? &manifest.versions.front()
                                           : !_installed.versionKnown()
                                               ? &manifest.versions.back()
                                               : manifest.nextAbove(_installed.version);
    // A version the crash-loop guard went back from is not taken again; a later one is.
    if (const int heldBack = StartRecord::heldBackVersion(); next && next->version == heldBack) {
        _log(QStringLiteral("content version %1 is held back: the app did not start on it").arg(heldBack));
        next = manifest.nextAbove(heldBack);
    }
    if (!next) {
        _log(QStringLiteral("content version %1 is installed; the latest is %2")
                 .arg(_installed.version)
                 .arg(latest));
        return answer(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"),
                      BridgePayload::loadWithoutDownload(_installed,
                                                         BridgePayload::latestApkVersionOf(manifest),
                                                         BridgePayload::environmentOf(manifest), _log));
    }
    _log(QStringLiteral("content version %1 is next (installed: %2, latest: %3)")
             .arg(next->version)
             .arg(!_installed.present         ? QStringLiteral("none")
                  : _installed.versionKnown() ? QString::number(_installed.version)
                                              : QStringLiteral("unknown"))
             .arg(latest));
    answer(QStringLiteral("DOWNLOAD"),
           BridgePayload::download(manifest, *next, _installed, _newInstall, _log));
}

void ContentServerCheck::unavailable(const QString& what, const QString& why)
{
    const QString problem = QStringLiteral("%1 (%2)").arg(what, why);
    if (_problem)
        _problem(problem);
    if (_installed.present) {
        _log(problem +
             QStringLiteral("; running on the installed content version %1").arg(_installed.version));
        return answer(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"),
                      BridgePayload::loadWithoutDownload(_installed, appVersion(),
                                                         BridgePayload::environmentSetting(), _log));
    }
    _log(problem);
    // No "try again later": the error screen says when it tries again by itself.
    answer(QStringLiteral("ERROR"), QStringLiteral("No content is installed, and %1.").arg(problem));
}

void ContentServerCheck::answer(const QString& code, const QString& text)
{
    deleteLater();
    _answer(code, text);
}
