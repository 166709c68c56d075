/*
 * Measures and paints one line with the same font, so the rectangle reported as bounds is also the
 * one the text is drawn into; an empty text has zero width.
 */
#include "gallery/GalleryCaption.h"

#include "platform/ColorUtil.h"

#include <QFontMetricsF>
#include <QPainter>

GalleryCaption::GalleryCaption(const QString& text, const QFont& font, quint32 rgb)
    : _text(text), _font(font), _rgb(rgb)
{
}

QRectF GalleryCaption::contentBounds() const
{
    const QFontMetricsF metrics(_font);
    return {0, 0, metrics.horizontalAdvance(_text), metrics.height()};
}

void GalleryCaption::paintContent(QPainter* painter)
{
    painter->setFont(_font);
    painter->setPen(ColorUtil::toQColor(_rgb));
    painter->drawText(contentBounds(), Qt::AlignLeft | Qt::AlignVCenter, _text);
}
