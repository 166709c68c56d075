#include "support/TestFonts.h"

#include "app/Application.h"
#include "tablet/android/kit/Fonts.h"

QStringList TestFonts::ensureRegistered()
{
    static const bool resources = (Application::initResources(), true);
    Q_UNUSED(resources);
    return Fonts::registerFonts();
}
