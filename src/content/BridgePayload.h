#pragma once

#include "content/ContentManifest.h"
#include "content/InstalledContent.h"

#include <QStringList>

#include <functional>

/// The texts of the bridge's DOWNLOAD (11 fields) and LOAD_WITHOUT_DOWNLOAD (6 fields)
/// statuses. The app splits them at every comma, so no field may hold one: a comma in a
/// text field becomes ";" (and is logged), one in a location is percent-encoded.
class BridgePayload {
public:
    using Log = std::function<void(const QString&)>;

    /// Where nothing newer is known, the running application is the latest one and the
    /// environment is the "environment" setting.
    static QString loadWithoutDownload(const InstalledContent& installed, const QString& latestApkVersion,
                                       const QString& environment, const Log& log);
    /// The DOWNLOAD of `next`, one of the manifest's versions; `newInstall` when nothing was
    /// installed when the application started.
    static QString download(const ContentManifest& manifest, const ContentManifest::Version& next,
                            const InstalledContent& installed, bool newInstall, const Log& log);

    /// The fields joined with commas, commas inside them replaced.
    static QString join(const QStringList& fields, const Log& log);
    /// A location as a field: its commas percent-encoded (the address stays the same).
    static QString locationField(const QUrl& url);

    /// The manifest's value, or the running application's version when it names none.
    static QString latestApkVersionOf(const ContentManifest& manifest);
    /// The manifest's value, or the "environment" setting when it names none.
    static QString environmentOf(const ContentManifest& manifest);
    static QString environmentSetting();
};
