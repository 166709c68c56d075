// Must not compile: the user interface sees nothing of the app.
#include "app/Application.h"
