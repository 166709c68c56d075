#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class HttpRequest;
class QObject;

/// A one-shot check whether an address can be reached over HTTP: one GET, reachable when
/// the server answers with a 2xx status before the HTTP timeout.
class ReachabilityCheck {
public:
    /// `reason` says why the address was not reachable; empty when it was.
    using Callback = std::function<void(bool reachable, const QString& reason)>;

    /// Starts the check. `done` runs once, after this call has returned, unless the guard
    /// is gone first. Returns the request, which may be aborted (then nothing is reported).
    static QPointer<HttpRequest> start(const QUrl& address, Callback done, const QObject* guard = nullptr);
};
