#pragma once

#include "contenttool/Finding.h"
#include "contenttool/ProofScreens.h"

#include <QHash>
#include <QSet>
#include <QString>

/// The proof sheet "index.html": one page a person reads in a browser, with the package's
/// version and date, every screen as a picture with its path and the findings of the part
/// of the document it shows, and, against an older package, the old picture beside each
/// changed screen, marked as changed.
class ProofSheet {
public:
    struct Package {
        QString name;
        QString version;
        QString date;
        QString description;
    };

    ProofSheet(Package package, Findings findings);
    /// Compares against an older package: `changed` names the shots (by file name) whose
    /// pictures differ; their old pictures lie under `oldFolder` (relative to the sheet).
    void setAgainst(Package old, QSet<QString> changed, QString oldFolder);

    /// Findings of one screen alone (by the shot's file name), shown beside it.
    void addScreenFindings(const QString& shot, const Findings& findings);

    /// The page, its pictures under `screenFolder` (relative to the sheet).
    QString html(const QString& screenFolder) const;

private:
    QString header() const;
    QString screen(const ProofScreens::Shot& shot, const QString& screenFolder) const;
    static QString findingList(const Findings& findings);
    Findings findingsOf(const QString& section) const;

    Package _package;
    Findings _findings;
    std::optional<Package> _old;
    QSet<QString> _changed;
    QHash<QString, Findings> _screenFindings;
    QString _oldFolder;
};
