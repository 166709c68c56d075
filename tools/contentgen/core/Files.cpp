#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSaveFile>

#include <stdexcept>

static std::runtime_error fileError(const QString& path, const QString& message)
{
    return std::runtime_error(QStringLiteral("%1: %2").arg(path, message).toStdString());
}

QByteArray Files::readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(path, file.errorString());
    return file.readAll();
}

QJsonObject Files::readJson(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readBytes(path), &error);
    if (error.error != QJsonParseError::NoError)
        throw fileError(
            path, QStringLiteral("JSON error at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        throw fileError(path, QStringLiteral("the top level must be an object"));
    return doc.object();
}

void Files::writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The order matters: commit() runs only after a full write. If it is not reached, QSaveFile
    // discards its temporary file and the old file at this path stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw fileError(path, file.errorString());
}

void Files::writeJson(const QString& path, const QJsonObject& object)
{
    writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
