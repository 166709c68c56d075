#include "ane/DesktopBackend.h"

#include "ane/DeviceInfo.h"
#include "content/BridgePayload.h"
#include "content/ContentServerCheck.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "version/AppVersion.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <QUrl>

#include <algorithm>

namespace {
const QString TAG = QStringLiteral("DesktopBackend");

// A whole number goes through an integer, so 12000000 is written digit by digit and never with an
// exponent. A string passes unchanged, and a missing value gives an empty string.
QString jsonText(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toInteger()) : value.toVariant().toString();
}
} // namespace

DesktopBackend::DesktopBackend()
    : _shutDown([this](const QString& msg) { log(msg); }, [] { QCoreApplication::quit(); })
{
    auto noArgs = [](auto fn) { return [fn](const QVariantList&) -> QVariant { return fn(); }; };
    _functions = {
        {QStringLiteral("logcat"),
         [this](const QVariantList& a) {
             _log.write(a.value(0).toString(), a.value(1).toString());
             return QVariant();
         }},
        {QStringLiteral("getDeviceId"), noArgs([] { return DeviceInfo::deviceId(); })},
        {QStringLiteral("getDeviceModel"), noArgs([] { return DeviceInfo::deviceModel(); })},
        {QStringLiteral("getDeviceOS"), noArgs([] { return DeviceInfo::deviceOS(); })},
        {QStringLiteral("getLocalAssetVersion"), noArgs([this] { return std::max(installed().version, 0); })},
        {QStringLiteral("startShutDownService"), noArgs([this] {
             _shutDown.start(QTime::currentTime());
             return QVariant();
         })},
        {QStringLiteral("checkVersion"), noArgs([this] {
             checkVersion();
             return QVariant();
         })},
        {QStringLiteral("saveJson"),
         [this](const QVariantList& a) {
             saveJson(a.value(0).toString(), a.value(1).toString());
             return QVariant();
         }},
    };
}

QVariant DesktopBackend::call(const QString& function, const QVariantList& arguments)
{
    const auto it = _functions.constFind(function);
    if (it == _functions.cend()) {
        log(QStringLiteral("unknown native function \"%1\"").arg(function));
        return {};
    }
    return (*it)(arguments);
}

void DesktopBackend::log(const QString& msg)
{
    _log.write(TAG, msg);
}

InstalledContent DesktopBackend::installed()
{
    return InstalledContent::read([this](const QString& msg) { log(msg); });
}

void DesktopBackend::checkVersion()
{
    const InstalledContent content = installed();
    if (!_startedEmpty)
        _startedEmpty = !content.present;
    _checkProblem.clear();
    const QString server = Settings::instance().value(QStringLiteral("content-server")).trimmed();
    if (server.isEmpty())
        return answerFromInstalled(content);
    // An update whose trial and record the private folder cannot take would be refused at
    // its switch: installed content runs as it is rather than download it every start.
    if (QString why; content.present && !InstalledContent::recordWritable(&why)) {
        log(QStringLiteral("the private folder cannot take the version record (%1); running on the installed "
                           "content without updating")
                .arg(why));
        return answerFromInstalled(content);
    }
    ContentServerCheck::start(
        QUrl(server), content, *_startedEmpty,
        [this](const QString& code, const QString& text) { post(code, text); },
        [this](const QString& msg) { log(msg); }, this,
        [this](const QString& problem) { _checkProblem = problem; });
}

void DesktopBackend::answerFromInstalled(const InstalledContent& installed)
{
    if (installed.present)
        post(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"),
             BridgePayload::loadWithoutDownload(installed, appVersion(), BridgePayload::environmentSetting(),
                                                [this](const QString& msg) { log(msg); }));
    else
        post(QStringLiteral("ERROR"), NO_CONTENT_MESSAGE);
}

void DesktopBackend::saveJson(const QString& fileName, const QString& json)
{
    auto fail = [this](const QString& message) {
        log(message);
        post(QStringLiteral("ERROR"), message);
    };
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return fail(
            QStringLiteral("The record cannot be saved: \"%1\" is not a plain file name.").arg(fileName));
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return fail(
            QStringLiteral("The record %1 cannot be saved: its text is not a JSON object.").arg(fileName));
    QString error;
    const bool written =
        fileName == VERSION_FILE
            ? InstalledContent::writeRecord(json.toUtf8(), &error, [this](const QString& m) { log(m); })
            : Storage::writeFile(Storage::privatePath(fileName), json.toUtf8(), &error);
    if (!written)
        return fail(error);
    post(QStringLiteral("VERSION_SAVE_SUCCESS"), jsonText(doc.object().value(QLatin1String("version"))));
}

void DesktopBackend::post(const QString& code, const QString& text)
{
    // With this as the context, a queued status is dropped if the backend is destroyed first. The
    // strings are captured by value because the caller's references may be gone when the lambda
    // runs.
    QMetaObject::invokeMethod(
        this, [this, code, text] { status.dispatch(code, text); }, Qt::QueuedConnection);
}
