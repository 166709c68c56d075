#include "address/AddressCheckRequest.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/net/HttpRequest.h"

namespace {
constexpr double DEFAULT_DEADLINE_SECONDS = 20;

/// The request settings sent with every request: form field, setting.
const std::pair<const char*, const char*> REQUEST_SETTINGS[] = {
    {"tavroClientToken", "address-client-token"},
    {"clientName", "address-client-name"},
    {"clientID", "address-client-id"},
    {"outletLocationId", "address-outlet-id"},
    {"outletLocationName", "address-outlet-name"},
    {"svc", "address-svc"},
    {"isAddressRawStringOption", "address-raw-string-option"},
};

QString where(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}
} // namespace

const QString AddressCheckRequest::LOG_TAG = QStringLiteral("AddressCheck");

AddressCheckRequest::AddressCheckRequest(bool confirming, const QObject* guard)
    : _confirming(confirming), _guard(guard), _hasGuard(guard)
{
    if (guard)
        connect(guard, &QObject::destroyed, this, &AddressCheckRequest::abort);
}

AddressCheckRequest* AddressCheckRequest::send(const QUrl& service, const QString& rawAddress,
                                               const QString& zipCode, bool confirming, const QObject* guard)
{
    auto* job = new AddressCheckRequest(confirming, guard);
    // Started on the next turn so that handlers added after send() hear every result.
    Clock::instance().callLater(
        0, [job, service, rawAddress, zipCode] { job->start(service, rawAddress, zipCode); }, job);
    return job;
}

void AddressCheckRequest::start(const QUrl& service, const QString& rawAddress, const QString& zipCode)
{
    if (_done)
        return;
    const Settings& settings = Settings::instance();
    if (settings.value(QStringLiteral("address-client-token")).isEmpty())
        return fail(QStringLiteral("no client token is set (address-client-token)"));
    const QString scheme = service.scheme();
    if (!service.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return fail(
            QStringLiteral("the service address \"%1\" is not an http(s) address").arg(where(service)));
    // The client token goes in the body: over plain http anyone on the way reads it.
    if (scheme == QLatin1String("http") && !settings.isOn(QStringLiteral("address-allow-http")))
        return fail(QStringLiteral("the service address \"%1\" is plain http; only https is asked "
                                   "unless address-allow-http is set")
                        .arg(where(service)));

    HttpRequest::Fields fields = {{QStringLiteral("rawAddressString"), rawAddress},
                                  {QStringLiteral("zipCode"), zipCode}};
    for (const auto& [field, key] : REQUEST_SETTINGS)
        fields.append({QLatin1String(field), settings.value(QLatin1String(key))});

    // A redirect elsewhere would hand the token and the address to another host.
    _http = HttpRequest::postForm(service, fields, this, HttpRequest::Redirects::SameOrigin);
    _http->setMaxBodySize(AddressReply::MAX_BYTES);
    double seconds = settings.number(QStringLiteral("address-deadline"), DEFAULT_DEADLINE_SECONDS);
    if (seconds <= 0)
        seconds = DEFAULT_DEADLINE_SECONDS;
    // The idle time-out does not catch a server that drips bytes; the deadline does.
    _http->setDeadline(seconds);
    _http->finished.add(
        [this, service](const HttpRequest::Result& http) {
            Result result;
            result.reply = AddressReply::parse(http.body);
            result.outcome = result.reply.decide(_confirming);
            if (!result.reply.isValid())
                Log::write(LOG_TAG, QStringLiteral("the service at %1 sent an unusable reply: %2")
                                        .arg(where(service), result.reply.error()));
            else if (result.reply.isErrorResponse())
                Log::write(LOG_TAG,
                           QStringLiteral("the service at %1 answered with an ErrorResponse (HTTP %2)")
                               .arg(where(service))
                               .arg(http.status));
            report(result);
        },
        this);
    _http->failed.add([this](const HttpRequest::Result& http) { fail(http.error); }, this);
}

void AddressCheckRequest::fail(const QString& why)
{
    if (_done)
        return;
    Log::write(LOG_TAG, QStringLiteral("address check failed: %1").arg(why));
    report({});
}

void AddressCheckRequest::report(const Result& result)
{
    if (_done)
        return;
    abort();
    if (_hasGuard && !_guard)
        return;
    done.dispatch(result);
}

void AddressCheckRequest::abort()
{
    if (_done)
        return;
    _done = true;
    if (_http)
        _http->abort();
    deleteLater();
}
