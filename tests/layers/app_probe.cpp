// Must not compile: the app sees nothing of the content team's program built on it.
#include "contenttool/ContentCheck.h"
