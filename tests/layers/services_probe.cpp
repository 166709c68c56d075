// Must not compile: services see no user-interface header.
#include "abstracts/AbstractSprite.h"
