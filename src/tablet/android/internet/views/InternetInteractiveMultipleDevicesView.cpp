#include "tablet/android/internet/views/InternetInteractiveMultipleDevicesView.h"

#include "platform/Tween.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/InternetMultipleDevicesKinds.h"
#include "tablet/android/internet/components/InternetMultipleDevicesMaxMessage.h"
#include "tablet/android/internet/components/InternetMultipleDevicesSpeedIndicator.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

namespace {
const QString CATEGORY = QStringLiteral("internet");
const QString MAX_LABEL = QStringLiteral("max_speed_20");

/// A movement from (or to) an offset of the current place, with a depth and opacity
/// change of its own.
struct Leg {
    DisplayObject* target;
    double dx, dy, moveTime, delay, depthTime, depthDelay;
};

void tweenIn(const Leg& l, Ease::Fn moveEase, std::function<void()> done = {})
{
    Tween::from(l.target, l.depthTime,
                TweenVars().z(InternetInteractiveMultipleDevicesView::FAR_Z).alpha(0).delay(l.depthDelay));
    Tween::from(l.target, l.moveTime,
                TweenVars()
                    .x(l.target->x() + l.dx)
                    .y(l.target->y() + l.dy)
                    .delay(l.delay)
                    .ease(moveEase)
                    .onComplete(std::move(done)));
}

void tweenOut(const Leg& l, std::function<void()> done = {})
{
    Tween::to(l.target, l.moveTime,
              TweenVars().x(l.target->x() + l.dx).y(l.target->y() + l.dy).delay(l.delay));
    Tween::to(l.target, l.depthTime,
              TweenVars()
                  .z(InternetInteractiveMultipleDevicesView::FAR_Z)
                  .alpha(0)
                  .delay(l.depthDelay)
                  .ease(Ease::quadInOut)
                  .onComplete(std::move(done)));
}

void shrinkAway(DisplayObject* message)
{
    Tween::to(message, 0.2, TweenVars().scale(0).ease(Ease::backIn).onComplete([message] {
        if (message->parentObject())
            message->parentObject()->removeChild(message);
    }));
}
} // namespace

InternetInteractiveMultipleDevicesView::InternetInteractiveMultipleDevicesView(
    std::shared_ptr<ViewDetailsModel> detailsModel)
    : AbstractPageInteractiveView(std::move(detailsModel)),
      _model(_detailsModel->internetMultipleDevicesModel)
{
}

void InternetInteractiveMultipleDevicesView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _speedIndicator = new InternetMultipleDevicesSpeedIndicator(_model);
    addChild(_speedIndicator);
    _speedIndicator->setPosition(stageWidth() / 2 - _speedIndicator->width() / 2, INDICATOR_Y);

    _phone = new InternetMultipleDevicesPhone(_model->vPhoneVideos);
    _tablet = new InternetMultipleDevicesTablet(_model->vTabletVideos);
    _laptop = new InternetMultipleDevicesLaptop(_model->vLaptopVideos);
    _tv = new InternetMultipleDevicesTV(_model->vTvVideos);
    _gameController = new InternetMultipleDevicesGameController;
    _devices = {_phone, _tablet, _laptop, _tv, _gameController};
    double x = DEVICES_X;
    for (InternetMultipleDevicesDevice* d : _devices) {
        addChild(d);
        d->setPosition(x, FLOOR_Y - d->height());
        x += d->width();
        d->plusSig.add([this](const QString& kind) { onPlus(kind); }, this);
        d->minusSig.add([this](const QString& kind) { onMinus(kind); }, this);
    }
}

InternetMultipleDevicesDevice* InternetInteractiveMultipleDevicesView::device(const QString& kind) const
{
    for (InternetMultipleDevicesDevice* d : _devices)
        if (d->kindName() == kind)
            return d;
    return nullptr;
}

void InternetInteractiveMultipleDevicesView::trackLabel(const QString& label)
{
    TrackingManager::trackEvent(trackModel->eventCategories[CATEGORY],
                                trackModel->eventActions[ViewIDs::INTERNET_MULTIPLE_DEVICES], label);
}

void InternetInteractiveMultipleDevicesView::onPlus(const QString& kind)
{
    InternetMultipleDevicesDevice* d = device(kind);
    if (_currentNumOfDevices < _model->maxNumOfDevices) {
        ++_currentNumOfDevices;
        d->setNum(d->getNum() + 1);
        _speedIndicator->update(_currentNumOfDevices);
        trackLabel(kind + QStringLiteral(" +"));
    } else if (!_maxDeviceMsg && parentObject()) {
        _maxDeviceMsg = new InternetMultipleDevicesMaxMessage(_model);
        _maxDeviceMsg->resetClick.addOnce([this] { onReset(); }, this);
        _maxDeviceMsg->setPosition(MESSAGE_X, MESSAGE_Y);
        parentObject()->addChild(_maxDeviceMsg);
        Tween::from(_maxDeviceMsg, 0.3, TweenVars().scale(0).ease(Ease::backOut));
        trackLabel(trackModel->eventLabels[MAX_LABEL]);
    }
    devicesChangeSig.dispatch(_currentNumOfDevices);
}

void InternetInteractiveMultipleDevicesView::onMinus(const QString& kind)
{
    InternetMultipleDevicesDevice* d = device(kind);
    if (d->getNum() > 0) {
        d->setNum(d->getNum() - 1);
        // Floored at 0: with a starting total below the sum of the counts, taking every
        // device away would otherwise go below nothing.
        _currentNumOfDevices = std::max(0, _currentNumOfDevices - 1);
    }
    _speedIndicator->update(_currentNumOfDevices);
    trackLabel(kind + QStringLiteral(" -"));
    closeMaxMessage();
    devicesChangeSig.dispatch(_currentNumOfDevices);
}

void InternetInteractiveMultipleDevicesView::onReset()
{
    closeMaxMessage();
    startCounts();
    devicesChangeSig.dispatch(_currentNumOfDevices);
}

void InternetInteractiveMultipleDevicesView::startCounts()
{
    for (InternetMultipleDevicesDevice* d : _devices)
        d->setNum(1);
    _currentNumOfDevices = _model->defaultNumOfDevices;
    _speedIndicator->update(_currentNumOfDevices);
}

void InternetInteractiveMultipleDevicesView::closeMaxMessage()
{
    if (!_maxDeviceMsg)
        return;
    _maxDeviceMsg->resetClick.removeGuarded(this);
    shrinkAway(_maxDeviceMsg);
    _maxDeviceMsg = nullptr;
}

void InternetInteractiveMultipleDevicesView::detailsAnimateIn(std::function<void()> callback)
{
    tweenIn({_tv, -500, 250, 0.5, 0, 0.4, 0}, Ease::quadInOut);
    tweenIn({_laptop, -500, 250, 0.5, 0.1, 0.4, 0.1}, Ease::quadInOut);
    tweenIn({_tablet, -500, 250, 0.5, 0.2, 0.4, 0.2}, Ease::quadInOut);
    tweenIn({_gameController, 300, 250, 0.4, 0.4, 0.5, 0.4}, Ease::quadInOut);
    tweenIn({_phone, 200, 150, 0.5, 0.5, 0.4, 0.5}, Ease::quadInOut, [this, callback] {
        if (callback)
            callback();
        startCounts();
    });
    Tween::from(_speedIndicator, 0.4, TweenVars().y(_speedIndicator->y() + 40).alpha(0).delay(0.6));
}

void InternetInteractiveMultipleDevicesView::detailsAnimateOut(std::function<void()> callback)
{
    closeMaxMessage();
    tweenOut({_phone, 300, 250, 0.4, 0, 0.5, 0});
    tweenOut({_gameController, 300, 250, 0.5, 0.1, 0.4, 0.1});
    tweenOut({_tablet, 300, 250, 0.4, 0.2, 0.5, 0.2});
    tweenOut({_laptop, -300, 250, 0.4, 0.25, 0.5, 0.25});
    tweenOut({_tv, -400, 250, 0.4, 0.3, 0.5, 0.3}, std::move(callback));
    Tween::to(_speedIndicator, 0.2, TweenVars().y(_speedIndicator->y() + 150).alpha(0));
}

void InternetInteractiveMultipleDevicesView::animateOut(double delay, std::function<void()> callback)
{
    closeMaxMessage();
    const auto slide = [delay](DisplayObject* o, double dx, double dy, double after,
                               std::function<void()> done = {}) {
        Tween::to(o, 0.2,
                  TweenVars()
                      .x(o->x() + dx)
                      .y(o->y() + dy)
                      .alpha(0)
                      .delay(delay + after)
                      .onComplete(std::move(done)));
    };
    slide(_speedIndicator, 0, 150, 0);
    slide(_gameController, 150, 0, 0);
    slide(_phone, 150, 0, 0.1);
    slide(_tablet, -150, 0, 0);
    slide(_laptop, -150, 0, 0.05);
    slide(_tv, -150, 0, 0.1, std::move(callback));
}

void InternetInteractiveMultipleDevicesView::onRemovedFromStage()
{
    // The message lives on the page, beside this view.
    if (_maxDeviceMsg && _maxDeviceMsg->parentObject())
        _maxDeviceMsg->parentObject()->removeChild(_maxDeviceMsg);
}
