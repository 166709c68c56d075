#pragma once

#include "platform/DisplayObject.h"

/// The base of the scroll view and the slider parts: a plain display container that
/// runs init() when first added to the stage and destroy() when it leaves.
///
/// Order: onAddedToStage (once) subscribes to the removal and calls init();
/// onRemovedFromStage calls destroy(), which calls removeAllEventListeners(). An override
/// of onAddedToStage that does not call the base gets neither init() nor the removal call.
class AbstractView : public DisplayObject {
    Q_OBJECT
public:
    AbstractView() = default;

protected:
    virtual void onAddedToStage();
    virtual void init() {}
    virtual void onRemovedFromStage();
    virtual void removeAllEventListeners() {}
    virtual void destroy();

private:
    void joinedStage() override;
    void leavingStage() override;

    bool _joined = false;
    bool _watchingRemoval = false;
};
