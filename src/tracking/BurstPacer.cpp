#include "tracking/BurstPacer.h"

#include "platform/Storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

const QString BurstPacer::FILE_NAME = QStringLiteral("tracking_pacing.json");

namespace {
const QString BURST = QStringLiteral("burst");
const QString LOST_IN_A_ROW = QStringLiteral("lostInARow");
const QString LOST_SENDS = QStringLiteral("lostSends");
const QString IN_FLIGHT = QStringLiteral("inFlight");
/// More doublings than this exceed any wait up to MAX_BACKOFF from a second's interval.
constexpr int MAX_DOUBLINGS = 24;
} // namespace

BurstPacer::BurstPacer(QString path, int fullBurst, double interval)
    : _path(std::move(path)), _fullBurst(std::max(1, fullBurst)), _interval(interval), _burstLimit(_fullBurst)
{
}

QString BurstPacer::load()
{
    if (!Storage::exists(_path))
        return {};
    QString error;
    const QByteArray data = Storage::readFile(_path, &error);
    const QJsonObject state = QJsonDocument::fromJson(data).object();
    if (data.isNull() || state.isEmpty()) {
        save();
        return QStringLiteral("the pacing of the last run could not be read (%1); starting afresh")
            .arg(data.isNull() ? error : QStringLiteral("not a JSON object"));
    }
    _burstLimit = std::clamp(state.value(BURST).toInt(_fullBurst), 1, _fullBurst);
    _lostInARow = std::clamp(state.value(LOST_IN_A_ROW).toInt(), 0, MAX_DOUBLINGS);
    const QJsonObject lostSends = state.value(LOST_SENDS).toObject();
    for (auto it = lostSends.begin(); it != lostSends.end(); ++it)
        _lostSends.insert(it.key(), std::clamp(it.value().toInt(), 0, MAX_LOST_SENDS));
    for (const QJsonValue& id : state.value(IN_FLIGHT).toArray())
        _inFlight.append(id.toString());
    if (!_inFlight.isEmpty()) {
        const qsizetype tags = _inFlight.size();
        lost();
        return QStringLiteral("a burst of %1 tags was under way when the last run ended: counted as lost; "
                              "%2 lost in a row, the next burst carries at most %3 tags")
            .arg(tags)
            .arg(_lostInARow)
            .arg(_burstLimit);
    }
    if (_lostInARow == 0)
        return {};
    return QStringLiteral(
               "in an outage since the last run: %1 lost in a row, the next burst carries at most %2 tags")
        .arg(_lostInARow)
        .arg(_burstLimit);
}

double BurstPacer::nextWait() const
{
    if (_lostInARow == 0)
        return _interval;
    const double backoff = std::min(MAX_BACKOFF, _interval * std::pow(2.0, _lostInARow));
    // Equal jitter: at least half the back-off, so the waits still grow.
    const double wait = backoff / 2 + QRandomGenerator::global()->bounded(backoff / 2);
    return std::max(_interval, wait);
}

void BurstPacer::sending(const QStringList& ids)
{
    _inFlight = ids;
    save();
}

void BurstPacer::lost()
{
    for (const QString& id : std::as_const(_inFlight))
        ++_lostSends[id];
    _inFlight.clear();
    _lostInARow = std::min(_lostInARow + 1, MAX_DOUBLINGS);
    _burstLimit = std::max(1, _burstLimit / 2);
    save();
}

void BurstPacer::acknowledged()
{
    _inFlight.clear();
    _lostSends.clear();
    _lostInARow = 0;
    _burstLimit = std::min(_fullBurst, _burstLimit * GROWTH);
    save();
}

void BurstPacer::releaseHolds()
{
    _lostSends.clear();
    save();
}

void BurstPacer::save()
{
    QJsonObject lostSends;
    for (auto it = _lostSends.cbegin(); it != _lostSends.cend(); ++it)
        lostSends.insert(it.key(), it.value());
    const QJsonObject state{{BURST, _burstLimit},
                            {LOST_IN_A_ROW, _lostInARow},
                            {LOST_SENDS, lostSends},
                            {IN_FLIGHT, QJsonArray::fromStringList(_inFlight)}};
    _writeError.clear();
    Storage::writeFile(_path, QJsonDocument(state).toJson(QJsonDocument::Compact), &_writeError);
}
