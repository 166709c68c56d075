#pragma once

#include "platform/Signal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

/// A web-analytics tracking client speaking the Matomo HTTP Tracking API.
///
/// Page views and events go to the server as one bulk request per send (a POST of a
/// JSON list of tracking requests). The account id is the Matomo site id; the visitor id
/// is derived from the device id, which also goes as the visit's one custom variable.
///
/// A hit with a time of its own is recorded at that time (Matomo's "cdt"), so tags that
/// waited offline keep their place in the statistics. Without the auth token the server
/// only accepts times of the last day, so older hits are then recorded at arrival.
class AnalyticsClient : public QObject {
    Q_OBJECT
public:
    struct Config {
        QUrl endpoint;
        QString siteId;
        /// Matomo's token_auth; a secret, never logged.
        QString token;
        /// The rate limit: requests per second it refills, and how many it holds at most.
        /// A bulk request takes one token whatever it carries, and carries at most
        /// hitBucketCapacity hits.
        double hitTokenRate = 10;
        int hitBucketCapacity = 1000;
        /// A hit more than this many seconds after the previous one starts a new visit.
        double visitTimeout = 3;
        /// Logs every hit sent.
        bool debug = false;
    };

    struct Hit {
        enum class Kind { PageView, Event };
        Kind kind = Kind::PageView;
        /// Page views: the page name. A null text means no name.
        QString pageName;
        /// Events: category, action, label (null: none) and value.
        QString category, action, label;
        double value = 0;
        /// When the hit happened, in seconds since 1970 (UTC).
        std::optional<qint64> time;
        /// The tag's own id, sent as "tag_id" so the receiving end can drop a hit it has
        /// already taken (a burst whose answer was lost goes again); empty: none.
        QString id;
    };

    /// Says whether the server accepted the bulk request; `error` says why not.
    using Done = std::function<void(bool accepted, const QString& error)>;

    explicit AnalyticsClient(Config config, QObject* parent = nullptr);

    /// Sets the visit's custom variable to the device id and derives the visitor id from it.
    void setDeviceId(const QString& deviceId);
    QString visitorId() const { return _visitorId; }

    /// How many hits the rate limit lets through in a request now: a whole request's worth
    /// while a token is left, otherwise none. Counting requests rather than hits keeps a
    /// burst at its full size while a backlog drains.
    int hitsAvailable();
    /// Sends the hits (at most hitsAvailable()) as one bulk request. `done` runs once,
    /// after this call has returned, unless this client is gone first.
    void send(const QList<Hit>& hits, Done done);

    /// Lines for the diagnostic log; they never hold the auth token.
    Signal<const QString&> log;

    /// The base of the URL that page views and events are recorded under.
    static const QString PAGE_URL_BASE;
    /// Matomo requires an event category and action; a missing one is sent as this.
    static const QString NOT_SET;

private:
    /// `lastHitTime` is the time of the hit before, moved on to this hit's.
    QString hitQuery(const Hit& hit, qint64 sentAt, std::optional<qint64>& lastHitTime) const;
    QByteArray bulkBody(const QList<Hit>& hits, std::optional<qint64>& lastHitTime);
    void refill();
    void reportResponse(const QByteArray& body, int sent);

    Config _config;
    QString _deviceId;
    QString _visitorId;
    std::optional<qint64> _lastHitTime;
    double _tokens = 0;
    double _refilledAt = 0;
};
