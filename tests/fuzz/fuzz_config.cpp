// The configuration document: read from its file as at start-up, then every reader of its
// global settings and sections. A section reader added to ConfigModel::setConfigObj is
// fuzzed from then on; add its keys to dict/config.dict and a document using them to the corpus.
#include "AppFonts.h"
#include "support/ProcessEnvironment.h"

#include "platform/Clock.h"
#include "platform/Storage.h"
#include "records/ConfigNode.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/config/ConfigModel.h"
#include "utils/JsonFileUtil.h"

#include <QDir>

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bundles reader makes labels, which measure their text.
    startWithAppFonts();
    ensureProcessEnvironment();
    const QString file = QDir(FuzzSupport::scratchDir()).filePath(QStringLiteral("document.json"));
    if (!Storage::writeFile(file, FuzzSupport::bytes(data, size)))
        return 0;
    QString fault;
    const std::optional<QJsonObject> document = JsonFileUtil::readObject(file, &fault);
    if (!document)
        return 0;
    ConfigModel model(QStringLiteral("file:///content/"), ConfigSections::all());
    if (!model.setConfigObj(*document, &fault)) {
        Q_ASSERT(!fault.isEmpty());
        return 0;
    }
    // What start-up reads straight from the document once it is accepted.
    const ConfigNode root(model.configObj(), model.assetsPath());
    root.object(QStringLiteral("global")).boolean(QStringLiteral("hide_mouse"));
    // The home screen counts the stuck-video check in frames: the reader keeps it countable.
    if (const qint64 frames = qint64(model.getGlobalModel()->secondsToCheckIfVideoStuck) * Clock::FRAME_RATE;
        frames < 0 || frames > std::numeric_limits<int>::max())
        __builtin_trap();
    return 0;
}
