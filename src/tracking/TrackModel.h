#pragma once

#include "tracking/TrackNameTable.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

/// The tracking configuration of the content package (the "tracking" object of
/// "tracking_config.json"): the analytics accounts, the four name tables that screens look
/// keys up in, and the queue's test mode, send interval, size limit and burst size.
class TrackModel : public QObject {
    Q_OBJECT
public:
    /// The tracking configuration of the current app context; asserts that one is current.
    static TrackModel* getInstance();

    /// Reads every key of the "tracking" object. Returns an empty text when the
    /// configuration can be used, otherwise what is wrong with it (the fields then keep
    /// what could be read).
    QString setConfigObj(const QJsonObject& tracking);
    QJsonObject configObj() const { return _configObj; }

    /// "DEV" selects the development account, anything else the live one.
    QString accountMode;
    QString liveAccount;
    QString devAccount;
    /// The account chosen by accountMode.
    QString account;

    TrackNameTable pageNames;
    TrackNameTable eventCategories;
    TrackNameTable eventActions;
    TrackNameTable eventLabels;

    /// The sound range of a number of the configuration; a value outside it is brought to
    /// the nearest bound with a log line.
    struct Range {
        qint64 minimum;
        qint64 maximum;
    };
    static constexpr Range TEST_TAGS{0, 1000};
    static constexpr Range SEND_DELAY{1, 24 * 3600};
    static constexpr Range FILE_SIZE{4 * 1024, 16 * 1024 * 1024};
    /// At least one tag of each kind per burst; at most what the client's bucket holds.
    static constexpr Range BURST{2, 1000};

    /// What setConfigObj would find wrong with `tracking`, without changing this model.
    static QString check(const QJsonObject& tracking);

    bool run_test = false;
    int numOfTestTags = 0;
    /// Seconds between two sends.
    int send_delay = 0;
    /// Size limit of the queue file in bytes.
    qint64 max_file_size_allowed = 0;
    /// Tags per burst, half of them events and half page views.
    int max_tags_per_burst = 0;

private:
    friend class AppContext;
    TrackModel() = default;
    static inline TrackModel* s_current = nullptr;
    QJsonObject _configObj;
};
