#include "tablet/android/tv/components/TvKeepSeriesSelectBar.h"

#include "tablet/android/tv/components/TvKeepSeriesRadioButton.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"

TvKeepSeriesSelectBar::TvKeepSeriesSelectBar(const TvKeepSeriesModel& model)
{
    const int count = static_cast<int>(model.vHours.size());
    // A single capacity has no segment: it stands at the start of the line.
    const double segment = count > 1 ? TOTAL_LENGTH / (count - 1) : 0;
    graphics().lineStyle(1, LINE_COLOR);
    graphics().moveTo(0, 0);
    graphics().lineTo(segment * (count - 1), 0);
    graphicsChanged();
    for (int i = 0; i < count; ++i) {
        auto* button = new TvKeepSeriesRadioButton(i, model);
        button->setX(i * segment);
        button->click.add([this, button](PointerEvent&) {
            if (button != _selected)
                selectSig.dispatch(button->id);
        });
        addChild(button);
        _buttons.push_back(button);
    }
}

void TvKeepSeriesSelectBar::select(int index)
{
    if (_selected && _selected->isOn())
        _selected->toggle();
    _selected = nullptr;
    if (index < 0 || index >= static_cast<int>(_buttons.size()))
        return;
    _selected = _buttons[static_cast<size_t>(index)];
    if (!_selected->isOn())
        _selected->toggle();
}

int TvKeepSeriesSelectBar::selectedIndex() const
{
    return _selected ? _selected->id : -1;
}
