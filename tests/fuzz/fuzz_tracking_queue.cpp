// The offline tracking queue left by an earlier run: loaded, then used as a sending burst
// does (the oldest tags read, sent ones removed, a new tag appended).
#include "FuzzSupport.h"

#include "platform/Storage.h"
#include "tracking/TrackingQueue.h"

#include <QDir>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    const QString file = QDir(FuzzSupport::scratchDir()).filePath(QStringLiteral("tracking.json"));
    if (!Storage::writeFile(file, FuzzSupport::bytes(data, size)))
        return 0;
    TrackingQueue queue(file);
    queue.load();
    using Kind = TrackingQueue::Kind;
    const int events = queue.first(Kind::Event, 5).size();
    const int pageViews = queue.first(Kind::PageView, 5).size();
    queue.removeFirst(events, pageViews);
    queue.append(Kind::Event, QJsonObject{{QStringLiteral("e_c"), QStringLiteral("fuzz")}});
    TrackingQueue again(file);
    if (again.load() != TrackingQueue::LoadOutcome::Loaded ||
        again.count(Kind::Event) != queue.count(Kind::Event))
        __builtin_trap(); // what was saved must read back as it was
    return 0;
}
