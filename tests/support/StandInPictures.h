#pragma once

/// Drawn stand-ins for the embedded button and widget pictures that the build does not
/// embed (yet): arrows, close cross, radio ring and dot, loader. Embedded pictures are
/// left as they are.
class StandInPictures {
public:
    static void provideMissing();
};
