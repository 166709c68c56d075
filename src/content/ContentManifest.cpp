#include "content/ContentManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace {
struct Invalid {
    QString reason;
};

/// Texts of the manifest end up in the version record and on the about screen: a text
/// longer than its kind needs is cut to that.
constexpr qsizetype SHORT_TEXT = 64;
constexpr qsizetype DESCRIPTION_TEXT = 1024;
constexpr qsizetype LOCATION_TEXT = 2048;

std::optional<QString> optionalText(const QJsonObject& object, const QString& key, const QString& where,
                                    qsizetype maxLength = SHORT_TEXT)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw Invalid{QStringLiteral("%1 \"%2\" is not a text").arg(where, key)};
    return value.toString().left(maxLength);
}

bool isHttp(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

std::optional<qint64> optionalWholeNumber(const QJsonObject& object, const QString& key, const QString& where,
                                          double minimum)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || number != std::trunc(number) || number < minimum || number > 9.0e15)
        throw Invalid{QStringLiteral("%1 \"%2\" is not a whole number from %3").arg(where, key).arg(minimum)};
    return qint64(number);
}

ContentManifest::Version readVersion(const QJsonValue& entry, int index, const QUrl& location)
{
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString where = QStringLiteral("versions[%1]").arg(index);
    if (!entry.isObject())
        throw Invalid{where + QStringLiteral(" is not an object")};
    const QJsonObject object = entry.toObject();
    ContentManifest::Version v;
    const auto number = optionalWholeNumber(object, QStringLiteral("version"), where, 1);
    if (!number || *number > std::numeric_limits<int>::max())
        throw Invalid{where + QStringLiteral(" has no \"version\" (a whole number from 1)")};
    v.version = int(*number);
    const QJsonValue archiveValue = object.value(QLatin1String("archive"));
    if (archiveValue.toString().size() > LOCATION_TEXT)
        throw Invalid{where + QStringLiteral(" \"archive\" is longer than %1 characters").arg(LOCATION_TEXT)};
    const QString archive =
        optionalText(object, QStringLiteral("archive"), where, LOCATION_TEXT).value_or(QString());
    v.archive = location.resolved(QUrl(archive));
    if (archive.isEmpty() || !v.archive.isValid() ||
        (!isHttp(v.archive) && v.archive.scheme() != QLatin1String("file")))
        throw Invalid{where + QStringLiteral(" has no usable \"archive\" location")};
    // A server may only name archives on a server: a file URL would read the device's own files.
    if (isHttp(location) && !isHttp(v.archive))
        throw Invalid{where + QStringLiteral(" \"archive\" is not an http(s) location")};
    v.size = optionalWholeNumber(object, QStringLiteral("size"), where, 0);
    const QString hash = optionalText(object, QStringLiteral("sha256"), where).value_or(QString());
    if (!hash.isEmpty() && !sha256.match(hash).hasMatch())
        throw Invalid{where + QStringLiteral(" \"sha256\" is not 64 hex digits")};
    v.sha256 = hash.toLower().toLatin1();
    v.date = optionalText(object, QStringLiteral("date"), where).value_or(v.date);
    v.description =
        optionalText(object, QStringLiteral("description"), where, DESCRIPTION_TEXT).value_or(v.description);
    return v;
}
} // namespace

std::optional<ContentManifest> ContentManifest::parse(const QByteArray& json, const QUrl& location,
                                                      QString* error)
{
    try {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            throw Invalid{QStringLiteral("it is not JSON (%1)").arg(parseError.errorString())};
        if (!doc.isObject())
            throw Invalid{QStringLiteral("it is not a JSON object")};
        const QJsonObject root = doc.object();
        ContentManifest manifest;
        manifest.environment =
            optionalText(root, QStringLiteral("environment"), QStringLiteral("the manifest's"))
                .value_or(QString());
        manifest.latestAppVersion =
            optionalText(root, QStringLiteral("latestAppVersion"), QStringLiteral("the manifest's"))
                .value_or(QString());
        const QJsonArray versions = root.value(QLatin1String("versions")).toArray();
        if (versions.isEmpty())
            throw Invalid{QStringLiteral("it lists no \"versions\"")};
        std::set<int> seen;
        for (int i = 0; i < versions.size(); ++i) {
            Version v = readVersion(versions.at(i), i, location);
            if (!seen.insert(v.version).second)
                throw Invalid{QStringLiteral("version %1 is listed twice").arg(v.version)};
            manifest.versions.push_back(std::move(v));
        }
        std::sort(manifest.versions.begin(), manifest.versions.end(),
                  [](const Version& a, const Version& b) { return a.version < b.version; });
        return manifest;
    } catch (const Invalid& invalid) {
        if (error)
            *error = invalid.reason;
        return std::nullopt;
    }
}

const ContentManifest::Version* ContentManifest::nextAbove(int installed) const
{
    const auto it = std::find_if(versions.begin(), versions.end(),
                                 [installed](const Version& v) { return v.version > installed; });
    return it == versions.end() ? nullptr : &*it;
}
