#pragma once

#include "platform/DisplayObject.h"

/// The demonstration page of --gallery: the display layer at work, one section per cell
/// of a grid (3D placement, gradients, masks, colour treatments, pictures, a looping
/// video and a frozen copy of a component). Further galleries add their own sections.
class Gallery : public DisplayObject {
    Q_OBJECT
public:
    Gallery();

    /// Adds a titled section in the next free cell and returns the cell. `content` is
    /// placed with its origin at the top left of the cell's content area (CONTENT_WIDTH ×
    /// CONTENT_HEIGHT) and belongs to the gallery from then on.
    DisplayObject* addSection(const QString& title, DisplayObject* content);

    static constexpr double CONTENT_WIDTH = 280;
    static constexpr double CONTENT_HEIGHT = 170;

private:
    DisplayObject* rotatedPanel();
    DisplayObject* panelsAtDepth();
    DisplayObject* gradients();
    DisplayObject* maskedPicture();
    DisplayObject* tintedPicture();
    DisplayObject* exposedPicture();
    DisplayObject* dropShadow();
    DisplayObject* loopingVideo();
    DisplayObject* frozenCopyOf(DisplayObject* cell);

    int _sections = 0;
};
