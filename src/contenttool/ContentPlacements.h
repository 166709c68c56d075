#pragma once

#include <QRegularExpression>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class AbstractTextField;

/// Where the screens show values of the document, for the checks that need the size a
/// picture or video is drawn at, or the box a text must fit: one row per kind of place,
/// matched against the value's JSON path, with the measures the screens themselves use
/// (their own constants and label classes). A value no row names is checked for what it
/// is (it decodes, its frame rate), never for its size.
namespace ContentPlacements {

struct Media {
    QRegularExpression path;
    QSize drawn;
    /// Where a shopper sees it, for the finding.
    QString place;
};

struct Text {
    QRegularExpression path;
    /// The label the screen shows the text with, laid out as the screen lays it out.
    std::function<std::unique_ptr<AbstractTextField>(const QString& text)> label;
    /// The room it has across, its gutters included.
    double width;
    int maxLines;
    QString place;
};

const std::vector<Media>& media();
const std::vector<Text>& texts();

/// The row for the value at `jsonPath`, or null.
const Media* mediaAt(const QString& jsonPath);
const Text* textAt(const QString& jsonPath);

} // namespace ContentPlacements
