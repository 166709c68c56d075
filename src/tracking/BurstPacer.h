#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// Paces the tracking bursts around lost answers, so that an outage costs few copies.
///
/// A burst whose answer is lost (refused, cut off, timed out, or under way when the app
/// ended) may still have been recorded by the server, so each of its tags may arrive once
/// more when it goes again. After such a burst the next attempt waits longer, the send
/// interval doubled for each lost answer in a row (up to MAX_BACKOFF) with jitter, so that
/// kiosks that lost the server together do not come back together; and it carries half as
/// many tags, down to one. Each acknowledged burst makes the next GROWTH times larger, up to
/// the configured size: faster than it shrinks, so that a link that loses half its answers
/// still drains a backlog in large bursts (a copy costs the server a look-up by tag id; a
/// queue that cannot drain ends full, and then tags are dropped).
///
/// An outage runs from a lost answer to the next acknowledged burst. In one outage a tag
/// goes in at most MAX_LOST_SENDS bursts whose answers are lost; then it is held back, and
/// later tags go in its place, until an answer ends the outage. When every queued tag is
/// held back, the holds are let go after the wait of that attempt, which then begins a new
/// outage: so a long outage with no new tags costs each tag at most MAX_LOST_SENDS copies
/// per MAX_BACKOFF.
///
/// The pacing outlives the app: it is kept in a small file beside the queue, written before
/// each burst goes and after each answer, so a burst under way when the app ended counts as
/// lost at the next start, and a start in an outage waits as the outage asks.
class BurstPacer {
public:
    static constexpr int MAX_LOST_SENDS = 3;
    static constexpr int GROWTH = 4;
    /// The longest wait between two attempts, in seconds.
    static constexpr double MAX_BACKOFF = 3600;
    static const QString FILE_NAME;

    /// `fullBurst` tags per burst when nothing is lost; `interval` seconds between sends.
    BurstPacer(QString path, int fullBurst, double interval);

    /// Takes in what the file holds from the last run (a burst under way then is lost).
    /// Returns a line for the log when there was something to say; empty otherwise.
    QString load();

    /// How many tags the next burst may carry.
    int burstLimit() const { return _burstLimit; }
    int lostInARow() const { return _lostInARow; }
    /// Whether the tag with this id may go in the next burst.
    bool mayCarry(const QString& id) const { return _lostSends.value(id) < MAX_LOST_SENDS; }
    /// Seconds before the next attempt: the interval, or after lost answers the back-off
    /// with jitter (between half of it and all of it, never less than the interval).
    double nextWait() const;

    /// A burst of these tags goes now.
    void sending(const QStringList& ids);
    /// Its answer was lost.
    void lost();
    /// It was acknowledged (and its tags have left the queue): the outage, if any, is over.
    void acknowledged();
    /// Every queued tag is held back: the holds go, and a new outage begins.
    void releaseHolds();

    /// The last write of the file failed: why (empty otherwise).
    QString writeError() const { return _writeError; }

private:
    void save();

    QString _path;
    int _fullBurst;
    double _interval;
    int _burstLimit;
    int _lostInARow = 0;
    /// Per tag id: bursts of this outage that carried it and whose answers were lost.
    QHash<QString, int> _lostSends;
    QStringList _inFlight;
    QString _writeError;
};
