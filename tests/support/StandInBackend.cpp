#include "support/StandInBackend.h"

#include "ane/NativeExtension.h"

#include <QCoreApplication>

StandInBackend* StandInBackend::install()
{
    auto backend = std::make_unique<StandInBackend>();
    // Ownership moves to the extension, so the returned pointer is valid only while the backend is
    // kept there.
    StandInBackend* raw = backend.get();
    NativeExtension::getInstance()->setBackend(std::move(backend));
    return raw;
}

void StandInBackend::deliverStatuses()
{
    // A status handler may call the bridge and so post the next status; a few rounds
    // deliver such chains.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents();
}

QVariant StandInBackend::call(const QString& function, const QVariantList& arguments)
{
    calls.append({function, arguments});
    if (function == QLatin1String("logcat"))
        logLines.append(arguments.value(0).toString() + QStringLiteral(": ") + arguments.value(1).toString());
    else if (function == QLatin1String("getDeviceId"))
        return deviceId;
    else if (function == QLatin1String("getDeviceModel"))
        return deviceModel;
    else if (function == QLatin1String("getDeviceOS"))
        return deviceOS;
    else if (function == QLatin1String("getLocalAssetVersion"))
        return localAssetVersion;
    else if (function == QLatin1String("checkVersion") && !versionAnswers.isEmpty()) {
        const Status answer = versionAnswers.takeFirst();
        post(answer.first, answer.second);
    }
    return {};
}

void StandInBackend::post(const QString& code, const QString& text)
{
    // Queued, so listeners run after call() has returned, and are dropped if this object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, code, text] { status.dispatch(code, text); }, Qt::QueuedConnection);
}

QStringList StandInBackend::callNames() const
{
    QStringList names;
    for (const auto& c : calls)
        names.append(c.first);
    return names;
}
