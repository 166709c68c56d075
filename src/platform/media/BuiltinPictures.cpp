#include "platform/media/BuiltinPictures.h"

#include "platform/Log.h"
#include "platform/media/Bitmap.h"
#include "platform/media/PictureLoader.h"

#include <QFile>
#include <QHash>

namespace {
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
} // namespace

QImage BuiltinPictures::get(const QString& name)
{
    const QHash<QString, QImage>& cache = ::cache();
    if (const auto it = cache.constFind(name); it != cache.cend())
        return *it;
    QString error;
    // Kept in the form a Bitmap draws, so that the Bitmaps showing it share these pixels
    // instead of each holding a converted copy (the home background is 4 MB).
    const QImage picture = Bitmap::drawable(PictureLoader::read(path(name), &error));
    if (picture.isNull()) {
        Log::write(QStringLiteral("BuiltinPictures"), error);
        return {};
    }
    ::cache().insert(name, picture);
    return picture;
}

bool BuiltinPictures::isEmbedded(const QString& name)
{
    // Looks only at the resource, so a name known through provide() alone gives false.
    return QFile::exists(path(name));
}

void BuiltinPictures::provide(const QString& name, const QImage& picture)
{
    ::cache().insert(name, picture);
}
