#pragma once

#include <QString>

#include <memory>

class ViewModel;
class ViewDetailsModel;

/// Sections of the TV and mobile-app pages filled by hand, on the real test clips and on
/// series pictures written into a folder. Record ids are those of the sample
/// content; every record's tap hint lies in the top-left corner, out of the way.
class TvFixture {
public:
    static inline const QString RECORD = QStringLiteral("record_multiple_shows");
    static inline const QString SERIES = QStringLiteral("keep_entire_series");
    static inline const QString ROOMS = QStringLiteral("multiroom_viewing");
    /// A bullet of the TV detail that selects no demonstration.
    static inline const QString NO_DEMO = QStringLiteral("no_such_demo");

    /// The "tv" section: one "tv" detail whose bullets are RECORD (with `shows` show
    /// clips), SERIES (capacities 100, 300 and 500 hours), ROOMS and NO_DEMO, in that order.
    static std::shared_ptr<ViewModel> tvSection(const QString& folder, int shows = 4);
    /// The "mobile_app" section: one "mobile_app" detail with the three app records and
    /// their bullets (live streaming first).
    static std::shared_ptr<ViewModel> mobileSection();
    /// mobileSection() with three channels (pictures in `folder`) and a guide of five
    /// cells, so that each of its three demonstrations runs; each has its tap hint.
    static std::shared_ptr<ViewModel> filledMobileSection(const QString& folder);
    /// A picture file of `w` × `h` in `folder` (written once).
    static QString picture(const QString& folder, const QString& name, int w = 40, int h = 50);
};
