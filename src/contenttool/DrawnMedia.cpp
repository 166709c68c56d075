#include "contenttool/DrawnMedia.h"

#include "contenttool/DocumentValues.h"
#include "platform/DisplayObject.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStream.h"

#include <QDir>

#include <cmath>

namespace {
QSizeF scaleOf(const DisplayObject* node)
{
    QSizeF scale(1, 1);
    for (const QGraphicsItem* item = node; item; item = item->parentItem())
        if (const auto* object = dynamic_cast<const DisplayObject*>(item))
            scale = QSizeF(scale.width() * object->scaleX(), scale.height() * object->scaleY());
    return scale;
}

QSize drawnSize(const DisplayObject* node)
{
    const QSizeF scale = scaleOf(node);
    // The picture's own size as drawn: a mask crops it but does not scale it.
    const QRectF box = node->drawnBounds();
    return QSize(int(std::lround(box.width() * scale.width())),
                 int(std::lround(box.height() * scale.height())));
}

QString below(const QString& source, const QString& contentUrl)
{
    return source.startsWith(contentUrl) ? QDir::cleanPath(source.mid(contentUrl.size())) : QString();
}

void visit(const DisplayObject* node, const QString& contentUrl, std::vector<DrawnMedia::Item>* out)
{
    if (!node->isVisible())
        return;
    if (const auto* picture = qobject_cast<const PictureLoader*>(node); picture && picture->isLoaded()) {
        const QString file = below(picture->source(), contentUrl);
        if (!file.isEmpty())
            out->push_back({file, picture->image().size(), drawnSize(node), false});
    }
    if (const auto* display = qobject_cast<const VideoDisplay*>(node); display && display->stream()) {
        const VideoStream* stream = display->stream();
        const QString file = below(stream->source(), contentUrl);
        const QSize own(stream->metadata().width, stream->metadata().height);
        // The frames come at the size they are drawn, or at their own and are drawn stretched.
        const QSize drawn = stream->outputSize().isEmpty() ? drawnSize(node) : stream->outputSize();
        if (!file.isEmpty() && !own.isEmpty())
            out->push_back({file, own, drawn, true});
    }
    for (const DisplayObject* child : node->children())
        visit(child, contentUrl, out);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

bool fits(const DrawnMedia::Item& item)
{
    const QSize extra = item.own - item.drawn;
    if (item.video)
        return extra.width() >= 0 && extra.height() >= 0 && extra.width() <= VideoDecoder::CROP_LIMIT &&
               extra.height() <= VideoDecoder::CROP_LIMIT;
    return std::abs(extra.width()) <= 1 && std::abs(extra.height()) <= 1;
}

QString placeOf(const QString& file, const QJsonObject& document)
{
    for (const DocumentValues::Value& value : DocumentValues::files(document))
        if (QDir::cleanPath(value.text) == file)
            return value.where;
    return file;
}
} // namespace

std::vector<DrawnMedia::Item> DrawnMedia::collect(const DisplayObject* root, const QString& contentUrl)
{
    std::vector<Item> out;
    visit(root, contentUrl, &out);
    return out;
}

Findings DrawnMedia::findings(const std::vector<Item>& items, const QJsonObject& document,
                              std::vector<Item>* reported)
{
    Findings out;
    for (const Item& item : items) {
        if (fits(item) || std::ranges::find(*reported, item) != reported->end())
            continue;
        reported->push_back(item);
        const bool larger = item.own.width() > item.drawn.width() || item.own.height() > item.drawn.height();
        const QString effect =
            !item.video ? QStringLiteral("it shows stretched or squeezed")
            : larger    ? QStringLiteral("every kiosk scales each frame, which costs it CPU all day")
                        : QStringLiteral("it shows blurred");
        out.append(Finding::warning(placeOf(item.file, document),
                                    QStringLiteral("%1 is %2, drawn at %3 on this screen: %4")
                                        .arg(item.file, sizeText(item.own), sizeText(item.drawn), effect)));
    }
    return out;
}
