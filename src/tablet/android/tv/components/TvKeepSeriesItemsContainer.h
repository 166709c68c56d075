#pragma once

#include "abstracts/AbstractSprite.h"

#include <vector>

class TvKeepSeriesHourModel;
class TvKeepSeriesItem;

/// The row of series of the keep-series demonstration, left to right, 200 px apart. It
/// glides every frame towards a place centred on the screen and shifted 180 px right.
/// The row keeps to the room right of the detail panel (ROOM_LEFT to the screen width less
/// ROOM_RIGHT_MARGIN): a row too long for its place there is moved left or right into it,
/// and one too long for the room at all closes its spacing up until it fits.
///
/// show() compares series by labelHeader: series that stay are refreshed in place, new
/// ones join in the new list's order, the others fade out. Each item matches at most one
/// entry, so a header that repeats gets an item of its own.
class TvKeepSeriesItemsContainer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double SPACING = 200;
    static constexpr double CENTRE_SHIFT = 180;
    static constexpr double GLIDE = 1.0 / 5;
    static constexpr double SLIDE = 0.3;
    static constexpr double FADE = 0.2;
    static constexpr double ROOM_LEFT = 400;
    static constexpr double ROOM_RIGHT_MARGIN = 40;
    /// The most an item takes across, picture and pile: what the spacing leaves room for.
    static constexpr double ITEM_WIDTH = 150;

    /// The distance between neighbouring items for a row of `count`.
    double spacingFor(size_t count) const;

    void show(const TvKeepSeriesHourModel& hour);
    const std::vector<TvKeepSeriesItem*>& items() const { return _items; }

protected:
    void onAddedToStage() override;

private:
    void glide();
    void fadeOut(TvKeepSeriesItem* item);

    std::vector<TvKeepSeriesItem*> _items;
};
