#pragma once

#include "platform/Signal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

/// One HTTP request as a job: GET (also of file: URLs), POST of form fields, or POST of a
/// raw body.
///
/// Contract:
/// - A job reports exactly one result, `finished` or `failed`, and never from inside the
///   call that made it, so handlers may be added right after that call. It then frees
///   itself; keep a QPointer to it if you may need to abort it.
/// - A job made with a guard reports nothing once the guard is gone; the transfer stops.
/// - A request with no sign of life (no bytes in or out) for "http-timeout" seconds of the
///   application clock fails as a transport failure.
/// - Every request has an overall deadline besides (twice "http-timeout" unless set), so a
///   server that drips its answer a byte at a time still ends.
/// - An answer's body may not pass a size limit (16 MiB unless set), as announced or as it
///   arrives; a larger one stops the transfer and fails.
/// - An HTTP status outside 2xx is a failure that carries the status; a 2xx answer cut off
///   before its end is a failure that says how much of it arrived.
/// - A POST goes out once per call: when the connection drops before the answer, the job
///   fails and nothing below it sends the request again; retrying is the caller's choice.
/// - When the application quits, requests under way stop and report nothing, so nothing
///   reaches an owner that is being torn down.
class HttpRequest : public QObject {
    Q_OBJECT
public:
    struct Result {
        bool ok = false;
        /// The HTTP status; 0 when no HTTP answer came (transport failure, file URL).
        int status = 0;
        QByteArray body;
        /// Why the request failed, for the log; empty on success.
        QString error;
        QString text() const { return QString::fromUtf8(body); }
    };
    using Fields = QList<std::pair<QString, QString>>;
    /// Which redirects a request follows: any that is not less safe (https to http is
    /// refused), or only those to the same scheme, host and port.
    enum class Redirects { NoLessSafe, SameOrigin };

    static HttpRequest* get(const QUrl& url, const QObject* guard = nullptr);
    /// POSTs the fields form-encoded (application/x-www-form-urlencoded) in their order.
    static HttpRequest* postForm(const QUrl& url, const Fields& fields, const QObject* guard = nullptr,
                                 Redirects redirects = Redirects::NoLessSafe);
    static HttpRequest* post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                             const QObject* guard = nullptr, Redirects redirects = Redirects::NoLessSafe);

    /// The body that postForm sends for these fields.
    static QByteArray formEncode(const Fields& fields);

    static constexpr qint64 DEFAULT_MAX_BODY = qint64(16) << 20;

    /// Stops the request; nothing is reported.
    void abort();
    /// The most bytes the answer's body may have; call right after making the request.
    void setMaxBodySize(qint64 bytes) { _maxBody = bytes; }
    /// Takes the answer's body part by part as it arrives, instead of holding it (the
    /// result's body is then empty): for downloads larger than memory should hold. A sink
    /// that returns false stops the transfer, which fails with the reason it gives.
    using BodySink = std::function<bool(QByteArrayView part, QString* error)>;
    void setBodySink(BodySink sink) { _sink = std::move(sink); }
    /// Seconds of the application clock from now within which the whole answer must have
    /// arrived; call right after making the request.
    void setDeadline(double seconds);
    /// "12.3 of 40.0 MB" (or "12.3 MB" while the total is unknown), for log lines.
    static QString transferred(qint64 loaded, qint64 total);
    QUrl url() const { return _url; }
    /// Bytes of the answer's body received so far.
    qint64 bytesLoaded() const;

    /// Bytes loaded, bytes total (-1 while the total is unknown). A body that arrives
    /// whole is reported once before finished (file replies read at once, so the bytes
    /// are never reported as they arrive).
    Signal<qint64, qint64> progress;
    Signal<const Result&> finished;
    Signal<const Result&> failed;

private:
    HttpRequest(const QUrl& url, const QObject* guard);
    static QNetworkAccessManager* network();
    static QNetworkRequest makeRequest(const QUrl& url, Redirects redirects = Redirects::NoLessSafe);
    void watch(QNetworkReply* reply);
    void armTimeout();
    void onReadyRead();
    void reportProgress();
    void takeArrivedBytes();
    void passToSink(qint64 available);
    void onReplyFinished();
    void report(const Result& result);
    void failWith(const QString& error);
    qint64 announcedLength() const;
    void stopTransfer();
    QString where() const;
    /// What went wrong below HTTP, in words a log reader can act on.
    QString failure() const;

    QUrl _url;
    QPointer<const QObject> _guard;
    bool _hasGuard = false;
    bool _done = false;
    QPointer<QNetworkReply> _reply;
    QByteArray _body;
    BodySink _sink;
    /// Where the body passes on its way to the sink.
    QByteArray _sinkBuffer;
    /// Bytes of the body taken from the reply, held or handed to the sink.
    qint64 _taken = 0;
    qint64 _reportedBytes = -1;
    quint64 _timeout = 0;
    quint64 _deadline = 0;
    qint64 _maxBody = DEFAULT_MAX_BODY;
};
