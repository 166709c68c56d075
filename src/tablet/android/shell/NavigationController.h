#pragma once

#include "platform/Signal.h"

#include <QString>

/// Holds the id of the view on screen and announces navigation: a menu entry was chosen,
/// and go back home. Subscribers run in the order they subscribed (the home screen
/// first, the root screen second).
class NavigationController {
public:
    /// The navigation of the current AppContext; asserts that one is current.
    static NavigationController* getInstance();

    /// Makes `viewId` current, then announces it (also when it already was current).
    void showView(const QString& viewId);
    void setViewId(const QString& viewId) { _viewId = viewId; }
    /// Announces the way home; the current id changes only through whoever handles it.
    void backToHome();
    QString getCurrentViewId() const { return _viewId; }

    Signal<const QString&> actionMenuSelectSig;
    Signal<> actionBackToHomeSig;

private:
    friend class AppContext;
    NavigationController() = default;
    static inline NavigationController* s_current = nullptr;
    QString _viewId;
};
