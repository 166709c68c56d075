#include "abstracts/AbstractSprite.h"

#include "ane/NativeExtension.h"
#include "platform/Log.h"
#include "tracking/TrackModel.h"

AbstractSprite::AbstractSprite() : trackModel(TrackModel::getInstance()), _ane(NativeExtension::getInstance())
{
}

void AbstractSprite::myTrace(const QString& message) const
{
    const QString name =
        objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    Log::write(name, message);
}
