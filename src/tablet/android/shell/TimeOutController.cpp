#include "tablet/android/shell/TimeOutController.h"

#include "ane/NativeExtension.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/GlobalModel.h"

TimeOutController* TimeOutController::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "TimeOutController::getInstance", "no AppContext is current");
    return s_current;
}

TimeOutController::TimeOutController() = default;

TimeOutController::~TimeOutController()
{
    killTimeOutCounter();
}

void TimeOutController::initTimeOutCounter(Stage* screen, std::function<void()> onTimeOut)
{
    _onTimeOutFunc = std::move(onTimeOut);
    if (!_stageInteractSig && screen) {
        _screen = screen;
        _stageInteractSig = screen->stageMouseDown.add([this](PointerEvent&) { restart(); });
        // A shopper typing on an attached keyboard is as present as one who taps.
        _stageKeySig = screen->stageKeyDown.add([this](int) { restart(); });
    }
    if (!_timer) {
        const int seconds = ConfigModel::getInstance()->getGlobalModel()->secondsOfGoBackTimeOutDelay;
        if (seconds <= 0) {
            NativeExtension::getInstance()->log(
                QStringLiteral("TimeOutController"),
                QStringLiteral("no go-back time-out configured (%1 s); not counting").arg(seconds));
            killTimeOutCounter();
            return;
        }
        _timer = std::make_unique<Timer>(seconds);
        _timer->tick.add([this] { timeOut(); });
    }
    _timer->start();
}

void TimeOutController::killTimeOutCounter()
{
    if (_screen && _stageInteractSig)
        _screen->stageMouseDown.remove(_stageInteractSig);
    if (_screen && _stageKeySig)
        _screen->stageKeyDown.remove(_stageKeySig);
    _stageInteractSig = 0;
    _stageKeySig = 0;
    _screen.clear();
    _timer.reset();
}

void TimeOutController::restart()
{
    if (!_timer)
        return;
    _timer->reset();
    _timer->start();
}

void TimeOutController::timeOut()
{
    const auto onTimeOut = std::move(_onTimeOutFunc);
    _onTimeOutFunc = nullptr;
    killTimeOutCounter();
    if (onTimeOut)
        onTimeOut();
}
