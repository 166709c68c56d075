#pragma once

#include "contenttool/Finding.h"

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <vector>

class DisplayObject;

/// The pictures and videos of the package that a screen shows, at the size it shows them:
/// read from the display tree of the real screens, so it holds for every screen, not only
/// the places the check knows. A picture's drawn size is its box times the scale of it and
/// its parents (a turn in depth is left out); a video's is the size its frames are
/// converted to for drawing, or its box when they come at their own size.
class DrawnMedia {
public:
    struct Item {
        /// The file, relative to the content folder.
        QString file;
        QSize own;
        QSize drawn;
        bool video = false;
        bool operator==(const Item&) const = default;
    };

    /// What `root` shows of the files under `contentUrl` (the content folder as a file URL).
    static std::vector<Item> collect(const DisplayObject* root, const QString& contentUrl);

    /// A warning for each item whose size is not the one it is drawn at (by more than the
    /// app's decoder crops, for a video), placed at the document value that names the file;
    /// items in `reported` are left out, and the new ones added to it.
    static Findings findings(const std::vector<Item>& items, const QJsonObject& document,
                             std::vector<Item>* reported);
};
