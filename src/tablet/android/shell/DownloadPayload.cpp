#include "tablet/android/shell/DownloadPayload.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int clampToInt(double value)
{
    return static_cast<int>(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}
} // namespace

DownloadPayload DownloadPayload::parse(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    DownloadPayload p;
    p.newVersion = leadingInteger(f.value(0));
    p.assetsLocation = f.value(1);
    p.isNewInstall = flag(f.value(2));
    p.versions.lastUpdatedDate = f.value(3);
    p.versions.updateDescription = f.value(4);
    p.latestVersion = leadingInteger(f.value(5));
    p.currentVersion = wholeInteger(f.value(6));
    p.versions.apkVersion = f.value(7);
    p.versions.latestApkVersion = f.value(8);
    p.isApkNew = flag(f.value(9));
    p.versions.environment = f.value(10);
    return p;
}

int DownloadPayload::leadingInteger(const QString& field)
{
    qsizetype digits = 0;
    while (digits < field.size() && field[digits].isDigit() && field[digits].unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : clampToInt(QStringView(field).left(digits).toDouble());
}

int DownloadPayload::wholeInteger(const QString& field)
{
    bool ok = false;
    const double value = field.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? clampToInt(value) : 0;
}
