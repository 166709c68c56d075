#include "tablet/android/address/AddressStep.h"

#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

void AddressStep::track(const QString& pageKey) const
{
    TrackingManager::trackPageview(_context.tracks.pageNames[pageKey]);
}

void AddressStep::trackTap(const QString& labelKey) const
{
    TrackingManager::trackEvent(_context.tracks.eventCategories[QStringLiteral("bundles_channels")],
                                _context.tracks.eventActions[QStringLiteral("can_i_get_cirra")],
                                _context.tracks.eventLabels[labelKey]);
}

void AddressStep::centrePair(DisplayObject* first, DisplayObject* second, double width, double gap, double y)
{
    const double x = (width - first->width() - gap - second->width()) / 2;
    first->setPosition(x, y);
    second->setPosition(x + first->width() + gap, y);
}

void AddressStep::removeFromParent(DisplayObject* o)
{
    if (o && o->parentObject())
        o->parentObject()->removeChild(o);
}
