#pragma once

#include "FuzzSupport.h"
#include "app/Application.h"
#include "tablet/android/kit/Fonts.h"

/// For targets whose reader lays out text (labels measure their text when made): the GUI
/// application object on the offscreen platform and the app's own faces, once.
inline void startWithAppFonts()
{
    [[maybe_unused]] static const bool started = [] {
        FuzzSupport::start(true);
        Application::initResources();
        Fonts::registerFonts();
        return true;
    }();
}
