#include "core/ManifestWriter.h"

#include "core/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <stdexcept>

static void fail(const QString& message)
{
    throw std::runtime_error(QStringLiteral("versions: %1").arg(message).toStdString());
}

QString ManifestWriter::archiveName(int version)
{
    return QStringLiteral("cirra_assets_v%1.zip").arg(version);
}

// A missing key or a value that is not text reads as an empty string, so it is refused by the same
// test as an empty one.
static QString commaFree(const QJsonObject& v, const char* key)
{
    const QString s = v.value(QLatin1String(key)).toString();
    if (s.isEmpty() || s.contains(QLatin1Char(',')))
        fail(QStringLiteral("version %1 needs a \"%2\" without commas")
                 .arg(v.value(QLatin1String("version")).toInt())
                 .arg(QLatin1String(key)));
    return s;
}

QJsonObject ManifestWriter::make(const QJsonObject& versions, const QString& archiveDir)
{
    QJsonArray out;
    int previous = 0;
    for (const QJsonValue& value : versions.value(QLatin1String("versions")).toArray()) {
        const QJsonObject v = value.toObject();
        const int version = v.value(QLatin1String("version")).toInt();
        if (version != previous + 1)
            fail(QStringLiteral("versions must rise one by one from 1"));
        previous = version;
        const QString name = archiveName(version);
        const QByteArray bytes = Files::readBytes(QDir(archiveDir).filePath(name));
        out.append(QJsonObject{
            {QStringLiteral("version"), version},
            {QStringLiteral("archive"), name},
            {QStringLiteral("size"), double(bytes.size())},
            {QStringLiteral("sha256"),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("date"), commaFree(v, "date")},
            {QStringLiteral("description"), commaFree(v, "description")},
        });
    }
    if (out.isEmpty())
        fail(QStringLiteral("no versions"));
    return QJsonObject{
        {QStringLiteral("environment"), versions.value(QLatin1String("environment")).toString()},
        {QStringLiteral("latestAppVersion"), versions.value(QLatin1String("latestAppVersion")).toString()},
        {QStringLiteral("versions"), out},
    };
}
