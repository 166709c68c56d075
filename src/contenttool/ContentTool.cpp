#include "contenttool/ContentTool.h"

#include "app/Application.h"
#include "contenttool/ContentCheck.h"
#include "contenttool/ContentPack.h"
#include "contenttool/ContentProof.h"
#include "contenttool/OpenedPackage.h"
#include "contenttool/ProofScreens.h"
#include "contenttool/ToolArguments.h"
#include "platform/Settings.h"
#include "tablet/android/kit/Fonts.h"
#include "version/AppVersion.h"

#include <QApplication>
#include <QHash>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <unistd.h>

namespace {
const QSet<QString> SWITCHES{QStringLiteral("json"), QStringLiteral("help")};
/// The options each command takes.
const QHash<QString, QStringList> OPTIONS{
    {QStringLiteral("check"), {QStringLiteral("json")}},
    {QStringLiteral("proof"), {QStringLiteral("out"), QStringLiteral("against")}},
    {QStringLiteral("pack"),
     {QStringLiteral("version"), QStringLiteral("description"), QStringLiteral("out"), QStringLiteral("date"),
      QStringLiteral("environment"), QStringLiteral("latest-app-version"), QStringLiteral("json")}},
};

int usage(const QString& problem)
{
    QTextStream(stderr) << "cirra-content: " << problem << "\nTry cirra-content --help.\n";
    return ContentTool::USAGE_EXIT;
}

/// The offscreen platform wants a private runtime folder; build machines often have none.
void provideRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString dir = QDir::temp().filePath(QStringLiteral("cirra-content-runtime-%1").arg(getuid()));
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}
} // namespace

QString ContentTool::helpText()
{
    return QStringLiteral(
        "Usage: cirra-content COMMAND ...\n"
        "\n"
        "Checks, proofs and packs content packages of the Cirra kiosk with the app's own readers and\n"
        "screens. PACKAGE is a ZIP archive or a content folder (the folder holding document.json).\n"
        "\n"
        "  check PACKAGE [--json]\n"
        "      One line per finding: severity, JSON path or file, what is wrong and what a screen does\n"
        "      with it. --json writes the same findings as JSON lines. Exit status: 0 clean,\n"
        "      1 warnings only, 2 errors.\n"
        "\n"
        "  proof PACKAGE --out DIR [--against OLD_PACKAGE]\n"
        "      Draws every screen that --open reaches, with the app's own screens, into DIR/screens/\n"
        "      and writes DIR/index.html: each screen with its path and findings, the package's\n"
        "      version and date. --against adds the old package's picture beside each screen that\n"
        "      changes and marks it. Exit status: 0 written, 2 a package cannot be read.\n"
        "\n"
        "  pack FOLDER --version N --description TEXT --out DIR [--date YYYY-MM-DD]\n"
        "       [--environment NAME] [--latest-app-version VERSION] [--json]\n"
        "      Checks the content folder (refused on errors), writes DIR/cirra_assets_vN.zip and adds\n"
        "      version N to DIR/manifest.json (made when missing; other versions are kept) with the\n"
        "      archive's size, SHA-256, the date (default today) and the description. Serve DIR from\n"
        "      any static web server and point the app's --content-server at DIR/manifest.json.\n"
        "      The check's findings are printed as by check (--json: as JSON lines). Exit status:\n"
        "      0 packed, 2 refused or failed.\n"
        "\n"
        "Exit status 64: a mistake on the command line.\n");
}

int ContentTool::run(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("cirra-content"));
    QCoreApplication::setOrganizationName(QStringLiteral("Cirra"));
    QCoreApplication::setApplicationVersion(appVersion());
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    const ToolArguments args(list, SWITCHES);
    if (args.has(QStringLiteral("help")) || list.contains(QStringLiteral("-h")) || list.isEmpty()) {
        QTextStream(stdout) << helpText();
        return list.isEmpty() ? USAGE_EXIT : 0;
    }
    if (!args.error().isEmpty())
        return usage(args.error());
    if (!OPTIONS.contains(args.command()))
        return usage(QStringLiteral("no command \"%1\"").arg(args.command()));
    for (const QString& name : args.names())
        if (!OPTIONS.value(args.command()).contains(name))
            return usage(QStringLiteral("%1 takes no --%2").arg(args.command(), name));

    // The screens are drawn offscreen, whatever the desktop: no window is ever shown, and
    // the pictures are the same on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeDir();
    QApplication app(argc, argv);
    Application::initResources();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Fonts::registerFonts();
    // Whatever the app would write (its private folder, its storage root) goes to a
    // scratch folder of this run.
    QTemporaryDir scratch;
    Settings::instance().set(QStringLiteral("data-dir"),
                             QDir(scratch.path()).filePath(QStringLiteral("data")));
    Settings::instance().set(QStringLiteral("storage-root"),
                             QDir(scratch.path()).filePath(QStringLiteral("storage")));
    Settings::instance().set(QStringLiteral("content-server"), QString());

    if (args.command() == QLatin1String("check"))
        return check(args);
    if (args.command() == QLatin1String("pack"))
        return pack(args);
    return proof(args);
}

void ContentTool::print(const Findings& findings, bool json)
{
    QTextStream out(stdout);
    for (const Finding& finding : findings) {
        if (json)
            out << QJsonDocument(finding.toJson()).toJson(QJsonDocument::Compact) << "\n";
        else
            out << finding.textLine() << "\n";
    }
}

int ContentTool::check(const ToolArguments& args)
{
    if (args.positional().size() != 1)
        return usage(QStringLiteral("check takes one PACKAGE"));
    const Findings findings = ContentCheck::run(OpenedPackage(args.positional().first()));
    print(findings, args.has(QStringLiteral("json")));
    return exitStatusOf(findings);
}

int ContentTool::proof(const ToolArguments& args)
{
    if (args.positional().size() != 1)
        return usage(QStringLiteral("proof takes one PACKAGE"));
    if (!args.has(QStringLiteral("out")))
        return usage(QStringLiteral("proof needs --out"));
    ContentProof::Result result;
    QString error;
    const QString out = args.value(QStringLiteral("out"));
    if (!ContentProof::run(args.positional().first(), args.value(QStringLiteral("against")), out, &result,
                           &error)) {
        QTextStream(stderr) << "cirra-content: proof: " << error << "\n";
        return 2;
    }
    QTextStream(stdout) << "wrote " << QDir(out).filePath(QStringLiteral("index.html")) << ": "
                        << ProofScreens::shots().size() << " screens, " << result.findings.size()
                        << " findings"
                        << (args.has(QStringLiteral("against"))
                                ? QStringLiteral(", %1 changed").arg(result.changed.size())
                                : QString())
                        << "\n";
    return 0;
}

int ContentTool::pack(const ToolArguments& args)
{
    if (args.positional().size() != 1)
        return usage(QStringLiteral("pack takes one FOLDER"));
    for (const char* required : {"version", "description", "out"})
        if (!args.has(QLatin1String(required)))
            return usage(QStringLiteral("pack needs --%1").arg(QLatin1String(required)));
    bool whole = false;
    ContentPack::Request request;
    request.folder = args.positional().first();
    request.version = args.value(QStringLiteral("version")).toInt(&whole);
    request.description = args.value(QStringLiteral("description"));
    request.outDir = args.value(QStringLiteral("out"));
    request.date = args.has(QStringLiteral("date"))
                       ? QDate::fromString(args.value(QStringLiteral("date")), Qt::ISODate)
                       : QDate::currentDate();
    request.fields = {args.value(QStringLiteral("environment")),
                      args.value(QStringLiteral("latest-app-version"))};
    if (!whole)
        return usage(QStringLiteral("--version must be a whole number"));
    Findings findings;
    QString error;
    const bool packed = ContentPack::run(request, &findings, &error);
    print(findings, args.has(QStringLiteral("json")));
    if (!packed) {
        QTextStream(stderr) << "cirra-content: pack: " << error << "\n";
        return 2;
    }
    // With --json, standard output carries the findings alone.
    QTextStream(args.has(QStringLiteral("json")) ? stderr : stdout)
        << "packed " << QDir(request.outDir).filePath(ContentPack::archiveName(request.version))
        << " as version " << request.version << " into "
        << QDir(request.outDir).filePath(QStringLiteral("manifest.json")) << "\n";
    return 0;
}
