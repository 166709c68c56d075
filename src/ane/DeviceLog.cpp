#include "ane/DeviceLog.h"

#include "platform/Storage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

QString DeviceLog::filePath()
{
    return Storage::privatePath(QStringLiteral("logs/cirra-tablet.log"));
}

void DeviceLog::write(const QString& tag, const QString& msg)
{
    QString text = msg;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QString line = QStringLiteral("%1 %2: %3\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), tag, text);
    QTextStream(stderr) << line;
    if (!openFile())
        return;
    _file.write(line.toUtf8());
    _file.flush();
}

bool DeviceLog::openFile()
{
    const QString path = filePath();
    if (_file.isOpen() && _file.fileName() == path && _file.size() < MAX_FILE_SIZE)
        return true;
    _file.close();
    if (QFileInfo(path).size() >= MAX_FILE_SIZE) {
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    _file.setFileName(path);
    if (_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        _reportedFailure = false;
        return true;
    }
    if (!_reportedFailure)
        QTextStream(stderr) << "The log file " << path << " cannot be written: " << _file.errorString() << '\n';
    _reportedFailure = true;
    return false;
}
