#include "tablet/android/bundles/components/ChannelOverviewAlphabetMenu.h"

#include "tablet/android/bundles/components/ChannelOverviewAlphabetBtn.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>

ChannelOverviewAlphabetMenu::ChannelOverviewAlphabetMenu(const std::vector<const ChannelModel*>& channels,
                                                         double height)
{
    graphics().beginFill(COLUMN_COLOR);
    graphics().drawRect(0, 0, COLUMN_WIDTH, height);
    graphics().endFill();
    graphicsChanged();
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto* button = new ChannelOverviewAlphabetBtn(QString(QLatin1Char(c)));
        button->click.add([this](ChannelOverviewAlphabetBtn* b) { onPress(b); }, this);
        addChild(button);
        _buttons.push_back(button);
    }
    // Each letter lies half its height plus STEP_EXTRA below the one before, unless the
    // column is too short for that: then the steps close up so that Z, too, stays inside
    // the column, as far from its bottom as A is from its top.
    const double letterHeight = _buttons.back()->label()->textHeight();
    const double natural = letterHeight / 2 + STEP_EXTRA;
    const double room = (height - 2 * FIRST_TOP - letterHeight) / double(_buttons.size() - 1);
    const double step = std::max(0.0, std::min(natural, room));
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->setPosition(COLUMN_WIDTH / 2, FIRST_TOP + double(i) * step);
    enableButtonIfAvailable(channels);
}

void ChannelOverviewAlphabetMenu::enableButtonIfAvailable(const std::vector<const ChannelModel*>& channels)
{
    for (ChannelOverviewAlphabetBtn* button : _buttons) {
        const bool listed = std::ranges::any_of(channels, [button](const ChannelModel* c) {
            return c->name.startsWith(button->letter(), Qt::CaseSensitive);
        });
        button->setEnabled(listed);
    }
}

void ChannelOverviewAlphabetMenu::reset()
{
    if (_selected)
        _selected->setSelected(false);
    _selected.clear();
}

bool ChannelOverviewAlphabetMenu::select(const QString& letter)
{
    const auto button =
        std::ranges::find_if(_buttons, [&letter](const auto* b) { return b->letter() == letter; });
    if (button == _buttons.end() || !(*button)->isEnabled())
        return false;
    onPress(*button);
    return true;
}

void ChannelOverviewAlphabetMenu::onPress(ChannelOverviewAlphabetBtn* button)
{
    reset();
    _selected = button;
    button->setSelected(true);
    selectSig.dispatch(button->letter());
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                trackModel->eventActions[QStringLiteral("channel_overview")],
                                button->letter());
}
