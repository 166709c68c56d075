// cirra-contentgen: draws the sample content's pictures and videos and the app's built-in
// pictures, and lays out each content version as a folder for `cirra-content pack`, which
// writes the archives and their manifest. Run by the build.

#include "core/ArchiveEntries.h"
#include "core/ArchiveUnpacker.h"
#include "core/CommandLine.h"
#include "core/DocumentBuilder.h"
#include "core/Files.h"
#include "core/MediaList.h"
#include "core/MediaRenderer.h"
#include "core/PackageStager.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

void registerFonts()
{
    const QDir dir(QStringLiteral(CONTENTGEN_FONTS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    for (const QString& file : files)
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
            throw std::runtime_error("cannot load the font " + dir.filePath(file).toStdString());
}

MediaRenderer renderer(const CommandLine& cl)
{
    return MediaRenderer(cl.option(QStringLiteral("sources"), QDir::currentPath()),
                         cl.option(QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg")));
}

// render <media list> <file> <output>: one picture or video of a list.
void render(const CommandLine& cl)
{
    const MediaList list = MediaList::load(cl.positional(0));
    renderer(cl).render(list.find(cl.positional(1)), cl.positional(2));
}

// preview <media list> <file> <output.png> [--at seconds]: one frame, for looking at.
void preview(const CommandLine& cl)
{
    const MediaList list = MediaList::load(cl.positional(0));
    const QImage frame = renderer(cl).paint(list.find(cl.positional(1)),
                                            cl.option(QStringLiteral("at"), QStringLiteral("0")).toDouble());
    if (!frame.save(cl.positional(2)))
        throw std::runtime_error("cannot write " + cl.positional(2).toStdString());
}

QStringList members(const QList<ArchiveEntry>& entries)
{
    QStringList out;
    for (const ArchiveEntry& e : entries)
        out << e.archivePath;
    return out;
}

// document --base <json> [--patch <json>]... --entries <file> --out <json>
void document(const CommandLine& cl)
{
    QJsonObject doc = Files::readJson(cl.requireOption(QStringLiteral("base")));
    for (const QString& patch : cl.options(QStringLiteral("patch")))
        doc = DocumentBuilder::mergePatch(doc, Files::readJson(patch));
    const QString out = cl.requireOption(QStringLiteral("out"));
    const QString entries = cl.requireOption(QStringLiteral("entries"));
    DocumentBuilder::checkPaths(doc, members(ArchiveEntries::read(entries)), out);
    Files::writeJson(out, doc);
}

// json <in> <out>: checks that a JSON source parses and writes it out.
void json(const CommandLine& cl)
{
    Files::writeJson(cl.positional(1), Files::readJson(cl.positional(0)));
}

// stage --entries <file> --out <content folder>
void stage(const CommandLine& cl)
{
    PackageStager::stage(ArchiveEntries::read(cl.requireOption(QStringLiteral("entries"))),
                         cl.requireOption(QStringLiteral("out")));
}

// unpack <zip> <storage root> --stamp <file>
void unpack(const CommandLine& cl)
{
    ArchiveUnpacker::unpack(cl.positional(0), cl.positional(1));
    Files::writeBytes(cl.requireOption(QStringLiteral("stamp")), cl.positional(0).toUtf8() + '\n');
}

void run(const CommandLine& cl)
{
    const QString& c = cl.command();
    if (c == QLatin1String("render"))
        render(cl);
    else if (c == QLatin1String("preview"))
        preview(cl);
    else if (c == QLatin1String("document"))
        document(cl);
    else if (c == QLatin1String("json"))
        json(cl);
    else if (c == QLatin1String("stage"))
        stage(cl);
    else if (c == QLatin1String("unpack"))
        unpack(cl);
    else
        throw std::runtime_error("usage: cirra-contentgen render|preview|document|json|stage|unpack ...");
}

// The offscreen platform wants a private runtime folder; build machines often have none.
void provideRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString dir =
        QDir::temp().filePath(QStringLiteral("cirra-contentgen-runtime-%1").arg(QString::number(getuid())));
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeDir();
    QGuiApplication app(argc, argv);
    try {
        registerFonts();
        run(CommandLine(QGuiApplication::arguments()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cirra-contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
