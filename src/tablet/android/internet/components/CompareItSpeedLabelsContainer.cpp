#include "tablet/android/internet/components/CompareItSpeedLabelsContainer.h"

#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/kit/labels/Labels.h"

CompareItSpeedLabelsContainer::CompareItSpeedLabelsContainer(const std::shared_ptr<CustomSpeedModel>& model,
                                                             const QString& speed)
    : _row(new DisplayObject), _speed(speed)
{
    addChild(_row);
    paintRow(ROW_COLOR);
    for (auto [text, x] : {std::pair{speed, SPEED_X}, std::pair{model->unit, UNIT_X}}) {
        auto* label = new CompareItSpeedLabel(text);
        label->setMouseEnabled(false);
        label->setPosition(x, (ROW_HEIGHT - label->height()) / 2);
        addChild(label);
    }
    auto* touch = addChild(new DisplayObject);
    touch->graphics().beginFill(0x000000, 0);
    touch->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    touch->graphicsChanged();
    touch->mouseClick.add([this](PointerEvent& e) { click.dispatch(e); });
}

void CompareItSpeedLabelsContainer::paintRow(quint32 color)
{
    Graphics& g = _row->graphics();
    g.clear();
    g.beginFill(color);
    g.drawRect(0, 0, WIDTH, ROW_HEIGHT);
    g.beginFill(ROW_COLOR);
    g.drawRect(0, ROW_HEIGHT + 1, WIDTH, 1);
    _row->graphicsChanged();
}

void CompareItSpeedLabelsContainer::select()
{
    _selected = true;
    paintRow(MARKED_COLOR);
}

void CompareItSpeedLabelsContainer::unselect()
{
    _selected = false;
    paintRow(ROW_COLOR);
}
