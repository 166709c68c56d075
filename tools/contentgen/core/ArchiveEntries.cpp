#include "core/ArchiveEntries.h"

#include "core/Files.h"

#include <stdexcept>

QList<ArchiveEntry> ArchiveEntries::read(const QString& entriesFile)
{
    QList<ArchiveEntry> out;
    const QStringList lines =
        QString::fromUtf8(Files::readBytes(entriesFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
            throw std::runtime_error(
                QStringLiteral("%1: bad line \"%2\"").arg(entriesFile, line).toStdString());
        if (contains(out, parts[0]))
            throw std::runtime_error(
                QStringLiteral("%1: \"%2\" listed twice").arg(entriesFile, parts[0]).toStdString());
        out << ArchiveEntry{parts[0], parts[1]};
    }
    return out;
}

bool ArchiveEntries::contains(const QList<ArchiveEntry>& entries, const QString& archivePath)
{
    for (const ArchiveEntry& e : entries)
        if (e.archivePath == archivePath)
            return true;
    return false;
}
