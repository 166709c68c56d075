#pragma once

#include "contenttool/Finding.h"

#include <QHash>
#include <QJsonObject>
#include <QSize>
#include <QString>

/// Checks the files a configuration document names, as the screens will use them: each
/// must be a plain path inside the package, be there and decode (pictures as the app's
/// picture loader reads them, videos with the app's decoder); a video should run at the
/// stage's 24 fps and start on a key frame; a picture or video whose drawn size is known
/// (ContentPlacements) should have that size. Files of the package that nothing names
/// are reported too.
class MediaCheck {
public:
    MediaCheck(QJsonObject document, QString contentFolder);

    void run(Findings* findings);

private:
    struct Media {
        bool decodes = false;
        QSize size;
    };
    void checkValue(const QString& where, const QString& value, Findings* findings);
    /// Decodes the file once, however many values name it; its faults go to `findings`
    /// under `where`, the first value that names it.
    const Media& inspect(const QString& where, const QString& value, Findings* findings);
    Media inspectPicture(const QString& where, const QString& file, Findings* findings) const;
    Media inspectVideo(const QString& where, const QString& file, Findings* findings) const;
    void checkUnnamedFiles(Findings* findings) const;

    QJsonObject _document;
    QString _folder;
    QHash<QString, Media> _inspected;
};
