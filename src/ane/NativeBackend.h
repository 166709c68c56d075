#pragma once

#include "platform/Signal.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

/// The native side of the bridge: runs native functions by name and posts statuses.
///
/// Contract: call() returns at once. Work that answers later (a version check, a save)
/// posts its answer through `status` on the event loop, never from inside call().
class NativeBackend {
public:
    virtual ~NativeBackend() = default;

    virtual bool isSupported() const = 0;
    /// Runs the named native function; the result is invalid for functions without one.
    virtual QVariant call(const QString& function, const QVariantList& arguments = {}) = 0;

    /// Why the last version check could not learn what the latest content is (its server
    /// unreachable, its answer unusable), though it answered; empty when it could.
    virtual QString lastCheckProblem() const { return {}; }

    /// A status from the native side: its code and its one text.
    Signal<const QString&, const QString&> status;
};
