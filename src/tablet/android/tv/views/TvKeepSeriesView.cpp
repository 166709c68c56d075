#include "tablet/android/tv/views/TvKeepSeriesView.h"

#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/tv/components/TvKeepSeriesItemsContainer.h"
#include "tablet/android/tv/components/TvKeepSeriesSelectBar.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvKeepSeriesView::TvKeepSeriesView(std::shared_ptr<TvKeepSeriesModel> model) : _model(std::move(model)) {}

TvKeepSeriesSelectBar* TvKeepSeriesView::bar() const
{
    return _bar;
}

TvKeepSeriesItemsContainer* TvKeepSeriesView::items() const
{
    return _items;
}

void TvKeepSeriesView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _recorder = addChild(new DisplayObject);
    _recorder->addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("dvr.png")), true));
    _recorder->setPosition(RECORDER_X, RECORDER_Y);
    _bar = new TvKeepSeriesSelectBar(*_model);
    _bar->setPosition(BAR_X, BAR_Y);
    _bar->selectSig.add([this](int index) { select(index); }, this);
    addChild(_bar);
}

void TvKeepSeriesView::animateIn(std::function<void()> callback)
{
    Tween::from(_recorder, DEPTH_DURATION,
                TweenVars().z(FLIGHT_DEPTH).alpha(0).delay(ENTRANCE_DELAY).ease(Ease::quadInOut));
    Tween::from(_recorder, MOVE_DURATION,
                TweenVars()
                    .x(RECORDER_X + FLIGHT_X)
                    .y(RECORDER_Y + FLIGHT_Y)
                    .delay(ENTRANCE_DELAY)
                    .ease(Ease::quadOut)
                    .onComplete([this, callback = std::move(callback)] {
                        select(0);
                        if (callback)
                            callback();
                    }));
    Tween::from(_bar, BAR_IN, TweenVars().y(BAR_Y + BAR_RISE).alpha(0));
}

void TvKeepSeriesView::select(int index)
{
    if (index < 0 || index >= static_cast<int>(_model->vHours.size()))
        return;
    if (!_items) {
        _items = new TvKeepSeriesItemsContainer;
        _items->setY(ITEMS_Y);
        addChildAt(_items, 0);
    }
    const auto& hour = _model->vHours[static_cast<size_t>(index)];
    _items->show(hour);
    _bar->select(index);
    if (std::exchange(_isFirstTime, false))
        return;
    // The label is the capacity itself, not a key of the label table.
    TrackingManager::trackEvent(trackModel->eventCategories["tv"],
                                trackModel->eventActions["keep_entire_series"],
                                QString::number(hour.numOfHours) + QLatin1Char('h'));
}

void TvKeepSeriesView::animateOut(std::function<void()> callback)
{
    // An entrance still under way would take the exit's properties over and end it early.
    Tween::killTweensOf(_recorder);
    Tween::killTweensOf(_bar);
    Tween::to(_recorder, DEPTH_DURATION,
              TweenVars()
                  .x(RECORDER_X + FLIGHT_X)
                  .y(RECORDER_Y + FLIGHT_Y)
                  .ease(Ease::quadInOut)
                  .onComplete(std::move(callback)));
    Tween::to(_recorder, MOVE_DURATION, TweenVars().z(FLIGHT_DEPTH).alpha(0).ease(Ease::quadOut));
    if (_items)
        Tween::to(_items, ITEMS_OUT, TweenVars().alpha(0));
    Tween::to(_bar, BAR_OUT, TweenVars().y(_bar->y() + BAR_RISE).alpha(0));
}
