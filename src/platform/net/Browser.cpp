#include "platform/net/Browser.h"

#include <QDesktopServices>

bool Browser::openUrl(const QUrl& url, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!canOpen(url))
        return fail(QStringLiteral("Not opening \"%1\": only http and https addresses are opened.")
                        .arg(url.toDisplayString()));
    if (!QDesktopServices::openUrl(url))
        return fail(QStringLiteral("The browser could not open %1.").arg(url.toDisplayString()));
    return true;
}

bool Browser::canOpen(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
