#include "ane/DeviceLog.h"

#include "platform/JournalStream.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

QString DeviceLog::filePath()
{
    return Storage::privatePath(QStringLiteral("logs/cirra-tablet.log"));
}

DeviceLog::DeviceLog() : _toJournal(JournalStream::isStandardError()) {}

void DeviceLog::write(const QString& tag, const QString& msg)
{
    QString text = msg;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QString line = JournalStream::line(tag, text, false);
    QTextStream(stderr) << (_toJournal ? JournalStream::line(tag, text, true) : line);
    append(line.toUtf8());
}

void DeviceLog::append(const QByteArray& line)
{
    const QString path = filePath();
    if (QFileInfo(path).size() >= MAX_FILE_SIZE) {
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size()) {
        _reportedFailure = false;
        return;
    }
    if (!_reportedFailure)
        QTextStream(stderr) << "The log file " << path << " cannot be written: " << file.errorString()
                            << '\n';
    _reportedFailure = true;
}
