#pragma once

#include "contenttool/DrawnMedia.h"
#include "contenttool/Finding.h"
#include "contenttool/ProofSheet.h"

#include <QHash>
#include <QSet>
#include <QString>

class OpenedPackage;

/// `cirra-content proof`: draws every screen of a package with the app's own screens
/// (ProofScreens, ScreenRenderer) into OUT/screens/, and writes the sheet OUT/index.html
/// with the check's findings beside them. Against an older package, its screens go to
/// OUT/against/ and the sheet marks the screens whose pictures differ.
class ContentProof {
public:
    struct Result {
        Findings findings;
        /// The file names of the shots that differ from the older package's.
        QSet<QString> changed;
    };

    /// False, with `error` set, when a package cannot be read or the sheet not written.
    static bool run(const QString& package, const QString& against, const QString& outDir, Result* result,
                    QString* error);

    /// The version, date and description of a package: from a manifest beside an archive
    /// that lists it, otherwise the version from its name ("cirra_assets_v3.zip").
    static ProofSheet::Package describe(const QString& package);

private:
    struct Drawn {
        /// What each shot shows of the package, by the shot's file name.
        QHash<QString, std::vector<DrawnMedia::Item>> media;
        /// A warning for the first shot of each path the app could not open.
        QHash<QString, Finding> unopened;
    };
    /// Draws every shot of the opened package into `folder`; what each shot shows of the
    /// package, and the paths it could not open, go to `drawn`.
    static bool draw(const OpenedPackage& package, const QString& folder, Drawn* drawn, QString* error);
    /// The size findings of what the shots show, each at the first shot that shows it,
    /// unless the check found the size of that value already.
    static QHash<QString, Findings> sizeFindings(const Drawn& drawn, const QString& contentFolder,
                                                 const Findings& checked);
};
