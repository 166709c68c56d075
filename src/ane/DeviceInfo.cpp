#include "ane/DeviceInfo.h"

#include "ane/NativeExtension.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
QString setting(const char* key)
{
    return Settings::instance().value(QLatin1String(key)).trimmed();
}

QString dmiValue(const char* name)
{
    return QString::fromUtf8(
               Storage::readFile(QStringLiteral("/sys/devices/virtual/dmi/id/") + QLatin1String(name),
                                 nullptr, Storage::RECORD_LIMIT))
        .trimmed();
}
} // namespace

QString DeviceInfo::deviceId()
{
    const QString set = setting("device-id");
    if (!set.isEmpty())
        return set;
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        return {};
    // The machine id is the HMAC key and the extension id the message, so the same machine gets
    // the same result each time, and the key cannot be read back from it.
    const QByteArray derived = QMessageAuthenticationCode::hash(NativeExtension::EXTENSION_ID.toUtf8(),
                                                                machineId, QCryptographicHash::Sha256);
    // Half of the 32 digest bytes is kept: 16 bytes, written as 32 hex digits.
    return QString::fromLatin1(derived.left(16).toHex());
}

QString DeviceInfo::deviceModel()
{
    const QString set = setting("device-model");
    if (!set.isEmpty())
        return set;
    const QString model =
        QStringLiteral("%1 %2").arg(dmiValue("sys_vendor"), dmiValue("product_name")).trimmed();
    // With both DMI values empty the joined text is a lone space, which trims to nothing and
    // selects the system's product name.
    return model.isEmpty() ? QSysInfo::prettyProductName() : model;
}

QString DeviceInfo::deviceOS()
{
    const QString set = setting("device-os");
    if (!set.isEmpty())
        return set;
    const QString product = dottedNumbers(QSysInfo::productVersion());
    // A product version that does not start with a digit, such as "unknown", falls back to the
    // kernel version.
    return product.isEmpty() ? dottedNumbers(QSysInfo::kernelVersion()) : product;
}

QString DeviceInfo::dottedNumbers(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\d+(\\.\\d+)*"));
    return leading.match(text).captured(0);
}
