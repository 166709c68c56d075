#include "tablet/android/shell/NavigationController.h"

NavigationController* NavigationController::getInstance()
{
    // Outside any app context (tests of lower layers) one instance of its own answers.
    if (!s_current) {
        static NavigationController fallback;
        return &fallback;
    }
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
