#include "abstracts/AbstractSprite.h"

#include "ane/NativeExtension.h"
#include "models/TrackModel.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Tween.h"

AbstractSprite::AbstractSprite() : trackModel(TrackModel::getInstance()), _ane(NativeExtension::getInstance())
{
    _addedSubscription = addedToStage.add([this] { onAddedToStage(); });
    _removedSubscription = removedFromStage.add([this] {
        onRemovedFromStage();
        releaseTimed();
    });
}

void AbstractSprite::onAddedToStage()
{
    addedToStage.remove(_addedSubscription);
}

void AbstractSprite::onRemovedFromStage()
{
    removedFromStage.remove(_removedSubscription);
    _removedSubscription = 0;
}

void AbstractSprite::leavingStage()
{
    // A subclass that removed the subscription by calling the base still has its timed
    // work dropped: removal always ends what the component started.
    if (_removedSubscription == 0)
        releaseTimed();
}

void AbstractSprite::releaseTimed()
{
    Tween::killTweensOf(this);
    Clock::instance().cancelGuarded(this);
    Clock::instance().frame.removeGuarded(this);
}

void AbstractSprite::myTrace(const QString& message) const
{
    const QString name =
        objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    Log::write(name, message);
}
