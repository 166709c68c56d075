#pragma once

#include <QImage>

class DisplayObject;

/// Freezes components into pictures.
class BitmapDataDrawHelper {
public:
    /// A new transparent picture of the component's width and height (rounded up to whole
    /// pixels) with the component drawn into it untransformed: its own position, scale,
    /// rotation, depth and opacity are left out; its tint and exposure and everything of
    /// its children are kept. What lies left of or above its origin is cut off. A
    /// component without size gives a null picture.
    static QImage makeCopy(DisplayObject* component);
};
