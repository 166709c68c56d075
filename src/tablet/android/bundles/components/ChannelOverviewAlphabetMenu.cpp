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
    double y = FIRST_TOP;
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto* button = new ChannelOverviewAlphabetBtn(QString(QLatin1Char(c)));
        button->setPosition(COLUMN_WIDTH / 2, y);
        button->click.add([this](ChannelOverviewAlphabetBtn* b) { onPress(b); }, this);
        addChild(button);
        _buttons.push_back(button);
        y += button->label()->textHeight() / 2 + STEP_EXTRA;
    }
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
