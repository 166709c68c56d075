#pragma once

#include "platform/DisplayObject.h"

class NativeExtension;
class TrackModel;

/// The base of every visible component of the app: a display component that knows the
/// tracking configuration and the bridge (for logging).
///
/// Lifecycle is the display tree's (see DisplayObject): build in onAddedToStage(), which
/// runs once; the tree drops the component's tweens, delayed calls and guarded frame
/// handlers when it leaves, and frees its children with it, so nothing is released by hand.
class AbstractSprite : public DisplayObject {
    Q_OBJECT
public:
    AbstractSprite();

protected:
    /// Prints this component's description, ": " and the message to the debug console.
    void myTrace(const QString& message) const;

    TrackModel* trackModel;
    NativeExtension* _ane;
};
