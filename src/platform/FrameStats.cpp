#include "platform/FrameStats.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

FrameStats& FrameStats::instance()
{
    static FrameStats stats;
    return stats;
}

void FrameStats::enable(const QString& file)
{
    _file = file;
    _timer.start();
    _depth = 0;
    _frameNs = 0;
    _started = false;
    _frames.clear();
    _marks.clear();
}

void FrameStats::beginWork()
{
    if (_depth++ == 0)
        _workStart = _timer.nsecsElapsed();
}

void FrameStats::endWork()
{
    // Ignores an end without a begin, which would make the depth negative.
    if (_depth == 0)
        return;
    if (--_depth == 0)
        _frameNs += _timer.nsecsElapsed() - _workStart;
}

void FrameStats::nextFrame()
{
    if (!enabled())
        return;
    // Called inside work (the clock's step runs in a timer event, which counts as work):
    // the work so far belongs to the frame that closes, the rest to the new one.
    if (_depth > 0) {
        const qint64 now = _timer.nsecsElapsed();
        _frameNs += now - _workStart;
        _workStart = now;
    }
    if (_started)
        _frames.push_back(double(_frameNs) / 1e6);
    _started = true;
    _frameNs = 0;
}

void FrameStats::mark(const QString& name)
{
    if (enabled())
        _marks.push_back({name, QDateTime::currentMSecsSinceEpoch(), _frames.size()});
}

bool FrameStats::write() const
{
    if (!enabled())
        return true;
    QDir().mkpath(QFileInfo(_file).absolutePath());
    QSaveFile out(_file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cirra-tablet: could not write the frame stats " << _file << ": "
                            << out.errorString() << "\n";
        return false;
    }
    QTextStream stream(&out);
    for (const Mark& m : _marks)
        stream << "# mark " << m.name << ' ' << m.epochMs << ' ' << m.frames << '\n';
    for (double ms : _frames)
        stream << QString::number(ms, 'f', 3) << '\n';
    stream.flush();
    return out.commit();
}
