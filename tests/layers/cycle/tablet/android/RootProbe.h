#pragma once

// The composition on top of the feature folders: it may include any of them.
#include "tablet/android/kit/KitProbe.h"
