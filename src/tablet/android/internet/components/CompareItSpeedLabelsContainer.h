#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"

#include <memory>

class CustomSpeedModel;

/// One row of the comparison speed list: the figure and the unit on a white row, with a
/// 1-px gap under it where the list's background shows as a separator.
class CompareItSpeedLabelsContainer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double WIDTH = 509;
    static constexpr double ROW_HEIGHT = 51;
    static constexpr double HEIGHT = 53;
    static constexpr double SPEED_X = 74;
    static constexpr double UNIT_X = 134;
    static constexpr quint32 ROW_COLOR = 0xFFFFFF;
    static constexpr quint32 MARKED_COLOR = 0xF6F6F6;

    CompareItSpeedLabelsContainer(const std::shared_ptr<CustomSpeedModel>& model, const QString& speed);

    void select();
    void unselect();
    bool isSelected() const { return _selected; }
    const QString& speed() const { return _speed; }

    Signal<PointerEvent&> click;

private:
    void paintRow(quint32 color);

    DisplayObject* _row;
    QString _speed;
    bool _selected = false;
};
