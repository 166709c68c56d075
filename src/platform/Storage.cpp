/*
 * Decides where the application keeps its files and reads and writes them whole. Both folders are
 * looked up in the settings on each call and nothing is cached here. The storage root falls back
 * to a subfolder of the private folder, so moving the private folder moves both unless the root
 * has a setting of its own.
 */
#include "platform/Storage.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString Storage::privateDir()
{
    const QString set = Settings::instance().value(QStringLiteral("data-dir"));
    return set.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : set;
}

QString Storage::storageRoot()
{
    const QString set = Settings::instance().value(QStringLiteral("storage-root"));
    return set.isEmpty() ? QDir(privateDir()).filePath(QStringLiteral("storage")) : set;
}

QString Storage::privatePath(const QString& fileName)
{
    return QDir(privateDir()).filePath(fileName);
}

bool Storage::writeFile(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Could not write %1: %2").arg(path, why);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("the folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Every return before commit() discards the temporary file and leaves what was at the path
    // untouched.
    if (file.write(data) != data.size())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

QByteArray Storage::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Could not read %1: %2").arg(path, file.errorString());
        return {};
    }
    QByteArray data = file.readAll();
    // Null means failure to the caller, so an empty file is returned as an empty array that is not
    // null.
    if (data.isNull())
        data = QByteArray("");
    return data;
}

qint64 Storage::size(const QString& path)
{
    const QFileInfo info(path);
    // A missing file gives -1, which keeps it apart from an empty one with size 0.
    return info.exists() ? info.size() : -1;
}

bool Storage::exists(const QString& path)
{
    return QFileInfo::exists(path);
}
