/*
 * Redirects the process's standard error into a temporary file and restores it on destruction;
 * reads go through a second handle on that file.
 */
#include "LogCapture.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

// The desktop bridge writes its log lines to standard error as "<time> <tag>: <message>".
LogCapture::LogCapture()
{
    _file.open();
    // Text buffered before the capture still goes to the old target.
    std::fflush(stderr);
    _savedStderr = ::dup(STDERR_FILENO);
    ::dup2(_file.handle(), STDERR_FILENO);
}

LogCapture::~LogCapture()
{
    // Pending lines must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    ::dup2(_savedStderr, STDERR_FILENO);
    ::close(_savedStderr);
}

QStringList LogCapture::messages(const QString& tag) const
{
    std::fflush(stderr);
    QFile file(_file.fileName());
    file.open(QIODevice::ReadOnly);
    // The leading space keeps tag "Net" from matching "MyNet: ".
    const QString marker = QLatin1Char(' ') + tag + QStringLiteral(": ");
    QStringList found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype at = text.indexOf(marker);
        if (at >= 0)
            found << text.mid(at + marker.size());
    }
    return found;
}

int LogCapture::count(const QString& tag, const QString& text) const
{
    int n = 0;
    for (const QString& message : messages(tag))
        n += message.contains(text) ? 1 : 0;
    return n;
}
