#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

/// A stand-in for a Matomo server, for tests and local trials: it takes Matomo tracking
/// requests over loopback at /matomo.php (single hits by GET or POST, bulk requests as a
/// POSTed JSON list of requests), records the hits it accepts, and can be told to fail.
///
/// A GET without parameters is answered 200 like Matomo does, so the tracking address
/// also serves as the reachability probe; such probes are counted.
///
/// A hit whose "tag_id" it has already taken is a copy (its burst went again after an
/// answer was lost): it is counted as a duplicate and not recorded again.
class AnalyticsCollector : public QObject {
    Q_OBJECT
public:
    using Params = QHash<QString, QString>;
    /// One tracking request as it arrived.
    struct Request {
        bool bulk = false;
        /// The HTTP status it was answered with; 0 when the connection was closed unanswered.
        int status = 0;
        QString tokenAuth;
        QList<Params> hits;
    };

    explicit AnalyticsCollector(QObject* parent = nullptr);

    /// Listens on the loopback address; port 0 picks a free one. Returns false on failure.
    bool listen(quint16 port = 0);
    quint16 port() const { return _port; }
    QUrl trackingUrl() const;

    /// Answers the next `times` tracking requests (all when negative) with this HTTP status
    /// and records none of their hits.
    void failWith(int status, int times = -1);
    void recover() { _failTimes = 0; }
    /// Offline, the port refuses every connection, probes included, as with no network.
    void setOffline(bool offline);

    /// Every hit accepted so far, in arrival order.
    const QList<Params>& hits() const { return _hits; }
    /// Every tracking request, accepted or not.
    const QList<Request>& requests() const { return _requests; }
    int probes() const { return _probes; }
    /// Hits dropped because their tag_id had been taken before.
    int duplicates() const { return _duplicates; }
    /// The next `times` tracking requests are taken (their hits recorded) but answered
    /// 502, as a proxy answers when the server's own answer was lost on the way.
    void loseAnswers(int times) { _loseTimes = times; }
    /// The next `times` tracking requests are taken (their hits recorded) and the connection
    /// is closed without an answer, as when the network drops after the request went out.
    void hangUpAfterTaking(int times) { _hangUpTimes = times; }
    /// Each tracking request is taken and then, with this probability (0 to 1), closed
    /// without an answer; the draws follow `seed`, so a run can be repeated.
    void hangUpAtRandom(double share, quint32 seed);
    /// Outages for trials in real time (the stand-in as a process of its own): from now on,
    /// for `lasting` seconds of every `every`, each tracking request is taken and the
    /// connection closed without an answer; probes are still answered, as a server whose
    /// answers are lost on the way back.
    void hangUpInOutages(double every, double lasting);
    /// Answers that were never sent because the connection was closed after taking.
    int hungUp() const { return _hungUp; }

signals:
    /// After a tracking request has been answered.
    void requestHandled();

private:
    /// The answer to a request; none when the connection is to be closed unanswered.
    std::optional<QHttpServerResponse> handle(const QHttpServerRequest& request);
    std::optional<QHttpServerResponse> track(const QList<QByteArray>& queries, bool bulk,
                                             const QString& token);
    bool hangsUpNow();
    static bool isValidHit(const Params& hit);

    QHttpServer _server;
    quint16 _port = 0;
    int _failStatus = 0;
    int _duplicates = 0;
    int _loseTimes = 0;
    int _hangUpTimes = 0;
    double _hangUpShare = 0;
    double _outageEvery = 0;
    double _outageLasting = 0;
    QElapsedTimer _sinceOutagesSet;
    QRandomGenerator _hangUpDraws;
    int _hungUp = 0;
    QSet<QString> _seenIds;
    int _failTimes = 0;
    QList<Params> _hits;
    QList<Request> _requests;
    int _probes = 0;
};
