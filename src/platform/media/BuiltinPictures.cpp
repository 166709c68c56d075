#include "platform/media/BuiltinPictures.h"

#include "ane/NativeExtension.h"
#include "platform/media/PictureLoader.h"

#include <QHash>

QImage BuiltinPictures::get(const QString& name)
{
    static QHash<QString, QImage> cache;
    if (const auto it = cache.constFind(name); it != cache.cend())
        return *it;
    QString error;
    const QImage picture = PictureLoader::read(path(name), &error);
    if (picture.isNull()) {
        NativeExtension::getInstance()->log(QStringLiteral("BuiltinPictures"), error);
        return {};
    }
    cache.insert(name, picture);
    return picture;
}
