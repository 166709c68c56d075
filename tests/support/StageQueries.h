#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <QList>
#include <QPointF>

// Queries and steps the screen tests share.

/// The middle of `o` on the stage, where a finger would tap it.
inline QPointF centre(DisplayObject* o)
{
    return o->localToGlobal(o->localBounds().center());
}

/// Steps the application clock by `seconds`.
inline void advance(double seconds)
{
    Clock::instance().advance(seconds);
}

/// The direct children of `parent` that are a `T` (any class, with or without Q_OBJECT),
/// in drawing order.
template <typename T> QList<T*> childrenOf(DisplayObject* parent)
{
    QList<T*> out;
    for (DisplayObject* c : parent->children())
        if (auto* t = dynamic_cast<T*>(c))
            out << t;
    return out;
}
