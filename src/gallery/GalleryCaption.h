#pragma once

#include "platform/DisplayObject.h"

#include <QFont>
#include <QString>

/// One line of plain text for the gallery's section titles (the gallery shows the display
/// layer on its own, without the app's text fields).
class GalleryCaption : public DisplayObject {
    Q_OBJECT
public:
    GalleryCaption(const QString& text, const QFont& font, quint32 rgb);

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter* painter) override;

private:
    QString _text;
    QFont _font;
    quint32 _rgb;
};
