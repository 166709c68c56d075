#pragma once

#include <QtGlobal>

/// Colours shared by the bundles screens.
class ColorModel {
public:
    /// The red of titles and highlights.
    static constexpr quint32 GENERIC_RED = 0xED1C24;
    /// The dark grey of the grid headings and the bundles legal line.
    static constexpr quint32 GRID_TEXT_COLOR = 0x454545;
};
