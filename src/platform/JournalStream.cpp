#include "platform/JournalStream.h"

#include <QDateTime>
#include <QList>

#include <sys/stat.h>
#include <unistd.h>

bool JournalStream::names(const QByteArray& variable, int fd)
{
    const QList<QByteArray> parts = variable.split(':');
    if (parts.size() != 2)
        return false;
    bool deviceOk = false, inodeOk = false;
    const qulonglong device = parts[0].toULongLong(&deviceOk);
    const qulonglong inode = parts[1].toULongLong(&inodeOk);
    struct stat st {};
    return deviceOk && inodeOk && ::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

bool JournalStream::isStandardError()
{
    return names(qgetenv("JOURNAL_STREAM"), STDERR_FILENO);
}

QString JournalStream::line(const QString& tag, const QString& message, bool toJournal)
{
    if (toJournal)
        return QStringLiteral("<%1>%2: %3\n").arg(QString::number(PRIORITY_INFO), tag, message);
    return QStringLiteral("%1 %2: %3\n")
        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), tag, message);
}
