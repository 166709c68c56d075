#include "ane/NativeExtension.h"

#include "ane/DesktopBackend.h"
#include "platform/Log.h"

namespace {
const QString TAG = QStringLiteral("NativeExtension");
}

NativeExtension* NativeExtension::getInstance()
{
    // Only the current AppContext answers: a caller without one is a fault of its set-up.
    Q_ASSERT_X(s_current, "NativeExtension::getInstance", "no AppContext is current");
    return s_current;
}

NativeExtension::NativeExtension()
{
    setBackend(std::make_unique<DesktopBackend>());
    // Lines of every layer go where the current bridge's own lines go; with no context
    // current (before the first, after the last), to standard error.
    Log::setWriter([](const QString& tag, const QString& message) {
        if (s_current)
            s_current->log(tag, message);
        else
            Log::writeToStandardError(tag, message);
    });
}

NativeExtension::~NativeExtension()
{
    // A context's bridge goes while it is current, and the log then follows the context
    // that becomes current (standard error when none does).
    if (s_current != this)
        Log::setWriter({});
}

// The subscription belongs to the new backend's own signal, so it has to be made again for each
// backend. Null is accepted and leaves the extension unsupported.
void NativeExtension::setBackend(std::unique_ptr<NativeBackend> backend)
{
    _backend = std::move(backend);
    if (_backend)
        _backend->status.add([this](const QString& code, const QString& text) { onStatus(code, text); });
}

bool NativeExtension::isSupported() const
{
    return _backend && _backend->isSupported();
}

void NativeExtension::log(const QString& tag, const QString& msg)
{
    if (isSupported()) {
        _backend->call(QStringLiteral("logcat"), {tag, msg});
        return;
    }
    // Without the extension the line still goes somewhere a developer looks.
    Log::writeToStandardError(tag, msg);
}

QString NativeExtension::lastCheckProblem() const
{
    return isSupported() ? _backend->lastCheckProblem() : QString();
}

// Functions without a result return an invalid QVariant, which converts to an empty string just
// like the unsupported case.
QString NativeExtension::callText(const QString& function, const QVariantList& arguments)
{
    return isSupported() ? _backend->call(function, arguments).toString() : QString();
}

QString NativeExtension::getDeviceId()
{
    return callText(QStringLiteral("getDeviceId"));
}

QString NativeExtension::getDeviceModel()
{
    return callText(QStringLiteral("getDeviceModel"));
}

QString NativeExtension::getDeviceOS()
{
    return callText(QStringLiteral("getDeviceOS"));
}

int NativeExtension::getLocalAssetVersion()
{
    return isSupported() ? _backend->call(QStringLiteral("getLocalAssetVersion")).toInt() : 0;
}

void NativeExtension::startShutDownService()
{
    if (isSupported())
        _backend->call(QStringLiteral("startShutDownService"));
}

void NativeExtension::checkVersion()
{
    if (isSupported())
        _backend->call(QStringLiteral("checkVersion"));
}

void NativeExtension::saveJson(const QString& fileName, const QString& json)
{
    if (isSupported())
        _backend->call(QStringLiteral("saveJson"), {fileName, json});
}

void NativeExtension::onStatus(const QString& code, const QString& text)
{
    // One row per known status code: the event type, the signal to dispatch, the event field that
    // receives the text and the prefix for the log. The two member pointers let one loop serve
    // statuses that differ only in their targets.
    struct Route {
        QLatin1String code;
        const QString& type;
        Signal<const NativeExtensionEvent&> NativeExtension::*signal;
        QString NativeExtensionEvent::*field;
        QLatin1String logPrefix;
    };
    // A new status needs a row here; a code without one runs through the loop and is dropped
    // silently.
    static const Route routes[] = {
        {QLatin1String("DOWNLOAD"), NativeExtensionEvent::DOWNLOAD, &NativeExtension::downloadSig,
         &NativeExtensionEvent::path, QLatin1String("download: ")},
        {QLatin1String("LOAD_WITHOUT_DOWNLOAD"), NativeExtensionEvent::LOAD_WITHOUT_DOWNLOAD,
         &NativeExtension::loadWithoutDownloadSig, &NativeExtensionEvent::info,
         QLatin1String("LOAD_WITHOUT_DOWNLOAD: ")},
        {QLatin1String("VERSION_SAVE_SUCCESS"), NativeExtensionEvent::VERSION_SAVE_SUCCESS,
         &NativeExtension::versionSaveSuccessSig, &NativeExtensionEvent::savedVersion,
         QLatin1String("savedVersion: ")},
        {QLatin1String("ERROR"), NativeExtensionEvent::ERROR, &NativeExtension::errorSig,
         &NativeExtensionEvent::errorMsg, QLatin1String()},
    };
    for (const Route& route : routes) {
        if (code != route.code)
            continue;
        // The ERROR row has an empty prefix, so error texts are not logged at this point.
        if (!route.logPrefix.isEmpty())
            log(TAG, route.logPrefix + text);
        // The event lives on the stack and is passed by reference, so a listener that needs it
        // after the dispatch must copy it.
        NativeExtensionEvent event(route.type);
        event.*route.field = text;
        (this->*route.signal).dispatch(event);
        return;
    }
}
