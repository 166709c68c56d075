#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

/// Whole-file JSON and byte I/O for the generator. Reads throw with the file's name and
/// the parser's message; writes go through a temporary file and a rename, so a failed
/// or interrupted build step never leaves a half-written output that looks up to date.
class Files {
public:
    static QJsonObject readJson(const QString& path);
    static QByteArray readBytes(const QString& path);
    static void writeJson(const QString& path, const QJsonObject& object);
    static void writeBytes(const QString& path, const QByteArray& bytes);
};
