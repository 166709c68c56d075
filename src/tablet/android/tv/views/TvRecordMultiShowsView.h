#pragma once

#include "abstracts/AbstractSprite.h"

#include <functional>
#include <memory>
#include <vector>

class TvRecordMultiShowsModel;
class TvStackedVideoPanel;

/// The record-several-shows demonstration: a stack of looping show videos. Each add
/// moves the stack one step back and brings the next show in on top; each subtract takes
/// the top show away again. The counter prompt lives in the interaction host, which
/// follows toggleShowSig and hands the prompt's signs back to the view.
///
/// Panel i stands 20·(t − i) px right, 15·(t − i) px up and at scale 1 − 0.1·(t − i) from
/// the top place, t being the top index; panels above the top are hidden and continue the
/// progression the other way. Only the top panel plays.
class TvRecordMultiShowsView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double STEP_X = 20;
    static constexpr double STEP_Y = 15;
    static constexpr double STEP_SCALE = 0.1;
    static constexpr double RISE = 20;
    static constexpr double DURATION = 0.3;
    static constexpr double FIRST_ADD_DELAY = 0.4;
    static constexpr double ADD_DELAY = 0.1;
    static constexpr double EXIT_X = 30;
    /// Towards the viewer.
    static constexpr double EXIT_Z = -200;

    /// `first`: this is the first demonstration its host shows (the first add waits longer).
    TvRecordMultiShowsView(std::shared_ptr<TvRecordMultiShowsModel> model, bool first);

    /// Adds a show on each pointer release over `control`.
    void assignTargetToAddAction(DisplayObject* control);
    /// Takes the top show away on each pointer release over `control`.
    void assignTargetToMinusAction(DisplayObject* control);
    /// Stops listening to the signs and moves every panel out; `callback` once, when the
    /// last panel has left (at once when no show was added yet).
    void animateOut(std::function<void()> callback);

    /// Shows recording now (0 before the first add).
    int count() const { return _cnt + 1; }
    const std::vector<TvStackedVideoPanel*>& panels() const { return _panels; }

    /// (count, isMax, isMin) on every accepted add or subtract, before the panels move.
    Signal<int, bool, bool> toggleShowSig;

protected:
    void onAddedToStage() override;

private:
    void addShow();
    void subtractShow();
    void dispatchCount();
    void stepTo(TvStackedVideoPanel* panel, int index, std::function<void()> done = {});
    void lockInput(bool locked);
    void trackSign(const char* labelKey);
    int maximum() const;

    std::shared_ptr<TvRecordMultiShowsModel> _model;
    bool _first;
    int _cnt = -1;
    std::vector<TvStackedVideoPanel*> _panels;
    TvStackedVideoPanel* _top = nullptr;
    struct Listener {
        QPointer<DisplayObject> control;
        Signal<PointerEvent&>::Id id;
    };
    std::vector<Listener> _listeners;
};
