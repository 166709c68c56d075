#include "platform/media/PictureLoader.h"

#include "platform/Log.h"
#include "platform/media/MediaSource.h"
#include "platform/media/PictureDecoder.h"

#include <QFileInfo>
#include <QImageReader>

PictureLoader::PictureLoader(bool smoothing) : Bitmap({}, smoothing) {}

void PictureLoader::load(const QString& source)
{
    start(source, false);
}

void PictureLoader::loadUnhurried(const QString& source)
{
    start(source, true);
}

void PictureLoader::start(const QString& source, bool unhurried)
{
    _source = source;
    _loading = true;
    const quint64 ticket = ++_ticket;
    // The decoder drops the answer if the loader is gone by then.
    auto done = [this, ticket](const QImage& picture, const QString& error) {
        finish(ticket, picture, error);
    };
    PictureDecoder& decoder = PictureDecoder::instance();
    if (unhurried)
        decoder.requestUnhurried(source, this, std::move(done));
    else
        decoder.request(source, this, std::move(done));
}

void PictureLoader::unload()
{
    ++_ticket;
    _loading = false;
    dispose();
}

void PictureLoader::finish(quint64 ticket, const QImage& picture, const QString& error)
{
    if (ticket != _ticket)
        return;
    _loading = false;
    if (picture.isNull()) {
        Log::write(QStringLiteral("PictureLoader"), error);
        dispose();
        failed.dispatch(error);
        return;
    }
    setDrawableImage(picture);
    completed.dispatch(image());
}

QImage PictureLoader::read(const QString& source, QString* error)
{
    const auto fail = [&](const QString& reason) {
        *error = QStringLiteral("Could not load the picture \"%1\": %2.").arg(source, reason);
        return QImage();
    };
    // localPath() is empty for a blank source too; testing it first gives it its own message.
    if (source.trimmed().isEmpty())
        return fail(QStringLiteral("no source was given"));
    const QString path = MediaSource::localPath(source);
    if (path.isEmpty())
        return fail(QStringLiteral("only local files and embedded pictures can be loaded"));
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return fail(QStringLiteral("it is not a file"));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(QStringLiteral("the file is not a readable picture (%1)").arg(reader.errorString()));
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
