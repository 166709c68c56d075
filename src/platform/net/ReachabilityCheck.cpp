/*
 * Reduces an HttpRequest to a yes-or-no callback. The request dispatches either `finished` or
 * `failed`, so only one of the two handlers runs.
 */
#include "platform/net/ReachabilityCheck.h"

#include "platform/net/HttpRequest.h"

QPointer<HttpRequest> ReachabilityCheck::start(const QUrl& address, Callback done, const QObject* guard)
{
    auto* request = HttpRequest::get(address, guard);
    request->finished.add([done](const HttpRequest::Result&) { done(true, QString()); });
    request->failed.add([done](const HttpRequest::Result& result) { done(false, result.error); });
    return request;
}
