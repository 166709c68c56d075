#pragma once

#include <QString>

#include <optional>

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
};
