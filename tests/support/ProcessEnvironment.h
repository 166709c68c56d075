#pragma once

#include "platform/Log.h"
#include "support/TestEnvironment.h"

/// One TestEnvironment for the rest of the process, for fuzz targets (they read input after
/// input and have no cases to isolate): the services of its AppContext answer getInstance(),
/// its folders are temporary, and the log stays as it was (a fuzz target's is quiet).
inline void ensureProcessEnvironment()
{
    [[maybe_unused]] static const TestEnvironment& environment = []() -> const TestEnvironment& {
        const Log::Writer before = Log::setWriter({});
        static const TestEnvironment made;
        Log::setWriter(before);
        return made;
    }();
}
