#pragma once

#include <QString>
#include <QUrl>

/// Opens web pages in the device's browser.
class Browser {
public:
    /// Opens an http or https address; any other scheme is refused, so a configured link
    /// can never start a local file or another application. Returns false and fills
    /// `error` when the address was not handed to the browser.
    static bool openUrl(const QUrl& url, QString* error = nullptr);
    /// Whether openUrl() would hand `url` to the browser: a valid http or https address
    /// with a host.
    static bool canOpen(const QUrl& url);
};
