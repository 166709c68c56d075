#include "platform/analytics/AnalyticsClient.h"

#include "platform/Clock.h"
#include "platform/net/HttpRequest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
/// Matomo accepts a custom time without the auth token only within the last day; the
/// margin keeps a hit that travels for a while on the right side of that limit.
constexpr qint64 UNAUTHENTICATED_TIME_WINDOW = 23 * 3600;
// Matomo expects a visitor id of exactly 16 hexadecimal digits.
constexpr int VISITOR_ID_LENGTH = 16;
const QString DEVICE_ID_VARIABLE = QStringLiteral("deviceId");
} // namespace

const QString AnalyticsClient::PAGE_URL_BASE = QStringLiteral("http://cirra-tablet/");
const QString AnalyticsClient::NOT_SET = QStringLiteral("(not set)");

// The bucket starts full. Its size is read from _config, which is declared before _tokens and so
// is already set, while the parameter has been moved from.
AnalyticsClient::AnalyticsClient(Config config, QObject* parent)
    : QObject(parent), _config(std::move(config)), _tokens(_config.hitBucketCapacity),
      _refilledAt(Clock::instance().now())
{
    setDeviceId(QString());
}

void AnalyticsClient::setDeviceId(const QString& deviceId)
{
    _deviceId = deviceId;
    // The same device id gives the same visitor id, so a device remains one visitor across
    // restarts.
    _visitorId = QString::fromLatin1(QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Sha1)
                                         .toHex()
                                         .left(VISITOR_ID_LENGTH));
}

void AnalyticsClient::refill()
{
    const double now = Clock::instance().now();
    // With rate 10 and capacity 1000, 990 tokens become 995 after half a second; after 5 seconds
    // the sum of 1040 is cut to 1000.
    _tokens =
        std::min<double>(_config.hitBucketCapacity, _tokens + (now - _refilledAt) * _config.hitTokenRate);
    _refilledAt = now;
}

int AnalyticsClient::hitsAvailable()
{
    refill();
    return _tokens >= 1 ? _config.hitBucketCapacity : 0;
}

QString AnalyticsClient::hitQuery(const Hit& hit, qint64 sentAt, std::optional<qint64>& lastHitTime) const
{
    HttpRequest::Fields fields = {
        {QStringLiteral("idsite"), _config.siteId},
        {QStringLiteral("rec"), QStringLiteral("1")},
        {QStringLiteral("apiv"), QStringLiteral("1")},
        {QStringLiteral("send_image"), QStringLiteral("0")},
        {QStringLiteral("_id"), _visitorId},
        {QStringLiteral("_cvar"),
         QString::fromUtf8(
             QJsonDocument(QJsonObject{{QStringLiteral("1"), QJsonArray{DEVICE_ID_VARIABLE, _deviceId}}})
                 .toJson(QJsonDocument::Compact))},
    };
    if (hit.kind == Hit::Kind::PageView) {
        if (!hit.pageName.isNull())
            fields.append({QStringLiteral("action_name"), hit.pageName});
        fields.append({QStringLiteral("url"),
                       PAGE_URL_BASE + QString::fromLatin1(QUrl::toPercentEncoding(hit.pageName))});
    } else {
        fields.append({QStringLiteral("url"), PAGE_URL_BASE});
        fields.append({QStringLiteral("e_c"), hit.category.isEmpty() ? NOT_SET : hit.category});
        fields.append({QStringLiteral("e_a"), hit.action.isEmpty() ? NOT_SET : hit.action});
        if (!hit.label.isNull())
            fields.append({QStringLiteral("e_n"), hit.label});
        fields.append({QStringLiteral("e_v"), QString::number(hit.value)});
    }
    if (!hit.id.isEmpty())
        fields.append({QStringLiteral("tag_id"), hit.id});
    const qint64 at = hit.time.value_or(sentAt);
    // Differences are taken as doubles: a time however far off cannot overflow them.
    const bool timeAccepted =
        !_config.token.isEmpty() || double(sentAt) - double(at) < double(UNAUTHENTICATED_TIME_WINDOW);
    if (hit.time && timeAccepted)
        fields.append({QStringLiteral("cdt"), QString::number(at)});
    if (!lastHitTime || double(at) - double(*lastHitTime) > _config.visitTimeout)
        fields.append({QStringLiteral("new_visit"), QStringLiteral("1")});
    lastHitTime = std::max(at, lastHitTime.value_or(at));
    return QLatin1Char('?') + QString::fromLatin1(HttpRequest::formEncode(fields));
}

QByteArray AnalyticsClient::bulkBody(const QList<Hit>& hits, std::optional<qint64>& lastHitTime)
{
    const qint64 sentAt = QDateTime::currentSecsSinceEpoch();
    QJsonArray requests;
    for (const Hit& hit : hits) {
        const QString query = hitQuery(hit, sentAt, lastHitTime);
        if (_config.debug)
            log.dispatch(QStringLiteral("hit %1").arg(query));
        requests.append(query);
    }
    QJsonObject body{{QStringLiteral("requests"), requests}};
    if (!_config.token.isEmpty())
        body.insert(QStringLiteral("token_auth"), _config.token);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void AnalyticsClient::send(const QList<Hit>& hits, Done done)
{
    Q_ASSERT(hits.size() <= hitsAvailable());
    _tokens -= 1;
    // Visits are counted from the hits the server has taken; a refused burst is sent again
    // later and must start its visits the same way.
    std::optional<qint64> lastHitTime = _lastHitTime;
    auto* request = HttpRequest::post(_config.endpoint, bulkBody(hits, lastHitTime),
                                      QByteArrayLiteral("application/json"), this);
    const int sent = static_cast<int>(hits.size());
    request->finished.add([this, done, lastHitTime, sent](const HttpRequest::Result& result) {
        _lastHitTime = lastHitTime;
        reportResponse(result.body, sent);
        done(true, QString());
    });
    request->failed.add([done](const HttpRequest::Result& result) { done(false, result.error); });
}

void AnalyticsClient::reportResponse(const QByteArray& body, int sent)
{
    // A body that is not a JSON object reads as an empty one, so nothing is logged.
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    const int invalid = reply.value(QStringLiteral("invalid")).toInt();
    if (invalid > 0)
        log.dispatch(QStringLiteral("the server refused %1 of %2 hits as invalid").arg(invalid).arg(sent));
}
