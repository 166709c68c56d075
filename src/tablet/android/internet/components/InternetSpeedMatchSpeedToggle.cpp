#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggle.h"

#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggleBtn.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"

#include <algorithm>
#include <cmath>

InternetSpeedMatchSpeedToggle::InternetSpeedMatchSpeedToggle(
    const std::shared_ptr<InternetSpeedMatchModel>& model)
{
    auto* lines = addChild(new DisplayObject);
    double x = 0;
    for (const InternetSpeedMatchSpeedModel& speed : model->speeds) {
        auto* button = new InternetSpeedMatchSpeedToggleBtn(speed.toggleName);
        button->setX(x);
        addChild(button);
        const int index = static_cast<int>(_buttons.size());
        button->click.add([this, index](PointerEvent&) {
            if (_buttons[size_t(index)] == _selected)
                return;
            select(index);
            toggleSig.dispatch(-1, index);
        });
        _buttons.push_back(button);
        x += button->width() + BUTTON_GAP;
    }
    for (size_t i = 0; i + 1 < _buttons.size(); ++i) {
        const double y = _buttons[i]->radioHeight() / 2;
        lines->graphics().beginFill(LINE_COLOR);
        lines->graphics().drawRect(_buttons[i]->x(), std::floor(y), _buttons[i + 1]->x() - _buttons[i]->x(),
                                   1);
    }
    lines->graphicsChanged();
}

void InternetSpeedMatchSpeedToggle::select(int index)
{
    if (_selected)
        _selected->toggle();
    _selected = _buttons[size_t(index)];
    _selected->toggle();
}

void InternetSpeedMatchSpeedToggle::toggleOnByDefault(int n)
{
    if (_buttons.empty())
        return;
    n = std::clamp(n, 0, static_cast<int>(_buttons.size()) - 1);
    if (_buttons[size_t(n)] != _selected)
        select(n);
    toggleSig.dispatch(n, n);
}

int InternetSpeedMatchSpeedToggle::selectedIndex() const
{
    const auto it = std::find(_buttons.begin(), _buttons.end(), _selected);
    return it == _buttons.end() ? -1 : static_cast<int>(it - _buttons.begin());
}
