#pragma once

#include <QString>

#include <optional>

class AbstractPageView;

/// Which tracking keys a tap on the bundles button reports, by what is on screen: the
/// detail of the open feature page and the demonstration it shows, or the home screen.
/// Every such event carries the label key "bundles_channels".
class BundlesTapTable {
public:
    struct Keys {
        QString category;
        QString action;
        bool operator==(const Keys&) const = default;
    };

    /// With a page open, `detailId` and `interactionId` are its detail's; without one,
    /// only the view id "home" reports. Any other combination reports nothing.
    static std::optional<Keys> lookUp(bool pageOpen, const QString& detailId, const QString& interactionId,
                                      const QString& viewId);
    /// Reports a tap on the bundles button over `page`, the open feature page (null on the
    /// home screen), with the navigation's view id; a tap the table does not know reports
    /// nothing.
    static void track(const AbstractPageView* page);
};
