#pragma once

#include "platform/DisplayObject.h"

class NativeExtension;
class TrackModel;

/// The base of every visible component with a lifecycle: it builds itself when it joins
/// the stage (onAddedToStage) and releases what it built when it leaves
/// (onRemovedFromStage).
///
/// Order on joining: children that were already attached are told first, then this
/// component. Order on leaving: this component's onRemovedFromStage, then its tweens and
/// delayed calls are dropped and its signal handlers guarded by it go, then its children
/// are told. The base versions of the two hooks drop their own subscription, so a
/// component whose override calls the base builds once even if it is added again.
class AbstractSprite : public DisplayObject {
    Q_OBJECT
public:
    AbstractSprite();

protected:
    virtual void onAddedToStage();
    virtual void onRemovedFromStage();
    /// Prints this component's description, ": " and the message to the debug console.
    void myTrace(const QString& message) const;
    /// Drops what this component started on the clock: tweens of itself, delayed calls
    /// and handlers guarded by it. Runs automatically on leaving the stage.
    void releaseTimed();

    TrackModel* trackModel;
    NativeExtension* _ane;

private:
    void leavingStage() override;
    Signal<>::Id _addedSubscription = 0;
    Signal<>::Id _removedSubscription = 0;
};
