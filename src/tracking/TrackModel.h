#pragma once

#include "records/Range.h"
#include "tracking/TrackNameTable.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

template <class Record> class ConfigFields;

/// The tracking configuration of the content package (the "tracking" object of
/// "tracking_config.json"): the analytics accounts, the four name tables that screens look
/// keys up in, and the queue's test mode, send interval, size limit and burst size. Read by a
/// table of fields (records/ConfigFields.h) by the document's value rules, with what makes
/// the configuration unusable collected as problems.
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

    /// The sound ranges of the configuration's whole numbers: a value outside is brought to
    /// the nearest bound with a log line; a missing one or one with a fraction is a problem
    /// (and reads as the minimum).
    static constexpr Range TEST_TAGS{0, 1000, 0};
    static constexpr Range SEND_DELAY{1, 24 * 3600, 1};
    static constexpr Range FILE_SIZE{4 * 1024, 16 * 1024 * 1024, 4 * 1024};
    /// At least one tag of each kind per burst; at most what the client's bucket holds.
    static constexpr Range BURST{2, 1000, 2};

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
    static const ConfigFields<TrackModel>& fields();
    /// The whole number at `key` within `range`.
    static qint64 wholeNumber(const QJsonObject& tracking, const QString& key, const Range& range,
                              QStringList& problems);

    static inline TrackModel* s_current = nullptr;
    QJsonObject _configObj;
    /// What makes the configuration unusable, while it is read.
    QStringList _problems;
};
