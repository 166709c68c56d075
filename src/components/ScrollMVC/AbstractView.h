#pragma once

#include "platform/DisplayObject.h"

/// The base of the scroll view and the slider parts: a plain display container that
/// runs init() when first added to the stage and destroy() each time it leaves.
///
/// Subclasses override init() and destroy() rather than the stage hooks; the tree calls
/// the join hook once, so init() runs once. destroy() calls removeAllEventListeners().
class AbstractView : public DisplayObject {
    Q_OBJECT
public:
    AbstractView() = default;

protected:
    void onAddedToStage() override { init(); }
    virtual void init() {}
    void onRemovedFromStage() override { destroy(); }
    virtual void removeAllEventListeners() {}
    virtual void destroy() { removeAllEventListeners(); }
};
