#include "tablet/android/bundles/models/BundlesTapTable.h"

#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/page/AbstractPageView.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <array>

namespace {
struct Row {
    const char* detail;
    /// Null: any demonstration, or none.
    const char* interaction;
    const char* category;
    const char* action;
};

constexpr std::array ROWS{
    Row{"tv", "record_multiple_shows", "tv", "record_multiple_shows"},
    Row{"tv", "keep_entire_series", "tv", "keep_entire_series"},
    Row{"tv", "multiroom_viewing", "tv", "multiroom_viewing"},
    Row{"mobile_app", "live_streaming", "mobile_app", "live_streaming"},
    Row{"mobile_app", "record_shows", "mobile_app", "record_shows"},
    Row{"mobile_app", "remote_control", "mobile_app", "remote_control"},
    Row{"internet_powerful_wifi", "faster_wifi", "internet", "faster_wifi"},
    Row{"internet_powerful_wifi", "parental_control", "internet", "parental_control"},
    Row{"internet_powerful_wifi", "guest_wifi", "internet", "guest_wifi"},
    Row{"internet_faster_uploads", nullptr, "internet", "internet_faster_uploads"},
    Row{"internet_multiple_devices", nullptr, "internet", "internet_multiple_devices"},
};
} // namespace

std::optional<BundlesTapTable::Keys> BundlesTapTable::lookUp(bool pageOpen, const QString& detailId,
                                                             const QString& interactionId,
                                                             const QString& viewId)
{
    if (!pageOpen) {
        if (viewId == ViewIDs::HOME)
            return Keys{ViewIDs::HOME, ViewIDs::HOME};
        return std::nullopt;
    }
    for (const Row& row : ROWS) {
        if (detailId != QLatin1String(row.detail))
            continue;
        if (row.interaction && interactionId != QLatin1String(row.interaction))
            continue;
        return Keys{QLatin1String(row.category), QLatin1String(row.action)};
    }
    return std::nullopt;
}

void BundlesTapTable::track(const AbstractPageView* page)
{
    const ViewDetailsModel* detail = page ? page->currentDetailsModel().get() : nullptr;
    const auto keys = lookUp(page != nullptr, detail ? detail->id : QString(),
                             detail ? detail->currentInteractionId : QString(),
                             NavigationController::getInstance()->getCurrentViewId());
    if (!keys)
        return;
    TrackModel* tracking = TrackModel::getInstance();
    TrackingManager::trackEvent(tracking->eventCategories[keys->category],
                                tracking->eventActions[keys->action],
                                tracking->eventLabels[QStringLiteral("bundles_channels")]);
}
