#pragma once

#include "abstracts/AbstractSprite.h"

#include <functional>
#include <memory>

class TvKeepSeriesItemsContainer;
class TvKeepSeriesModel;
class TvKeepSeriesSelectBar;

/// The keep-entire-series demonstration: the recorder flies in, a bar under it offers
/// the recording capacities, and a row of series above it shows what each capacity keeps.
class TvKeepSeriesView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double RECORDER_X = 570;
    static constexpr double RECORDER_Y = 430;
    static constexpr double BAR_X = 570;
    static constexpr double BAR_Y = 580;
    static constexpr double ITEMS_Y = 80;
    static constexpr double FLIGHT_DEPTH = 2000;
    static constexpr double FLIGHT_X = 900;
    static constexpr double FLIGHT_Y = -80;
    static constexpr double DEPTH_DURATION = 0.54;
    static constexpr double MOVE_DURATION = 0.44;
    static constexpr double ENTRANCE_DELAY = 0.3;
    static constexpr double BAR_RISE = 100;
    static constexpr double BAR_IN = 0.3;
    static constexpr double BAR_OUT = 0.5;
    static constexpr double ITEMS_OUT = 0.3;

    explicit TvKeepSeriesView(std::shared_ptr<TvKeepSeriesModel> model);

    /// The recorder flies in; capacity 0 is shown when it has landed, then `callback`.
    void animateIn(std::function<void()> callback);
    /// Everything leaves; `callback` once the recorder has gone.
    void animateOut(std::function<void()> callback);

    DisplayObject* recorder() const { return _recorder; }
    TvKeepSeriesSelectBar* bar() const;
    TvKeepSeriesItemsContainer* items() const;

protected:
    void onAddedToStage() override;

private:
    void select(int index);

    std::shared_ptr<TvKeepSeriesModel> _model;
    ChildPtr<DisplayObject> _recorder;
    ChildPtr<TvKeepSeriesSelectBar> _bar;
    ChildPtr<TvKeepSeriesItemsContainer> _items;
    bool _isFirstTime = true;
};
