#pragma once

#include "ane/NativeBackend.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

/// A scripted native side for tests: answers the version check with prepared statuses,
/// posts statuses on demand, and records every call and log line. Statuses are posted
/// on the event loop like the real ones; deliver them with deliverStatuses().
class StandInBackend : public QObject, public NativeBackend {
    Q_OBJECT
public:
    using Status = QPair<QString, QString>;

    /// Installs a new stand-in as the bridge's backend and returns it.
    static StandInBackend* install();
    /// Delivers the statuses posted so far (of any backend) and those they lead to.
    static void deliverStatuses();

    bool isSupported() const override { return true; }
    QVariant call(const QString& function, const QVariantList& arguments = {}) override;
    void post(const QString& code, const QString& text);

    /// The answers of the next checkVersion calls, in order; a call without one posts nothing.
    QList<Status> versionAnswers;
    QString deviceId;
    QString deviceModel;
    QString deviceOS;
    int localAssetVersion = 0;

    /// "tag: message" per logcat call.
    QStringList logLines;
    QList<QPair<QString, QVariantList>> calls;
    QStringList callNames() const;
};
