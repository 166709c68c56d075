#pragma once

#include "contenttool/Finding.h"
#include "contenttool/ManifestWriter.h"

#include <QDate>
#include <QString>

/// `cirra-content pack`: checks a content folder (a package with errors is refused), writes
/// it as the versioned archive "cirra_assets_v<N>.zip" into the output folder and adds the
/// version to the manifest there, which any static web server can then serve to the app.
class ContentPack {
public:
    struct Request {
        QString folder;
        int version = 0;
        QString description;
        QDate date;
        QString outDir;
        ManifestWriter::Fields fields;
    };

    /// The archive's name for a version.
    static QString archiveName(int version);

    /// The check's findings (and any about the request) go to `findings`; false, with
    /// `error` set, when the package is refused or cannot be written.
    static bool run(const Request& request, Findings* findings, QString* error);

private:
    static bool checkRequest(const Request& request, Findings* findings, QString* error);
    /// The files of the folder that reach a kiosk, relative to it.
    static QStringList packedFiles(const QString& contentFolder);
};
