#pragma once

#include "abstracts/AbstractSprite.h"

#include <QImage>

class Bitmap;
class SpeedBoxSpeedItemLabel;

/// One cell of the recommended-speed scale: its figure over a normal or a highlighted
/// piece of the scale.
class SpeedBoxSpeedBoxItem : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 SELECTED_TEXT = 0x323232;
    static constexpr quint32 NORMAL_TEXT = 0x949494;

    SpeedBoxSpeedBoxItem(const QImage& normal, const QImage& highlighted, const QString& speed);

    void select();
    void unselect();
    bool isSelected() const;
    QString speed() const;

private:
    Bitmap* _normal;
    Bitmap* _highlighted;
    SpeedBoxSpeedItemLabel* _label;
};
