#include "ane/DesktopBackend.h"

#include "ane/DeviceInfo.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <QUrl>

namespace {
const QString TAG = QStringLiteral("DesktopBackend");

/// The payloads are split at every comma, so a field must not hold one.
QString field(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char(';'));
}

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
        {QStringLiteral("getLocalAssetVersion"), noArgs([this] { return installed().version; })},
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

DesktopBackend::Installed DesktopBackend::installed()
{
    Installed result;
    const QString recordPath = Storage::privatePath(VERSION_FILE);
    if (Storage::exists(recordPath)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(Storage::readFile(recordPath), &error);
        if (doc.isObject()) {
            const QJsonObject record = doc.object();
            result.present = true;
            result.version = record.value(QLatin1String("version")).toInt();
            result.date = record.value(QLatin1String("date")).toString(result.date);
            result.description = record.value(QLatin1String("description")).toString(result.description);
            result.apkVersion = record.value(QLatin1String("apkVersion")).toString();
            return result;
        }
        log(QStringLiteral("the version record %1 is not a JSON object (%2); ignoring it")
                .arg(recordPath, error.error == QJsonParseError::NoError ? QStringLiteral("no object")
                                                                         : error.errorString()));
    }
    const QString document =
        QDir(Storage::storageRoot()).filePath(QStringLiteral("cirra_assets/document.json"));
    result.present = Storage::exists(document);
    return result;
}

void DesktopBackend::checkVersion()
{
    const Installed content = installed();
    const QString server = Settings::instance().value(QStringLiteral("content-server")).trimmed();
    if (!server.isEmpty())
        checkContentServer(server, content);
    else
        answerFromInstalled(content, NO_CONTENT_MESSAGE);
}

// The content server's version check (which answers DOWNLOAD for newer content) plugs in
// here. Until it exists, the installed content is used as it stands.
void DesktopBackend::checkContentServer(const QString& server, const Installed& installed)
{
    // Credentials in the address never reach the log or the screen.
    const QString shown = QUrl(server).toDisplayString(QUrl::RemoveUserInfo);
    log(QStringLiteral(
            "this build cannot ask the content server %1 for newer content; using what is installed")
            .arg(shown));
    answerFromInstalled(
        installed, QStringLiteral("No content is installed, and this build cannot fetch it from the content "
                                  "server %1.")
                       .arg(shown));
}

void DesktopBackend::answerFromInstalled(const Installed& installed, const QString& noContentMessage)
{
    if (installed.present)
        post(QStringLiteral("LOAD_WITHOUT_DOWNLOAD"), loadPayload(installed));
    else
        post(QStringLiteral("ERROR"), noContentMessage);
}

QString DesktopBackend::loadPayload(const Installed& installed)
{
    const QString running = Application::version();
    const bool apkNew = !installed.apkVersion.isEmpty() && installed.apkVersion != running;
    const QStringList fields = {
        field(installed.date),
        field(installed.description),
        field(running),
        // Without a content server nothing newer is known.
        field(running),
        apkNew ? QStringLiteral("true") : QStringLiteral("false"),
        field(Settings::instance().value(QStringLiteral("environment"))),
    };
    return fields.join(QLatin1Char(','));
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
    if (!Storage::writeFile(Storage::privatePath(fileName), json.toUtf8(), &error))
        return fail(error);
    post(QStringLiteral("VERSION_SAVE_SUCCESS"), jsonText(doc.object().value(QLatin1String("version"))));
}

void DesktopBackend::post(const QString& code, const QString& text)
{
    QMetaObject::invokeMethod(
        this, [this, code, text] { status.dispatch(code, text); }, Qt::QueuedConnection);
}
