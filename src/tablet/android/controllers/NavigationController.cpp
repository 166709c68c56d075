/*
 * Keeps the current view id in one shared instance and broadcasts navigation through signals.
 */
#include "tablet/android/controllers/NavigationController.h"

NavigationController* NavigationController::getInstance()
{
    static NavigationController instance;
    return &instance;
}

void NavigationController::showView(const QString& viewId)
{
    // Stored before the dispatch, so subscribers calling getCurrentViewId() already see the new
    // id.
    _viewId = viewId;
    actionMenuSelectSig.dispatch(viewId);
}

void NavigationController::backToHome()
{
    actionBackToHomeSig.dispatch();
}
