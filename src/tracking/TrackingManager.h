#pragma once

#include <QString>

#include <memory>
#include <optional>

class QObject;

/// Usage tracking: every page view and event is appended at once to the queue file
/// "tracking.json" in the private folder, and a timer sends the queue in bounded bursts
/// to the analytics server whenever a reachability check finds the network up.
///
/// Delivery is acknowledged: a burst's tags leave the queue only when the server has
/// accepted the bulk request; after any failure they stay and go with a later burst,
/// paced by BurstPacer (a longer wait and a smaller burst after each lost answer).
/// The timer is stopped while a check and its burst are under way and started again when
/// they have reported, so its interval runs from the end of the previous send.
class TrackingManager {
public:
    static const QString CONFIG_FILE;
    static const QString QUEUE_FILE;
    static const QString LOG_TAG;

    /// Start-up's entry point: reads the tracking configuration at `configPath` (a local
    /// file, "tracking_config.json" of the content folder) into TrackModel, then calls init
    /// with its account and setVar with the device id. Returns an empty text on success,
    /// otherwise a message for the error screen (tracking is then not started).
    static QString initFromFile(QObject* display, const QString& configPath, const QString& deviceId);
    /// Reads the text of the tracking configuration (from `configPath`, named in the
    /// messages) into TrackModel. Returns an empty text when it can be used, otherwise why not.
    static QString readConfig(const QByteArray& data, const QString& configPath);

    /// Starts tracking once TrackModel is set: loads the queue (making it when missing),
    /// adds the test tags in test mode and starts the send timer. `display` owns the
    /// timer and the network traffic; when it is gone nothing more is sent. Calling it
    /// again starts afresh.
    static void init(QObject* display, const QString& account, bool debug);
    /// Sets the analytics client's one custom variable, the device id.
    static void setVar(const QString& text);

    /// Queues an event. Null texts are stored as null; a value not given as null.
    static void trackEvent(const QString& category, const QString& action, const QString& label = QString(),
                           std::optional<double> value = std::nullopt);
    /// Queues a page view.
    static void trackPageview(const QString& pageURL);

    static QString queuePath();
    /// Waits for the queue's write under way and writes what is not written yet: the file
    /// then holds every tag made (tags are written off the main thread).
    static void flush();

    /// What tracking holds while it runs (queue, send timer, client). The current
    /// AppContext owns one; init() fills it.
    struct State;
    struct StateDeleter {
        void operator()(State* state) const;
    };
    using StatePtr = std::unique_ptr<State, StateDeleter>;
    /// The state of the current app context.
    static State* current();

private:
    friend class AppContext;
    static StatePtr makeState();
    static inline State* s_current = nullptr;
};
