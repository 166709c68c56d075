#include "tablet/android/tv/views/TvRecordMultiShowsView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/tv/components/TvStackedVideoPanel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvRecordMultiShowsView::TvRecordMultiShowsView(std::shared_ptr<TvRecordMultiShowsModel> model, bool first)
    : _model(std::move(model)), _first(first)
{
}

void TvRecordMultiShowsView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    Tween::delayedCall(
        _first ? FIRST_ADD_DELAY : ADD_DELAY, [this] { addShow(); }, this);
}

int TvRecordMultiShowsView::maximum() const
{
    return static_cast<int>(_model->vShows.size());
}

void TvRecordMultiShowsView::assignTargetToAddAction(DisplayObject* control)
{
    const auto id = control->mouseUp.add(
        [this](PointerEvent&) {
            addShow();
            trackSign("add_show_recording");
        },
        this);
    _listeners.push_back({control, id});
}

void TvRecordMultiShowsView::assignTargetToMinusAction(DisplayObject* control)
{
    const auto id = control->mouseUp.add(
        [this](PointerEvent&) {
            subtractShow();
            trackSign("subtract_show_recording");
        },
        this);
    _listeners.push_back({control, id});
}

void TvRecordMultiShowsView::trackSign(const char* labelKey)
{
    TrackingManager::trackEvent(trackModel->eventCategories["home"],
                                trackModel->eventActions["record_multiple_shows"],
                                trackModel->eventLabels[QLatin1String(labelKey)]);
}

void TvRecordMultiShowsView::lockInput(bool locked)
{
    if (Stage* screen = stage())
        screen->setInputEnabled(!locked, QStringLiteral("TvRecordMultiShowsView"));
}

void TvRecordMultiShowsView::dispatchCount()
{
    toggleShowSig.dispatch(_cnt + 1, _cnt >= maximum() - 1, _cnt <= 0);
}

void TvRecordMultiShowsView::stepTo(TvStackedVideoPanel* panel, int index, std::function<void()> done)
{
    const double steps = _cnt - index;
    Tween::to(panel, DURATION,
              TweenVars()
                  .x(STEP_X * steps)
                  .y(-STEP_Y * steps)
                  .scale(1 - STEP_SCALE * steps)
                  .onComplete(std::move(done)));
}

void TvRecordMultiShowsView::addShow()
{
    if (_cnt >= maximum() - 1)
        return;
    lockInput(true);
    ++_cnt;
    dispatchCount();
    for (size_t i = 0; i < _panels.size(); ++i) {
        _panels[i]->stop();
        stepTo(_panels[i], static_cast<int>(i));
    }
    const auto unlock = [this] { lockInput(false); };
    if (_cnt < static_cast<int>(_panels.size())) {
        _top = _panels[static_cast<size_t>(_cnt)];
        // Its step tween goes on with x and scale; this one takes over y.
        _top->setVisible(true);
        _top->setAlpha(0);
        _top->setY(RISE);
        Tween::to(_top, DURATION, TweenVars().y(0).alpha(1).onComplete(unlock));
    } else {
        _top = new TvStackedVideoPanel(_model->vShows.at(_cnt));
        _panels.push_back(_top);
        addChild(_top);
        Tween::from(_top, DURATION, TweenVars().y(RISE).onComplete(unlock));
    }
    _top->play();
}

void TvRecordMultiShowsView::subtractShow()
{
    if (_cnt < 1)
        return;
    lockInput(true);
    TvStackedVideoPanel* leaving = _top;
    --_cnt;
    dispatchCount();
    for (size_t i = 0; i < _panels.size(); ++i) {
        _panels[i]->stop();
        stepTo(_panels[i], static_cast<int>(i),
               _panels[i] == leaving ? [this] { lockInput(false); } : std::function<void()>());
    }
    Tween::to(leaving, DURATION, TweenVars().autoAlpha(0));
    _top = _panels[static_cast<size_t>(_cnt)];
    _top->resume();
}

void TvRecordMultiShowsView::animateOut(std::function<void()> callback)
{
    // A first add still pending would bring a show into a view that is leaving.
    Tween::killDelayedCallsOf(this);
    for (const Listener& l : _listeners)
        if (l.control)
            l.control->mouseUp.remove(l.id);
    _listeners.clear();
    if (_panels.empty()) {
        if (callback)
            callback();
        return;
    }
    for (size_t i = 0; i < _panels.size(); ++i) {
        TvStackedVideoPanel* panel = _panels[i];
        Tween::killTweensOf(panel);
        TweenVars vars = TweenVars().x(panel->x() - EXIT_X).z(EXIT_Z).alpha(0);
        if (i + 1 == _panels.size())
            vars.onComplete(std::move(callback));
        Tween::to(panel, DURATION, vars);
    }
}
