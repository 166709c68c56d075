#pragma once

#include "contenttool/Finding.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

/// A package laid out as a content folder, whichever form it came in: a content folder
/// as it is (the folder holding document.json, or one holding cirra_assets/), or a ZIP
/// archive extracted by the app's own extractor, with the app's limits, into a scratch
/// storage root that goes when this does. What the opening finds (entries the app would
/// skip as unsafe, a damaged archive, links) becomes findings.
class OpenedPackage {
public:
    /// Opens the package at `path`; contentFolder() is empty when nothing could be read.
    explicit OpenedPackage(const QString& path);

    const QString& contentFolder() const { return _folder; }
    bool isArchive() const { return _archive; }
    const Findings& findings() const { return _findings; }

private:
    void openFolder(const QString& path);
    void openArchive(const QString& path);
    /// Links and files the app would never install, in a folder given as it is.
    void checkFolderFiles();
    void fail(const QString& where, const QString& message);

    QString _folder;
    bool _archive = false;
    Findings _findings;
    std::unique_ptr<QTemporaryDir> _scratch;
};
