#pragma once

#include "core/Frame.h"
#include "core/Params.h"

#include <QPainter>
#include <QString>

#include <functional>

/// Paints one picture or one video frame onto a canvas of `frame.size`.
using Art = std::function<void(QPainter& painter, const Frame& frame, const Params& params)>;

/// The named pictures and scenes that media items refer to by their "art" key. Each
/// section's art file registers its own entries with a static `ArtRegistry::Entry` list.
class ArtRegistry {
public:
    struct Entry {
        Entry(const char* name, Art art);
    };

    static const Art* find(const QString& name);
    static QStringList names();
};
