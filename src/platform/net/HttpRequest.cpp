#include "platform/net/HttpRequest.h"

#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace {
constexpr double DEFAULT_TIMEOUT_SECONDS = 30;
/// The most room reserved ahead for an answer's body on the word of its Content-Length.
constexpr qint64 MAX_RESERVED_BODY = qint64(1) << 30;
/// What the network may hold ahead of the body's taker: a download goes to disk at memory
/// speed, so a larger buffer only holds more of it in memory.
constexpr qint64 READ_BUFFER_SIZE = 512 * 1024;
/// The most bytes handed to a body sink at once.
constexpr qint64 SINK_CHUNK = 256 * 1024;

/// A request body that can be read once and never rewound. Qt's HTTP layer sends a
/// request again on its own when the connection drops before an answer came, and it can
/// only do so by rewinding the body; with this body it gives up instead (ContentReSendError)
/// and the job fails, so a POST goes out once per call.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), _data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return _data.size() - _read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return _read == _data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* into, qint64 most) override
    {
        const qint64 n = std::min(most, qint64(_data.size()) - _read);
        std::memcpy(into, _data.constData() + _read, size_t(n));
        _read += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _data;
    qint64 _read = 0;
};
} // namespace

HttpRequest::HttpRequest(const QUrl& url, const QObject* guard) : _url(url), _guard(guard), _hasGuard(guard)
{
    if (guard)
        connect(guard, &QObject::destroyed, this, &HttpRequest::abort);
    // Stopped while the network layer still stands: an abort from an owner's destructor
    // after the event loop has ended would reach a network manager that is gone.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &HttpRequest::abort);
    connect(network(), &QObject::destroyed, this, [this] {
        _done = true;
        _reply = nullptr;
    });
}

QNetworkAccessManager* HttpRequest::network()
{
    // The application object owns the manager. Once that deletes it, the QPointer reads null
    // instead of dangling.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // Each reply becomes a child of its job and is deleted with it, so the manager must not
        // delete replies itself.
        manager->setAutoDeleteReplies(false);
    }
    return manager;
}

QNetworkRequest HttpRequest::makeRequest(const QUrl& url, Redirects redirects)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         redirects == Redirects::SameOrigin ? QNetworkRequest::SameOriginRedirectPolicy
                                                            : QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("cirra-tablet/%1").arg(QCoreApplication::applicationVersion()));
    return request;
}

HttpRequest* HttpRequest::get(const QUrl& url, const QObject* guard)
{
    auto* job = new HttpRequest(url, guard);
    // Opening a FIFO would block the event loop, and a device never ends.
    struct stat info {};
    if (url.isLocalFile() && ::stat(QFile::encodeName(url.toLocalFile()).constData(), &info) == 0 &&
        !S_ISREG(info.st_mode)) {
        QMetaObject::invokeMethod(
            job, [job] { job->failWith(QStringLiteral("%1 is not a regular file").arg(job->where())); },
            Qt::QueuedConnection);
        return job;
    }
    job->watch(network()->get(makeRequest(url)));
    return job;
}

void HttpRequest::setDeadline(double seconds)
{
    if (_done)
        return;
    Clock::instance().cancel(_deadline);
    _deadline = Clock::instance().callLater(
        seconds,
        [this, seconds] {
            _deadline = 0;
            failWith(QStringLiteral("%1 did not answer in full within %2 s (%3 arrived)")
                         .arg(where())
                         .arg(seconds)
                         .arg(transferred(bytesLoaded(), announcedLength())));
        },
        this);
}

QString HttpRequest::transferred(qint64 loaded, qint64 total)
{
    const auto mb = [](qint64 bytes) { return QString::number(double(bytes) / 1e6, 'f', 1); };
    return total >= 0 ? QStringLiteral("%1 of %2 MB").arg(mb(loaded), mb(total))
                      : QStringLiteral("%1 MB").arg(mb(loaded));
}

qint64 HttpRequest::announcedLength() const
{
    if (!_reply)
        return -1;
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

void HttpRequest::failWith(const QString& error)
{
    Result result;
    result.error = error;
    report(result);
}

HttpRequest* HttpRequest::postForm(const QUrl& url, const Fields& fields, const QObject* guard,
                                   Redirects redirects)
{
    return post(url, formEncode(fields), QByteArrayLiteral("application/x-www-form-urlencoded"), guard,
                redirects);
}

HttpRequest* HttpRequest::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                               const QObject* guard, Redirects redirects)
{
    auto* job = new HttpRequest(url, guard);
    QNetworkRequest request = makeRequest(url, redirects);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // A POST is not idempotent: its body may be read once only (see OneShotBody), and
    // unbuffered, or Qt would keep a copy to resend from.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    job->watch(network()->post(request, new OneShotBody(body, job)));
    return job;
}

QByteArray HttpRequest::formEncode(const Fields& fields)
{
    // Every byte outside the unreserved set is percent-encoded, so "+", "&", "=" and "%"
    // inside a value reach the server as themselves.
    QByteArray body;
    // The pairs ("a", "x y") and ("b", "1&2") become "a=x%20y&b=1%262".
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void HttpRequest::watch(QNetworkReply* reply)
{
    _reply = reply;
    reply->setParent(this);
    // The body is taken as it arrives; a bounded buffer keeps the network from running
    // far ahead of that and piling up copies.
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpRequest::armTimeout);
    // Progress signals are throttled; every arrival of bytes counts as a sign of life.
    connect(reply, &QNetworkReply::readyRead, this, &HttpRequest::onReadyRead);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpRequest::armTimeout);
    connect(reply, &QNetworkReply::finished, this, &HttpRequest::onReplyFinished);
    if (reply->isFinished())
        QMetaObject::invokeMethod(this, &HttpRequest::onReplyFinished, Qt::QueuedConnection);
    armTimeout();
    double seconds = Settings::instance().number(QStringLiteral("http-timeout"), DEFAULT_TIMEOUT_SECONDS);
    setDeadline(2 * (seconds > 0 ? seconds : DEFAULT_TIMEOUT_SECONDS));
}

void HttpRequest::armTimeout()
{
    if (_done)
        return;
    // Every sign of life replaces the timer with a full new interval: with 30 s, bytes at second
    // 29 move the deadline to second 59.
    Clock::instance().cancel(_timeout);
    double seconds = Settings::instance().number(QStringLiteral("http-timeout"), DEFAULT_TIMEOUT_SECONDS);
    if (seconds <= 0)
        seconds = DEFAULT_TIMEOUT_SECONDS;
    _timeout = Clock::instance().callLater(
        seconds,
        [this, seconds] {
            // This timer has fired, so its id is dropped before stopTransfer() can cancel it.
            _timeout = 0;
            Result result;
            result.error = QStringLiteral("No answer from %1 within %2 s").arg(where()).arg(seconds);
            report(result);
        },
        this);
}

// Progress follows every arrival of bytes: Qt's own progress signal is throttled and
// stays silent when a transfer stalls after its first burst.
void HttpRequest::onReadyRead()
{
    armTimeout();
    takeArrivedBytes();
    if (!_done)
        reportProgress();
}

void HttpRequest::reportProgress()
{
    _reportedBytes = _taken;
    progress.dispatch(_taken, announcedLength());
}

// The body is taken as it arrives, so the reply's own buffer stays small and a large
// download is held in memory once, not twice (or not at all, with a sink).
void HttpRequest::takeArrivedBytes()
{
    if (!_reply)
        return;
    const qint64 available = _reply->bytesAvailable();
    if (available <= 0)
        return;
    const qint64 length = announcedLength();
    if (length > _maxBody || _taken + available > _maxBody) {
        failWith(QStringLiteral("%1 sends more than the %2 allowed; closed after %3")
                     .arg(where(), transferred(_maxBody, -1), transferred(_taken + available, length)));
        return;
    }
    if (_sink)
        return passToSink(available);
    if (_body.capacity() == 0) {
        // Room for the announced length up front (pages are only taken as they fill), so
        // the body is not copied as it grows.
        _body.reserve(qsizetype(std::clamp<qint64>(length, 0, std::min(_maxBody, MAX_RESERVED_BODY))));
    }
    const qsizetype start = _body.size();
    _body.resize(start + qsizetype(available));
    const qint64 read = _reply->read(_body.data() + start, available);
    _body.resize(start + qsizetype(std::max<qint64>(read, 0)));
    _taken = _body.size();
}

// Through one buffer kept for the whole answer: a fresh one for every arrival costs
// mappings and page faults of its own, which at hundreds of megabytes a second rule the time.
void HttpRequest::passToSink(qint64 available)
{
    if (_sinkBuffer.isEmpty())
        _sinkBuffer = QByteArray(qsizetype(SINK_CHUNK), Qt::Uninitialized);
    while (available > 0) {
        const qint64 read = _reply->read(_sinkBuffer.data(), std::min(available, SINK_CHUNK));
        if (read <= 0)
            return;
        const QByteArrayView part(_sinkBuffer.constData(), qsizetype(read));
        QString error;
        if (!_sink(part, &error)) {
            failWith(QStringLiteral("%1 could not be kept: %2; closed after %3")
                         .arg(where(), error, transferred(_taken + read, announcedLength())));
            return;
        }
        _taken += read;
        available -= read;
    }
}

void HttpRequest::onReplyFinished()
{
    if (_done || !_reply)
        return;
    Result result;
    // Qt's file replies carry a made-up status once read; only HTTP has one.
    const bool http = _url.scheme().startsWith(QLatin1String("http"));
    result.status = http ? _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    takeArrivedBytes();
    if (_done)
        return;
    const bool httpOk = result.status == 0 || (result.status >= 200 && result.status < 300);
    result.ok = _reply->error() == QNetworkReply::NoError && httpOk;
    if (result.ok && _taken != _reportedBytes) {
        reportProgress();
        // A progress handler may have aborted the request.
        if (_done)
            return;
    }
    const qint64 loaded = _taken;
    result.body = std::exchange(_body, {});
    if (!result.ok && httpOk && result.status != 0) {
        // A good status, then the answer broke off: say how far it got, not "200 OK".
        result.error = QStringLiteral("%1 failed: %2 after %3")
                           .arg(where(), _reply->errorString(), transferred(loaded, announcedLength()));
    } else if (!result.ok && result.status != 0) {
        const QString reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.error = QStringLiteral("HTTP %1 %2 from %3").arg(result.status).arg(reason, where());
        // A redirect left here is one the request's policy refused to follow.
        if (const QUrl to = QUrl::fromEncoded(_reply->rawHeader("Location"));
            result.status >= 300 && result.status < 400 && !to.isEmpty())
            result.error += QStringLiteral(": redirect to %1 not followed")
                                .arg(_url.resolved(to).toDisplayString(
                                    QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
    } else if (!result.ok) {
        result.error = QStringLiteral("%1 failed: %2").arg(where(), failure());
    }
    report(result);
}

QString HttpRequest::failure() const
{
    // The connection closed after a POST went out: Qt would send the body again, cannot (it
    // goes once only), and names the outcome "Unknown error".
    if (_reply->error() == QNetworkReply::ContentReSendError)
        return QStringLiteral("the connection closed before an answer came");
    return _reply->errorString();
}

void HttpRequest::report(const Result& result)
{
    if (_done)
        return;
    // Set before any handler runs, so a handler that calls abort() finds the job closed.
    _done = true;
    stopTransfer();
    // Deletion waits for the event loop, so the job is still alive during the dispatch below.
    deleteLater();
    if (_hasGuard && !_guard)
        return;
    (result.ok ? finished : failed).dispatch(result);
}

void HttpRequest::abort()
{
    if (_done)
        return;
    _done = true;
    stopTransfer();
    deleteLater();
}

void HttpRequest::stopTransfer()
{
    Clock::instance().cancel(_timeout);
    _timeout = 0;
    Clock::instance().cancel(_deadline);
    _deadline = 0;
    if (!_reply)
        return;
    disconnect(_reply, nullptr, this, nullptr);
    if (!_reply->isFinished())
        _reply->abort();
}

qint64 HttpRequest::bytesLoaded() const
{
    return _taken + (_reply ? _reply->bytesAvailable() : 0);
}

QString HttpRequest::where() const
{
    return _url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}
