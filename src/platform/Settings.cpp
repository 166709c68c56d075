#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
/// The manifest of the sample content packages as a file URL: the copy installed beside an
/// installed program (<prefix>/bin and <prefix>/share), else the one the build made.
QString sampleContentManifest()
{
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    const QString installed = QDir::cleanPath(
        program.absolutePath() + QStringLiteral("/../" CIRRA_INSTALLED_SAMPLE_CONTENT_DIR "/manifest.json"));
    const QString manifest =
        QFileInfo(installed).isFile() ? installed : QStringLiteral(CIRRA_SAMPLE_CONTENT_DIR "/manifest.json");
    return QUrl::fromLocalFile(manifest).toString();
}
} // namespace

Settings& Settings::instance()
{
    static Settings settings;
    return settings;
}

const std::vector<Settings::Definition>& Settings::definitions()
{
    // Keep this table in the order of the README's settings list.
    static const std::vector<Definition> table = {
        {QStringLiteral("windowed"),
         {},
         QStringLiteral("Run in a 1280x800 window instead of full screen."),
         true},
        {QStringLiteral("storage-root"),
         {},
         QStringLiteral("Shared storage root; the content folder cirra_assets lies directly under it. "
                        "Default: <user data>/storage.")},
        {QStringLiteral("data-dir"),
         {},
         QStringLiteral("Application-private folder (settings.ini, version.json, tracking.json, logs). "
                        "Default: the user's standard application data location.")},
        {QStringLiteral("renderer"), QStringLiteral("raster"),
         QStringLiteral(
             "How the window draws the stage: raster (in software, the default) or opengl (through an "
             "OpenGL viewport, for kiosks with a GPU).")},
        {QStringLiteral("on-screen-keyboard"), QStringLiteral("auto"),
         QStringLiteral("The app's own keyboard for text fields: on, off, or auto (shown unless the "
                        "platform offers an input panel of its own).")},
        {QStringLiteral("screenshot"), {}, QStringLiteral("Write what the stage shows to this PNG file.")},
        {QStringLiteral("screenshot-at"), QStringLiteral("3"),
         QStringLiteral("Time of the application clock, in seconds, at which --screenshot is taken.")},
        {QStringLiteral("quit-after"),
         {},
         QStringLiteral("Quit after this many seconds of the application clock.")},
        {QStringLiteral("taps"),
         {},
         QStringLiteral(
             "Tap (press and release) the stage at these points and times of the application clock: "
             "x,y@seconds;x,y@seconds... (benchmarks and screenshots of later states).")},
        {QStringLiteral("frame-stats"),
         {},
         QStringLiteral(
             "Write the main-thread time of every frame and the start-up marks to this file at quit "
             "(benchmarks).")},
        {QStringLiteral("gallery"),
         {},
         QStringLiteral("Show a gallery page instead of the app: --gallery (display layer), --gallery=text "
                        "(faces and every label) or --gallery=toolkit (buttons, widgets, scrolling lists)."),
         true},
        {QStringLiteral("update-only"),
         {},
         QStringLiteral(
             "Without a window, only bring the content up to date, then quit: exit code 0 when it is "
             "up to date, 1 when the update or the version check failed (the reason on standard "
             "error)."),
         true},
        {QStringLiteral("http-timeout"), QStringLiteral("30"),
         QStringLiteral("Seconds before an HTTP request without an answer fails.")},
        {QStringLiteral("open"),
         {},
         QStringLiteral(
             "Once the home menu is ready, go where a shopper's taps would: a section id, then the "
             "ids below it (e.g. tv, mobile_app, internet, bundles, bundles/channel_overview, "
             "bundles/terms).")},
        {QStringLiteral("input-lock-limit"), QStringLiteral("8"),
         QStringLiteral("Seconds that pointer input may stay switched off before it is switched back on by "
                        "itself (with a log line naming who switched it off).")},
        {QStringLiteral("max-archive-size"), QStringLiteral("256"),
         QStringLiteral("The most megabytes a content archive may have when the manifest gives no size.")},
        {QStringLiteral("max-unpacked-size"), QStringLiteral("4096"),
         QStringLiteral("The most megabytes a content archive may unpack to (never more than the free space "
                        "leaves room for).")},
        {QStringLiteral("download-deadline"), QStringLiteral("3600"),
         QStringLiteral("Seconds within which a content archive must have arrived in full.")},
        {QStringLiteral("content-server"), sampleContentManifest(),
         QStringLiteral(
             "Address of the content server's manifest (http, https or file), which the version "
             "check asks for newer content. Default: the sample content installed with the app (in a "
             "build folder: the build's). Empty: "
             "no server; the app runs on the installed content.")},
        {QStringLiteral("device-id"),
         {},
         QStringLiteral("Device identity reported to the app. Default: derived from the machine's id.")},
        {QStringLiteral("device-model"),
         {},
         QStringLiteral("Device model reported to the app. Default: read from the system.")},
        {QStringLiteral("device-os"),
         {},
         QStringLiteral("OS version (dotted numbers) reported to the app. Default: read from the system.")},
        {QStringLiteral("environment"), QStringLiteral("desktop"),
         QStringLiteral("Environment name reported with the installed content.")},
        {QStringLiteral("shutdown-time"),
         {},
         QStringLiteral("Local time of day (HH:MM) at which the shut-down service quits the app.")},
        {QStringLiteral("shutdown-window"), QStringLiteral("0"),
         QStringLiteral("Minutes (0 to 1440) over which a fleet's daily shut-downs spread: each device quits "
                        "at --shutdown-time plus a fixed offset within the window, derived from its device "
                        "id, so devices restart and ask the content server at different times.")},
        {QStringLiteral("probe-url"),
         {},
         QStringLiteral(
             "Address of the reachability check (one GET; reachable when it answers 2xx within "
             "--http-timeout). Default: the analytics server's tracking address (--analytics-url), "
             "which answers a plain GET with 200; with neither set the network counts as down.")},
        {QStringLiteral("analytics-url"),
         {},
         QStringLiteral("Tracking address of the Matomo analytics server, e.g. "
                        "https://analytics.example.com/matomo.php. Empty: tags are queued but not sent.")},
        {QStringLiteral("analytics-token"),
         {},
         QStringLiteral("Matomo auth token (token_auth) sent with each burst, so the server records hits "
                        "that waited offline for more than a day at their own time. A secret: never logged "
                        "or shown."),
         false,
         true},
        {QStringLiteral("address-client-token"),
         {},
         QStringLiteral("Client token (tavroClientToken) that the address-validation service requires. A "
                        "secret: never logged or shown. Without it the address check shows its "
                        "lost-connection screen."),
         false,
         true},
        {QStringLiteral("address-client-name"), QStringLiteral("TXR-RETAIL"),
         QStringLiteral("Client name (clientName) sent to the address-validation service.")},
        {QStringLiteral("address-client-id"), QStringLiteral("TXR-RETAIL"),
         QStringLiteral("Client id (clientID) sent to the address-validation service.")},
        {QStringLiteral("address-outlet-id"), QStringLiteral("2538572"),
         QStringLiteral("Store id (outletLocationId) sent to the address-validation service.")},
        {QStringLiteral("address-outlet-name"), QStringLiteral("TAVRO Dev"),
         QStringLiteral("Store name (outletLocationName) sent to the address-validation service.")},
        {QStringLiteral("address-svc"), QStringLiteral("ValidateAddress"),
         QStringLiteral("Service operation (svc) sent to the address-validation service.")},
        {QStringLiteral("address-raw-string-option"), QStringLiteral("Y"),
         QStringLiteral("isAddressRawStringOption sent to the address-validation service (Y: the address "
                        "goes as one raw text).")},
        {QStringLiteral("address-allow-http"),
         {},
         QStringLiteral("Let the address check post to a plain http service address (the client token "
                        "then travels unencrypted), for a local stand-in service. Without it only https "
                        "addresses are asked."),
         true},
        {QStringLiteral("address-deadline"), QStringLiteral("20"),
         QStringLiteral("Seconds an address check may take in all, however slowly its reply arrives; "
                        "then it shows the lost-connection screen.")},
    };
    return table;
}

const Settings::Definition* Settings::find(const QString& key)
{
    for (const auto& d : definitions())
        if (d.key == key)
            return &d;
    return nullptr;
}

bool Settings::load(const QStringList& arguments, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QHash<QString, QString> fromCommandLine;
    for (int i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (!arg.startsWith(QLatin1String("--")))
            return fail(QStringLiteral("Unexpected argument \"%1\".").arg(arg));
        arg = arg.mid(2);
        QString value;
        const int eq = arg.indexOf(QLatin1Char('='));
        const bool inlineValue = eq >= 0;
        if (inlineValue) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        }
        const Definition* d = find(arg);
        if (!d)
            return fail(QStringLiteral("Unknown setting \"--%1\". Run with --help for the list.").arg(arg));
        if (d->isSwitch && !inlineValue)
            value = QStringLiteral("true");
        else if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("The setting \"--%1\" needs a value.").arg(arg));
            value = arguments[++i];
        }
        fromCommandLine.insert(arg, value);
    }

    // The machine's file comes first; the private folder, where the user's file lives, may
    // come from it or from the command line.
    QHash<QString, QString> fromFiles;
    QString message;
    if (!readFile(_systemFile, &fromFiles, &message))
        return fail(message);
    const QString dataDir = fromCommandLine.value(
        QStringLiteral("data-dir"),
        fromFiles.value(QStringLiteral("data-dir"),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (!readFile(QDir(dataDir).filePath(QStringLiteral("settings.ini")), &fromFiles, &message))
        return fail(message);
    _values.insert(fromFiles);
    _values.insert(fromCommandLine);
    return true;
}

bool Settings::readFile(const QString& file, QHash<QString, QString>* values, QString* error) const
{
    if (!QFileInfo::exists(file))
        return true;
    QSettings ini(file, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        if (!find(key)) {
            *error = QStringLiteral("Unknown setting \"%1\" in %2.").arg(key, file);
            return false;
        }
        values->insert(key, ini.value(key).toString());
    }
    return true;
}

void Settings::set(const QString& key, const QString& value)
{
    Q_ASSERT_X(find(key), "Settings::set", qPrintable(key));
    _values.insert(key, value);
}

void Settings::clear()
{
    _values.clear();
}

QString Settings::value(const QString& key) const
{
    const Definition* d = find(key);
    Q_ASSERT_X(d, "Settings::value", qPrintable(key));
    return _values.value(key, d ? d->defaultValue : QString());
}

bool Settings::isOn(const QString& key) const
{
    const QString v = value(key).trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes");
}

double Settings::number(const QString& key, double fallback) const
{
    bool ok = false;
    const double v = value(key).toDouble(&ok);
    return ok ? v : fallback;
}

QString Settings::helpText()
{
    QString text;
    for (const auto& d : definitions()) {
        text += QStringLiteral("  --%1%2\n      %3%4\n")
                    .arg(d.key, d.isSwitch ? QString() : QStringLiteral(" VALUE"), d.help,
                         d.defaultValue.isEmpty() || d.isSecret
                             ? QString()
                             : QStringLiteral(" (default: %1)").arg(d.defaultValue));
    }
    return text;
}
