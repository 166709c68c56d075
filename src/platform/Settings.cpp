#include "platform/Settings.h"

#include "platform/Storage.h"

#include <QDir>
#include <QFileInfo>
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
         SettingKind::onOff(),
         true},
        {QStringLiteral("storage-root"),
         {},
         QStringLiteral("Shared storage root; the content folder cirra_assets lies directly under it. "
                        "Default: <user data>/storage."),
         SettingKind::text()},
        {QStringLiteral("data-dir"),
         {},
         QStringLiteral("Application-private folder (settings.ini, version.json, tracking.json, logs). "
                        "Default: the user's standard application data location."),
         SettingKind::text()},
        {QStringLiteral("renderer"), QStringLiteral("raster"),
         QStringLiteral(
             "How the window draws the stage: raster (in software, the default) or opengl (through an "
             "OpenGL viewport, for kiosks with a GPU)."),
         SettingKind::oneOf({QStringLiteral("raster"), QStringLiteral("opengl")})},
        {QStringLiteral("on-screen-keyboard"), QStringLiteral("auto"),
         QStringLiteral("The app's own keyboard for text fields: on, off, or auto (shown unless the "
                        "platform offers an input panel of its own)."),
         SettingKind::oneOf({QStringLiteral("auto"), QStringLiteral("on"), QStringLiteral("off")})},
        {QStringLiteral("screenshot"),
         {},
         QStringLiteral("Write what the stage shows to this PNG file."),
         SettingKind::text()},
        {QStringLiteral("screenshot-at"), QStringLiteral("3"),
         QStringLiteral("Time of the application clock, in seconds, at which --screenshot is taken."),
         SettingKind::number(0, 86400, QStringLiteral("seconds"))},
        {QStringLiteral("quit-after"),
         {},
         QStringLiteral("Quit after this many seconds of the application clock."),
         SettingKind::number(0, 2592000, QStringLiteral("seconds"))},
        {QStringLiteral("taps"),
         {},
         QStringLiteral(
             "Tap (press and release) the stage at these points and times of the application clock: "
             "x,y@seconds;x,y@seconds... (benchmarks and screenshots of later states)."),
         SettingKind::taps()},
        {QStringLiteral("frame-stats"),
         {},
         QStringLiteral(
             "Write the main-thread time of every frame and the start-up marks to this file at quit "
             "(benchmarks)."),
         SettingKind::text()},
        {QStringLiteral("check-paint"),
         {},
         QStringLiteral(
             "In a real window, compare what the window shows with a full render of the stage every "
             "--check-paint-every frames and after every tap; each mismatch is logged with its "
             "region and both pictures are saved beside the log."),
         SettingKind::onOff(),
         true},
        {QStringLiteral("check-paint-every"), QStringLiteral("12"),
         QStringLiteral("Frames between two comparisons of --check-paint."),
         SettingKind::wholeNumber(1, 10000, QStringLiteral("frames"))},
        {QStringLiteral("gallery"),
         {},
         QStringLiteral("Show a gallery page instead of the app: --gallery (display layer), --gallery=text "
                        "(faces and every label) or --gallery=toolkit (buttons, widgets, scrolling lists)."),
         SettingKind::oneOf({QStringLiteral("true"), QStringLiteral("text"), QStringLiteral("toolkit")}),
         true},
        {QStringLiteral("update-only"),
         {},
         QStringLiteral(
             "Without a window, only bring the content up to date, then quit: exit code 0 when it is "
             "up to date, 1 when the update or the version check failed (the reason on standard "
             "error)."),
         SettingKind::onOff(),
         true},
        {QStringLiteral("http-timeout"), QStringLiteral("30"),
         QStringLiteral("Seconds before an HTTP request without an answer fails."),
         SettingKind::number(1, 3600, QStringLiteral("seconds"))},
        {QStringLiteral("open"),
         {},
         QStringLiteral(
             "Once the home menu is ready, go where a shopper's taps would: a section id, then the "
             "ids below it (e.g. tv, mobile_app, internet, bundles, bundles/channel_overview, "
             "bundles/terms)."),
         SettingKind::text()},
        {QStringLiteral("input-lock-limit"), QStringLiteral("8"),
         QStringLiteral("Seconds that pointer input may stay switched off before it is switched back on by "
                        "itself (with a log line naming who switched it off)."),
         SettingKind::number(1, 3600, QStringLiteral("seconds"))},
        {QStringLiteral("max-archive-size"), QStringLiteral("256"),
         QStringLiteral("The most megabytes a content archive may have when the manifest gives no size."),
         SettingKind::wholeNumber(1, 1048576, QStringLiteral("megabytes"))},
        {QStringLiteral("max-unpacked-size"), QStringLiteral("4096"),
         QStringLiteral("The most megabytes a content archive may unpack to (never more than the free space "
                        "leaves room for)."),
         SettingKind::wholeNumber(1, 1048576, QStringLiteral("megabytes"))},
        {QStringLiteral("download-deadline"),
         {},
         QStringLiteral(
             "Seconds within which a content archive must have arrived in full. Default: its "
             "size at 64 KB/s (the largest allowed when the manifest gives none), at least 300 s."),
         SettingKind::number(1, 604800, QStringLiteral("seconds"))},
        {QStringLiteral("update-grace"), QStringLiteral("3"),
         QStringLiteral(
             "Seconds that the version check and a content update may hold a start that has content "
             "installed; then that content starts and the update goes on in the background, its new "
             "version going in at the next start. A first install waits for its content."),
         SettingKind::number(0, 3600, QStringLiteral("seconds"))},
        {QStringLiteral("content-server"), sampleContentManifest(),
         QStringLiteral(
             "Address of the content server's manifest (http, https or file), which the version "
             "check asks for newer content. Default: the sample content installed with the app (in a "
             "build folder: the build's). Empty: "
             "no server; the app runs on the installed content."),
         SettingKind::address({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")})},
        {QStringLiteral("device-id"),
         {},
         QStringLiteral("Device identity reported to the app. Default: derived from the machine's id."),
         SettingKind::text()},
        {QStringLiteral("device-model"),
         {},
         QStringLiteral("Device model reported to the app. Default: read from the system."),
         SettingKind::text()},
        {QStringLiteral("device-os"),
         {},
         QStringLiteral("OS version (dotted numbers) reported to the app. Default: read from the system."),
         SettingKind::dottedNumbers()},
        {QStringLiteral("environment"), QStringLiteral("desktop"),
         QStringLiteral("Environment name reported with the installed content."), SettingKind::text()},
        {QStringLiteral("shutdown-time"),
         {},
         QStringLiteral("Local time of day (HH:MM) at which the shut-down service quits the app."),
         SettingKind::timeOfDay()},
        {QStringLiteral("shutdown-window"), QStringLiteral("0"),
         QStringLiteral("Minutes (0 to 1440) over which a fleet's daily shut-downs spread: each device quits "
                        "at --shutdown-time plus a fixed offset within the window, derived from its device "
                        "id, so devices restart and ask the content server at different times."),
         SettingKind::wholeNumber(0, 1440, QStringLiteral("minutes"))},
        {QStringLiteral("probe-url"),
         {},
         QStringLiteral(
             "Address of the reachability check (one GET; reachable when it answers 2xx within "
             "--http-timeout). Default: the analytics server's tracking address (--analytics-url), "
             "which answers a plain GET with 200; with neither set the network counts as down."),
         SettingKind::address({QStringLiteral("http"), QStringLiteral("https")})},
        {QStringLiteral("analytics-url"),
         {},
         QStringLiteral("Tracking address of the Matomo analytics server, e.g. "
                        "https://analytics.example.com/matomo.php. Empty: tags are queued but not sent."),
         SettingKind::address({QStringLiteral("http"), QStringLiteral("https")})},
        {QStringLiteral("analytics-token"),
         {},
         QStringLiteral("Matomo auth token (token_auth) sent with each burst, so the server records hits "
                        "that waited offline for more than a day at their own time. A secret: never logged "
                        "or shown."),
         SettingKind::text(),
         false,
         true},
        {QStringLiteral("address-client-token"),
         {},
         QStringLiteral("Client token (tavroClientToken) that the address-validation service requires. A "
                        "secret: never logged or shown. Without it the address check shows its "
                        "lost-connection screen."),
         SettingKind::text(),
         false,
         true},
        {QStringLiteral("address-client-name"), QStringLiteral("TXR-RETAIL"),
         QStringLiteral("Client name (clientName) sent to the address-validation service."),
         SettingKind::text()},
        {QStringLiteral("address-client-id"), QStringLiteral("TXR-RETAIL"),
         QStringLiteral("Client id (clientID) sent to the address-validation service."), SettingKind::text()},
        {QStringLiteral("address-outlet-id"), QStringLiteral("2538572"),
         QStringLiteral("Store id (outletLocationId) sent to the address-validation service."),
         SettingKind::text()},
        {QStringLiteral("address-outlet-name"), QStringLiteral("TAVRO Dev"),
         QStringLiteral("Store name (outletLocationName) sent to the address-validation service."),
         SettingKind::text()},
        {QStringLiteral("address-svc"), QStringLiteral("ValidateAddress"),
         QStringLiteral("Service operation (svc) sent to the address-validation service."),
         SettingKind::text()},
        {QStringLiteral("address-raw-string-option"), QStringLiteral("Y"),
         QStringLiteral("isAddressRawStringOption sent to the address-validation service (Y: the address "
                        "goes as one raw text)."),
         SettingKind::oneOf({QStringLiteral("Y"), QStringLiteral("N")})},
        {QStringLiteral("address-allow-http"),
         {},
         QStringLiteral("Let the address check post to a plain http service address (the client token "
                        "then travels unencrypted), for a local stand-in service. Without it only https "
                        "addresses are asked."),
         SettingKind::onOff(),
         true},
        {QStringLiteral("address-deadline"), QStringLiteral("20"),
         QStringLiteral("Seconds an address check may take in all, however slowly its reply arrives; "
                        "then it shows the lost-connection screen."),
         SettingKind::number(1, 3600, QStringLiteral("seconds"))},
    };
    return table;
}

// Compares keys exactly, including case, and returns a pointer into the static table, which the
// caller must not free, or null for an unknown key.
const Settings::Definition* Settings::find(const QString& key)
{
    for (const auto& d : definitions())
        if (d.key == key)
            return &d;
    return nullptr;
}

bool Settings::load(const QStringList& arguments, QString* error)
{
    _errors.clear();
    _warnings.clear();
    _values.clear();
    _sources.clear();
    Layer fromCommandLine;
    readCommandLine(arguments, &fromCommandLine);

    // The machine's file comes first; the private folder, where the user's file lives, may
    // come from it or from the command line.
    Layer fromSystem, fromUser;
    readFile(_systemFile, &fromSystem);
    QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const Layer* layer : {&fromSystem, &fromCommandLine})
        if (layer->contains(QStringLiteral("data-dir")))
            dataDir = layer->value(QStringLiteral("data-dir")).value;
    _userFile = QDir(dataDir).filePath(QStringLiteral("settings.ini"));
    readFile(_userFile, &fromUser);
    for (const Layer* layer : {&fromSystem, &fromUser, &fromCommandLine})
        for (auto it = layer->begin(); it != layer->end(); ++it) {
            _values.insert(it.key(), it->value);
            _sources.insert(it.key(), it->source);
        }
    if (error)
        *error = _errors.join(QLatin1Char('\n'));
    return _errors.isEmpty();
}

void Settings::readCommandLine(const QStringList& arguments, Layer* layer)
{
    const QString source = QStringLiteral("command line");
    for (int i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            _errors << QStringLiteral("Unexpected argument \"%1\".").arg(arg);
            continue;
        }
        arg = arg.mid(2);
        QString value;
        const int eq = arg.indexOf(QLatin1Char('='));
        const bool inlineValue = eq >= 0;
        if (inlineValue) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        }
        const Definition* d = find(arg);
        if (!d) {
            _errors << QStringLiteral("Unknown setting \"--%1\". Run with --help for the list.").arg(arg);
            continue;
        }
        if (d->isSwitch && !inlineValue)
            value = QStringLiteral("true");
        else if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                _errors << QStringLiteral("The setting \"--%1\" needs a value.").arg(arg);
                continue;
            }
            value = arguments[++i];
        }
        if (const QString wrong = refusal(*d, value); !wrong.isEmpty()) {
            _errors << QStringLiteral("--%1 \"%2\": %3.")
                           .arg(arg, d->isSecret ? QStringLiteral("...") : value, wrong);
            continue;
        }
        layer->insert(arg, {value, source});
    }
}

QString Settings::refusal(const Definition& d, const QString& value)
{
    if (value.trimmed().isEmpty() && (d.kind.emptyAllowed || d.defaultValue.isEmpty()))
        return {};
    if (d.kind.accepts(value))
        return {};
    return QStringLiteral("the value must be %1").arg(d.kind.accepted);
}

void Settings::readFile(const QString& file, Layer* layer)
{
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return;
    QString why;
    // Read without blocking and only when it is a regular file: a FIFO in its place would
    // hold start-up for ever.
    const QByteArray text = Storage::readFile(file, &why, Storage::RECORD_LIMIT);
    if (text.isNull()) {
        _warnings << QStringLiteral("%1; none of its settings are used.").arg(why);
        return;
    }
    QString section;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]).trimmed();
        const QString where = QStringLiteral("%1 line %2").arg(file).arg(n + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            _warnings << QStringLiteral("%1: \"%2\" is no key=value line; ignored.").arg(where, line);
            continue;
        }
        const QString key =
            (section.isEmpty() ? QString() : section + QLatin1Char('/')) + line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        const Definition* d = find(key);
        if (!d) {
            // A typo must not stop a kiosk: the key is named and left out.
            _warnings << QStringLiteral(
                             "%1: unknown setting \"%2\" ignored (cirra-tablet --help lists them).")
                             .arg(where, key);
            continue;
        }
        if (const QString wrong = refusal(*d, value); !wrong.isEmpty()) {
            _errors << QStringLiteral("%1: %2=%3: %4.")
                           .arg(where, key, d->isSecret ? QStringLiteral("...") : value, wrong);
            continue;
        }
        layer->insert(key, {value, where});
    }
}

QString Settings::source(const QString& key) const
{
    return _sources.value(key, QStringLiteral("built-in"));
}

QString Settings::report() const
{
    QString text = QStringLiteral("Settings (built-in, then %1, then %2, then the command line; the last "
                                  "one given wins):\n")
                       .arg(_systemFile, _userFile);
    for (const auto& d : definitions()) {
        QString shown = value(d.key);
        if (d.isSecret && !shown.isEmpty())
            shown = QStringLiteral("(set, not shown)");
        else if (shown.isEmpty())
            shown = d.isSwitch ? QStringLiteral("false") : QStringLiteral("(empty)");
        text += QStringLiteral("  %1 = %2    [%3]\n").arg(d.key, shown, source(d.key));
    }
    for (const QString& warning : _warnings)
        text += QStringLiteral("warning: %1\n").arg(warning);
    for (const QString& error : _errors)
        text += QStringLiteral("error: %1\n").arg(error);
    return text;
}

void Settings::set(const QString& key, const QString& value)
{
    Q_ASSERT_X(find(key), "Settings::set", qPrintable(key));
    _values.insert(key, value);
}

void Settings::clear()
{
    _values.clear();
    _sources.clear();
    _errors.clear();
    _warnings.clear();
}

QString Settings::value(const QString& key) const
{
    const Definition* d = find(key);
    Q_ASSERT_X(d, "Settings::value", qPrintable(key));
    // A stored empty string is returned as it is, so "--content-server=" overrides the default
    // with nothing. The test of d matters where assertions are compiled out and an undefined key
    // gets this far.
    return _values.value(key, d ? d->defaultValue : QString());
}

bool Settings::isOn(const QString& key) const
{
    const QString v = value(key).trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes") ||
           v == QLatin1String("on");
}

double Settings::number(const QString& key, double fallback) const
{
    bool ok = false;
    // An empty or non-numeric text fails to convert and gives the caller's fallback. The fallback
    // thus matters for quit-after, which has no default, whereas an unset http-timeout converts
    // its default to 30.
    const double v = value(key).toDouble(&ok);
    return ok ? v : fallback;
}

QString Settings::helpText()
{
    QString text;
    for (const auto& d : definitions()) {
        const bool describesItself = d.isSwitch || d.kind.accepted == SettingKind::text().accepted;
        text += QStringLiteral("  --%1%2\n      %3%4%5\n")
                    .arg(d.key, d.isSwitch ? QString() : QStringLiteral(" VALUE"), d.help,
                         describesItself ? QString() : QStringLiteral(" Takes %1.").arg(d.kind.accepted),
                         d.defaultValue.isEmpty() || d.isSecret
                             ? QString()
                             : QStringLiteral(" (default: %1)").arg(d.defaultValue));
    }
    return text;
}
