#pragma once

#include <QString>

#include <vector>

/// The screens a proof sheet shows: every path that --open reaches (the README's table
/// "Reaching a screen directly": each page, detail, sub-view and popup) and the home
/// screen, each at the moments that matter: once settled, and for a demonstration also
/// later, once it has played on.
namespace ProofScreens {

struct Shot {
    /// The --open path; empty for the home screen.
    QString path;
    /// Seconds of the application clock from the start of the app.
    double at;
    /// The picture's file name, from the path and the moment.
    QString fileName() const;
    /// The file of what the app logged on the way to it (one per path).
    QString logName() const;
    /// What the sheet calls it: the path, and "later" for a later moment.
    QString title() const;
    bool later = false;
};

/// Every shot, in sheet order.
const std::vector<Shot>& shots();

/// The document's top-level place that the screen of `path` shows ("sections.tv"; "global"
/// for the home screen), for putting findings beside it.
QString sectionOf(const QString& path);

} // namespace ProofScreens
