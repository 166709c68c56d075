// Must not compile: the platform sees no service header.
#include "ane/NativeExtension.h"
