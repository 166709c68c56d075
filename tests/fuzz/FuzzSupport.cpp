#include "FuzzSupport.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {
int s_argc = 1;
char s_name[] = "fuzz";
char* s_argv[] = {s_name, nullptr};
} // namespace

void FuzzSupport::start(bool gui)
{
    if (QCoreApplication::instance())
        return;
    // Each input logs what is wrong with it; millions of lines would only slow the run.
    Log::setWriter([](const QString&, const QString&) {});
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(s_argc, s_argv);
    } else {
        new QCoreApplication(s_argc, s_argv);
    }
}

QByteArray FuzzSupport::bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString FuzzSupport::scratchDir()
{
    // In memory where the machine has it: the archive target flushes every extraction to disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/cirra-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/cirra-fuzz-XXXXXX"));
    return dir.path();
}
