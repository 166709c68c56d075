#include "content/AssetPathManager.h"

#include "platform/Storage.h"

#include <QDir>
#include <QUrl>

QString AssetPathManager::getAssetsPath()
{
    QString root =
        QUrl::fromLocalFile(QDir(Storage::storageRoot()).absolutePath()).toString(QUrl::FullyEncoded);
    if (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root + QLatin1Char('/') + ASSETS_FOLDER + QLatin1Char('/');
}

QString AssetPathManager::toLocalFile(const QString& url)
{
    return QUrl(url).toLocalFile();
}
