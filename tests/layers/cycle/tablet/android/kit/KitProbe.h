#pragma once

// Must be refused: a widget of the bottom folder reaching back up to the composition, which
// closes a cycle between the feature folders.
#include "tablet/android/RootProbe.h"
