#pragma once

#include "tracking/TrackingQueue.h"

#include <QJsonObject>
#include <QString>

/// What a queued tag must hold before it may be sent, and its id.
///
/// An event holds "category" and "action", a page view "pageURL", each text or null (a name
/// the configuration lacks); an event's "label" is text or null and its "value" a number or
/// null when they are there. A "time" is a moment between 2000-01-01 and a day from now, in
/// whole or fractional seconds since 1970; a tag of an earlier version may have none. An
/// "id" is text; a tag without one (of an earlier version) is given one when it is read,
/// so that every hit carries its tag's id and the server can drop a copy.
class TrackingTag {
public:
    /// 2000-01-01T00:00:00Z: no kiosk tracked a tag before.
    static constexpr qint64 EARLIEST_TIME = 946'684'800;
    /// How far ahead of this device's clock a time may be (a clock set back a little).
    static constexpr qint64 TIME_AHEAD = 24 * 3600;

    /// Empty when `tag` may be sent; otherwise why it never may. A tag without an id is
    /// given one. `now` is the time in seconds since 1970.
    static QString admit(TrackingQueue::Kind kind, QJsonObject& tag, qint64 now);
    /// Whether `time` (seconds since 1970) is a moment a tag can have been tracked at.
    static bool isSaneTime(double time, qint64 now);
    /// 128 random bits as hex: unique to the tag across devices and runs.
    static QString newId();

    static const QString ID;
    static const QString TIME;
};
