#include "content/BridgePayload.h"

#include "content/ZipUtil.h"
#include "platform/Settings.h"
#include "version/AppVersion.h"

#include <algorithm>

namespace {
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/// The application was updated since the content's record was written.
bool isApkNew(const InstalledContent& installed)
{
    return !installed.apkVersion.isEmpty() && installed.apkVersion != appVersion();
}
} // namespace

QString BridgePayload::join(const QStringList& fields, const Log& log)
{
    QStringList safe;
    for (const QString& field : fields) {
        if (field.contains(QLatin1Char(','))) {
            log(QStringLiteral("a payload field held a comma, which would shift the fields after it; "
                               "sent with \";\" instead: ") +
                field);
            safe << QString(field).replace(QLatin1Char(','), QLatin1Char(';'));
        } else {
            safe << field;
        }
    }
    return safe.join(QLatin1Char(','));
}

QString BridgePayload::locationField(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded).replace(QLatin1Char(','), QLatin1String("%2C"));
}

QString BridgePayload::loadWithoutDownload(const InstalledContent& installed, const QString& latestApkVersion,
                                           const QString& environment, const Log& log)
{
    return join({installed.date, installed.description, appVersion(), latestApkVersion,
                 flag(isApkNew(installed)), environment},
                log);
}

QString BridgePayload::download(const ContentManifest& manifest, const ContentManifest::Version& next,
                                const InstalledContent& installed, bool newInstall, const Log& log)
{
    const QUrl location = ZipUtil::withExpected(next.archive, {next.size, next.sha256});
    const QStringList fields = {
        QString::number(next.version),
        locationField(location),
        flag(newInstall),
        next.date,
        next.description,
        QString::number(manifest.latestVersion()),
        QString::number(std::max(installed.version, 0)),
        appVersion(),
        latestApkVersionOf(manifest),
        flag(isApkNew(installed)),
        environmentOf(manifest),
    };
    return join(fields, log);
}

QString BridgePayload::latestApkVersionOf(const ContentManifest& manifest)
{
    return manifest.latestAppVersion.isEmpty() ? appVersion() : manifest.latestAppVersion;
}

QString BridgePayload::environmentOf(const ContentManifest& manifest)
{
    return manifest.environment.isEmpty() ? environmentSetting() : manifest.environment;
}

QString BridgePayload::environmentSetting()
{
    return Settings::instance().value(QStringLiteral("environment"));
}
