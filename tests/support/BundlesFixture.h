#pragma once

#include "support/HomeFixture.h"

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <memory>

class BundlesViewModel;
class DisplayObject;
class Stage;

/// The bundles section for the overlay's tests: small real pictures written into the
/// content folder, a section document that names them, and name tables whose names are
/// their keys (the custom TV feature names are "feature 0" and "feature 1" only).
class BundlesFixture : public HomeFixture {
public:
    /// Pictures of the section, by their path inside the content folder.
    static inline const QString TRIPLE_GRID = QStringLiteral("images/triple_grid.png");
    static inline const QString DOUBLE_GRID = QStringLiteral("images/double_grid.png");
    static inline const QString SHORT_GRID = QStringLiteral("images/short_grid.png");
    static inline const QString TALL_TERMS = QStringLiteral("images/tall_terms.png");

    BundlesFixture();

    /// A tracking configuration whose names are their keys, for the bundles screens and the
    /// pages beneath them.
    static QJsonObject tracking();
    /// Writes the section's pictures into the content folder of the current settings.
    static void writePictures();

    /// The section's document: the four details in the overlay's order.
    static QJsonObject section();
    /// `count` channels named "<letter> channel <i>" (letters A to Z in turn) over the
    /// filters premium, family and sports in turn, each in packages 1 and 3.
    static QJsonArray channels(int count);
    /// Reads `bundles` as the section of the fixture document; returns the fault, if any.
    QString read(const QJsonObject& bundles = section());
    std::shared_ptr<BundlesViewModel> model() const;
    /// The address check page of the current configuration, as the root screen hands it
    /// to the overlay.
    static DisplayObject* makeAddressCheck();

    /// Writes a picture of `size` filled with `rgb` at `path` in the content folder.
    static void writePicture(const QString& path, QSize size, quint32 rgb);
    /// Lets queued picture loads finish.
    static void deliverLoads();
};
