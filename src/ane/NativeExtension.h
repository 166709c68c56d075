#pragma once

#include <QObject>
#include <QString>

/// The one gateway to the device's native extension. Every display component holds it
/// for logging.
class NativeExtension : public QObject {
    Q_OBJECT
public:
    static NativeExtension* getInstance();

    /// One line to the device log: "tag: message".
    void log(const QString& tag, const QString& msg);

private:
    NativeExtension() = default;
};
