#pragma once

#include "ane/NativeExtensionEvent.h"
#include "platform/Signal.h"

#include <QObject>
#include <QString>

#include <memory>

class NativeBackend;

/// The one gateway to the device's native extension (id "com.tavro.cirra.ane"). Every
/// display component holds it for logging.
///
/// Calls return at once. Statuses of the native side arrive later, on the event loop, as
/// NativeExtensionEvent through the four signals below; other status codes are ignored.
/// Every call but log() needs isSupported(); without the extension they return empty
/// values and do nothing.
class NativeExtension : public QObject {
    Q_OBJECT
public:
    static inline const QString EXTENSION_ID = QStringLiteral("com.tavro.cirra.ane");

    /// The bridge of the current app context; asserts that one is current.
    static NativeExtension* getInstance();
    ~NativeExtension() override;

    /// One line to the device log: "tag: message".
    void log(const QString& tag, const QString& msg);
    QString getDeviceId();
    QString getDeviceModel();
    /// The OS version as dotted numbers.
    QString getDeviceOS();
    int getLocalAssetVersion();
    void startShutDownService();
    /// Answered later by exactly one of DOWNLOAD, LOAD_WITHOUT_DOWNLOAD or ERROR.
    void checkVersion();
    /// Stores `json` under `fileName`; VERSION_SAVE_SUCCESS follows with its "version".
    void saveJson(const QString& fileName, const QString& json);
    bool isSupported() const;
    /// Why the last version check could not learn the latest content; empty when it could
    /// (a LOAD_WITHOUT_DOWNLOAD may stand for "up to date" or for "could not ask").
    QString lastCheckProblem() const;

    Signal<const NativeExtensionEvent&> downloadSig;
    Signal<const NativeExtensionEvent&> loadWithoutDownloadSig;
    Signal<const NativeExtensionEvent&> versionSaveSuccessSig;
    Signal<const NativeExtensionEvent&> errorSig;

    /// Replaces the native side (the desktop backend is the default); tests install stand-ins.
    void setBackend(std::unique_ptr<NativeBackend> backend);
    NativeBackend* backend() const { return _backend.get(); }

private:
    friend class AppContext;
    NativeExtension();
    static inline NativeExtension* s_current = nullptr;
    QString callText(const QString& function, const QVariantList& arguments = {});
    void onStatus(const QString& code, const QString& text);

    std::unique_ptr<NativeBackend> _backend;
};
