#pragma once

#include "address/AddressReply.h"
#include "platform/Signal.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class HttpRequest;

/// One request to the address-validation service as a job: POSTs the address with the
/// deployment's request settings (form fields) and reports the decided reply exactly once
/// through `done`, never from inside `send`, then frees itself.
///
/// - The typed address travels only in the form body; log lines name the service's
///   address without its query, never the fields or the client token.
/// - A missing client token, a plain http address without the "address-allow-http"
///   setting, a transport failure, an HTTP error, a redirect to another scheme, host or
///   port, a reply larger than AddressReply::MAX_BYTES, an unreadable reply, an
///   ErrorResponse and a reply that does not arrive whole within the "address-deadline"
///   setting all report LostConnection with a log line naming the service's address.
/// - A request made with a guard reports nothing once the guard is gone, and abort() stops
///   it without a report: a late reply changes nothing.
class AddressCheckRequest : public QObject {
    Q_OBJECT
public:
    static const QString LOG_TAG;

    struct Result {
        AddressReply::Outcome outcome = AddressReply::Outcome::LostConnection;
        AddressReply reply;
    };

    /// `confirming` marks the second request, for a candidate the shopper chose.
    static AddressCheckRequest* send(const QUrl& service, const QString& rawAddress, const QString& zipCode,
                                     bool confirming, const QObject* guard = nullptr);
    void abort();

    Signal<const Result&> done;

private:
    AddressCheckRequest(bool confirming, const QObject* guard);
    void start(const QUrl& service, const QString& rawAddress, const QString& zipCode);
    void fail(const QString& why);
    void report(const Result& result);

    bool _confirming = false;
    QPointer<const QObject> _guard;
    bool _hasGuard = false;
    bool _done = false;
    QPointer<HttpRequest> _http;
};
