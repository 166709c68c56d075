#include "core/MediaRenderer.h"

#include "core/ArtRegistry.h"
#include "core/Files.h"
#include "core/VideoEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <stdexcept>

MediaRenderer::MediaRenderer(QString sourceDir, QString ffmpeg)
    : _sourceDir(std::move(sourceDir)), _ffmpeg(std::move(ffmpeg))
{
}

void MediaRenderer::render(const MediaItem& item, const QString& output) const
{
    if (item.isVideo())
        renderVideo(item, output);
    else
        renderPicture(item, output);
}

QImage MediaRenderer::paint(const MediaItem& item, double t) const
{
    // Video frames use RGB32 on black because the encoder accepts that format alone; pictures keep
    // an alpha channel, so unpainted areas stay transparent in the PNG.
    QImage image(item.size, item.isVideo() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(item.isVideo() ? Qt::black : Qt::transparent);
    paintInto(image, item, t);
    return image;
}

void MediaRenderer::paintInto(QImage& image, const MediaItem& item, double t) const
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    if (!item.svg.isEmpty()) {
        QSvgRenderer svg(QDir(_sourceDir).filePath(item.svg));
        if (!svg.isValid())
            item.params.fail(QStringLiteral("cannot read the SVG %1").arg(item.svg));
        svg.render(&painter, QRectF(QPointF(0, 0), item.size));
        return;
    }
    const Art* art = ArtRegistry::find(item.art);
    if (!art)
        item.params.fail(QStringLiteral("unknown art \"%1\"; known: %2")
                             .arg(item.art, ArtRegistry::names().join(QLatin1String(", "))));
    (*art)(painter, Frame{QSizeF(item.size), t, item.seconds}, item.params);
}

void MediaRenderer::renderPicture(const MediaItem& item, const QString& output) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!paint(item, 0).save(&buffer, "PNG"))
        throw std::runtime_error(QStringLiteral("%1: cannot encode the PNG").arg(output).toStdString());
    Files::writeBytes(output, png);
}

void MediaRenderer::renderVideo(const MediaItem& item, const QString& output) const
{
    VideoEncoder encoder(_ffmpeg, output, item.size);
    encoder.start();
    // 2.5 s at 24 fps gives 60 frames, the last at 59/24 s. The time never reaches item.seconds,
    // so a loop doesn't show its first moment twice.
    const int frames = int(std::lround(item.seconds * VideoEncoder::FPS));
    QImage image(item.size, QImage::Format_RGB32);
    for (int i = 0; i < frames; ++i) {
        // The image is reused, so the previous frame must be wiped first.
        image.fill(Qt::black);
        paintInto(image, item, double(i) / VideoEncoder::FPS);
        encoder.write(image);
    }
    encoder.finish();
}
