#include "tablet/android/tv/components/TvKeepSeriesItemsContainer.h"

#include "platform/Clock.h"
#include "platform/Tween.h"
#include "tablet/android/tv/components/TvKeepSeriesItem.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"

#include <algorithm>

void TvKeepSeriesItemsContainer::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    Clock::instance().frame.add([this] { glide(); }, this);
}

double TvKeepSeriesItemsContainer::spacingFor(size_t count) const
{
    if (count < 2)
        return SPACING;
    const double room = stageWidth() - ROOM_RIGHT_MARGIN - ROOM_LEFT - ITEM_WIDTH;
    return std::clamp(room / double(count - 1), 0.0, SPACING);
}

void TvKeepSeriesItemsContainer::glide()
{
    // The row's left edge lies left of x where the piles reach out.
    const double left = mapRectToParent(localBounds()).left() - x();
    double target = stageWidth() / 2 - width() / 2 + CENTRE_SHIFT;
    target = std::min(target, stageWidth() - ROOM_RIGHT_MARGIN - width() - left);
    target = std::max(target, ROOM_LEFT - left);
    setX(x() + (target - x()) * GLIDE);
}

void TvKeepSeriesItemsContainer::fadeOut(TvKeepSeriesItem* item)
{
    Tween::to(item, FADE, TweenVars().alpha(0).onComplete([this, item] { removeChild(item); }));
}

void TvKeepSeriesItemsContainer::show(const TvKeepSeriesHourModel& hour)
{
    const std::vector<TvKeepSeriesHourContentModel>& entries = hour.vContent;
    if (_items.empty()) {
        const double spacing = spacingFor(entries.size());
        for (size_t k = 0; k < entries.size(); ++k) {
            auto* item = new TvKeepSeriesItem(entries[k]);
            addChild(item);
            Tween::to(item, SLIDE, TweenVars().x(double(k) * spacing));
            _items.push_back(item);
        }
        return;
    }
    // A shorter list closes its gaps with a slide; otherwise the row takes its places at once.
    const bool shorter = entries.size() < _items.size();
    const double spacing = spacingFor(entries.size());
    std::vector<TvKeepSeriesItem*> unmatched = _items;
    std::vector<TvKeepSeriesItem*> next;
    for (const TvKeepSeriesHourContentModel& entry : entries) {
        const auto same = std::find_if(unmatched.begin(), unmatched.end(), [&](TvKeepSeriesItem* item) {
            return item->header() == entry.labelHeader;
        });
        TvKeepSeriesItem* item = nullptr;
        if (same != unmatched.end()) {
            item = *same;
            unmatched.erase(same);
            item->refresh(entry);
        } else {
            item = new TvKeepSeriesItem(entry);
            addChild(item);
            item->setX(double(next.size()) * spacing);
        }
        next.push_back(item);
    }
    for (TvKeepSeriesItem* item : unmatched)
        fadeOut(item);
    for (size_t k = 0; k < next.size(); ++k) {
        if (shorter)
            Tween::to(next[k], SLIDE, TweenVars().x(double(k) * spacing));
        else {
            Tween::killTweensOf(next[k]);
            next[k]->setX(double(k) * spacing);
        }
    }
    _items = std::move(next);
}
