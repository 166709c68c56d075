#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

/// The one-shot reachability check behind the about screen's "Internet: " row: one HTTP
/// request to the probe address (the setting "probe-url") within the HTTP timeout.
class InternetUtil {
public:
    using Callback = std::function<void(bool available)>;

    /// The result of the last check that reported.
    static bool INTERNET_AVAILABLE;

    /// Starts a check; when it reports, INTERNET_AVAILABLE is set and the callback runs
    /// once (not when its guard is gone by then). A call while a check is under way starts
    /// no second request: its callback replaces the pending one.
    static void checkInternetConnection(Callback callback, const QObject* guard = nullptr);

    /// The probe address: the setting "probe-url", else the analytics address; empty
    /// when neither is set (the network then counts as down and nothing is sent).
    static QUrl probeUrl();
};
