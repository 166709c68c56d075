// Must be refused: a services file reaching a user-interface header with "../". The compiler
// finds the file beside this one, so only the include check stands in its way.
#include "../abstracts/AbstractSprite.h"
