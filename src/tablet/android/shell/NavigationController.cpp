#include "tablet/android/shell/NavigationController.h"

NavigationController* NavigationController::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "NavigationController::getInstance", "no AppContext is current");
    return s_current;
}

void NavigationController::showView(const QString& viewId)
{
    _viewId = viewId;
    actionMenuSelectSig.dispatch(viewId);
}

void NavigationController::backToHome()
{
    actionBackToHomeSig.dispatch();
}
