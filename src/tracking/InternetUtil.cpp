#include "tracking/InternetUtil.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/ReachabilityCheck.h"

#include <QPointer>

bool InternetUtil::INTERNET_AVAILABLE = false;

namespace {
struct Pending {
    QPointer<HttpRequest> request;
    InternetUtil::Callback callback;
    QPointer<const QObject> guard;
    bool hasGuard = false;
};

Pending& pending()
{
    static Pending p;
    return p;
}

void report(bool available, const QString& reason)
{
    InternetUtil::INTERNET_AVAILABLE = available;
    Log::write(QStringLiteral("InternetUtil"),
               available ? QStringLiteral("internet available")
                         : QStringLiteral("the network counts as down: %1").arg(reason));
    Pending done = std::exchange(pending(), Pending());
    if (done.callback && (!done.hasGuard || done.guard))
        done.callback(available);
}
} // namespace

void InternetUtil::checkInternetConnection(Callback callback, const QObject* guard)
{
    Pending& p = pending();
    p.callback = std::move(callback);
    p.guard = guard;
    p.hasGuard = guard != nullptr;
    if (p.request)
        return;
    const QUrl url = probeUrl();
    if (url.isEmpty()) {
        // Nothing was asked: say so, instead of the failure of a request to no address.
        p.request = ReachabilityCheck::start(url, [](bool, const QString&) {
            report(false, QStringLiteral("no address to check is set (--probe-url, --analytics-url)"));
        });
        return;
    }
    p.request = ReachabilityCheck::start(url, report);
}

QUrl InternetUtil::probeUrl()
{
    const Settings& settings = Settings::instance();
    const QString probe = settings.value(QStringLiteral("probe-url"));
    return QUrl(probe.isEmpty() ? settings.value(QStringLiteral("analytics-url")) : probe);
}
