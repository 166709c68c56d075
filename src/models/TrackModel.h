#pragma once

#include "models/TrackNameTable.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

/// The tracking configuration of the content package (the "tracking" object of
/// "tracking_config.json"): the analytics accounts, the four name tables that screens look
/// keys up in, and the queue's test mode, send interval, size limit and burst size.
class TrackModel : public QObject {
    Q_OBJECT
public:
    /// The tracking configuration of the current app context.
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
