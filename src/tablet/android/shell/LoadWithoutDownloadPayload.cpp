#include "tablet/android/shell/LoadWithoutDownloadPayload.h"

#include "tablet/android/shell/DownloadPayload.h"

std::optional<LoadWithoutDownloadPayload> LoadWithoutDownloadPayload::parse(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    LoadWithoutDownloadPayload p;
    p.fields = text.split(QLatin1Char(','));
    p.versions.lastUpdatedDate = p.fields.value(0);
    p.versions.updateDescription = p.fields.value(1);
    p.versions.apkVersion = p.fields.value(2);
    p.versions.latestApkVersion = p.fields.value(3);
    p.isApkNew = DownloadPayload::flag(p.fields.value(4));
    p.versions.environment = p.fields.value(5);
    return p;
}
