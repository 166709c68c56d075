#include "tablet/android/page/BottomNav.h"

#include "platform/Tween.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/page/BottomNavBtn.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

BottomNav::BottomNav(const QString& viewId, const std::vector<std::shared_ptr<ViewDetailsModel>>& details,
                     bool showTopDivider)
    : _viewId(viewId), _details(details), _showTopDivider(showTopDivider)
{
    if (!_details.empty())
        _previousId = _details.front()->id;
}

void BottomNav::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    if (_showTopDivider) {
        auto* divider = addChild(new DisplayObject);
        divider->graphics().beginFill(DIVIDER_COLOR);
        divider->graphics().drawRect(0, 0, NAV_WIDTH, 1);
        divider->graphicsChanged();
    }
    double rowWidth = 0;
    for (const auto& detail : _details) {
        auto* button = new BottomNavBtn(detail);
        rowWidth += (_buttons.empty() ? 0 : BUTTON_GAP) + button->width();
        _buttons.push_back(button);
    }
    double x = NAV_WIDTH - rowWidth;
    for (BottomNavBtn* button : _buttons) {
        button->setPosition(x, BUTTON_TOP);
        addChild(button);
        button->click.add([this, button](PointerEvent&) { onPress(button); });
        x += button->width() + BUTTON_GAP;
    }
    _bar = addChild(new DisplayObject);
    _bar->graphics().beginFill(BAR_COLOR);
    _bar->graphics().drawRect(0, 0, 1, BAR_HEIGHT);
    _bar->graphicsChanged();
}

void BottomNav::onPress(BottomNavBtn* button)
{
    const QString id = button->getModel()->id;
    if (id == _previousId)
        return;
    TrackingManager::trackEvent(trackModel->eventCategories[_viewId], trackModel->eventActions[_previousId],
                                trackModel->eventLabels[id]);
    toggleSig.dispatch(button->getModel());
    _previousId = id;
}

bool BottomNav::select(const QString& id)
{
    for (BottomNavBtn* button : _buttons) {
        if (button->getModel()->id == id) {
            onPress(button);
            return true;
        }
    }
    return false;
}

void BottomNav::handleButtonToggle(const QString& id)
{
    for (BottomNavBtn* button : _buttons) {
        if (button->getModel()->id != id)
            continue;
        Tween::to(_bar, BAR_SLIDE, TweenVars().x(button->x()).scaleX(button->width()).ease(Ease::strongOut));
        return;
    }
}
