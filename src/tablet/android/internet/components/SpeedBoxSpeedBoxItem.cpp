#include "tablet/android/internet/components/SpeedBoxSpeedBoxItem.h"

#include "platform/media/Bitmap.h"
#include "tablet/android/kit/labels/Labels.h"

SpeedBoxSpeedBoxItem::SpeedBoxSpeedBoxItem(const QImage& normal, const QImage& highlighted,
                                           const QString& speed)
    : _normal(new Bitmap(normal.copy())), _highlighted(new Bitmap(highlighted.copy())),
      _label(new SpeedBoxSpeedItemLabel(speed))
{
    _highlighted->setVisible(false);
    addChild(_normal);
    addChild(_highlighted);
    _label->setMouseEnabled(false);
    _label->setPosition((_normal->width() - _label->width()) / 2, (_normal->height() - _label->height()) / 2);
    addChild(_label);
}

void SpeedBoxSpeedBoxItem::select()
{
    _highlighted->setVisible(true);
    _normal->setVisible(false);
    _label->setTextColor(SELECTED_TEXT);
}

void SpeedBoxSpeedBoxItem::unselect()
{
    _highlighted->setVisible(false);
    _normal->setVisible(true);
    _label->setTextColor(NORMAL_TEXT);
}

bool SpeedBoxSpeedBoxItem::isSelected() const
{
    return _highlighted->isVisibleTo(this);
}

QString SpeedBoxSpeedBoxItem::speed() const
{
    return _label->text();
}
