#pragma once

#include <QLatin1StringView>
#include <QStringList>

/// The application's typefaces. Text is made only after registerFonts() has run.
class Fonts {
public:
    static constexpr QLatin1StringView NEUE_HAAS_DISPLAY_STD_75_BOLD{"Neue Haas Grotesk Display Std 75 Bold"};
    static constexpr QLatin1StringView NEUE_HAAS_TEXT_STD_55_ROMAN{"Neue Haas Grotesk Text Std 55 Roman"};
    static constexpr QLatin1StringView GG_SUPERSCRIPT{"GG Superscript"};

    /// Registers the three embedded faces from the built-in resources (load those first
    /// with Application::initResources()), makes the Text face the fallback for faces that
    /// are not embedded, registers the faces that draw the characters the three lack
    /// (other scripts, emoji) as the glyph fallbacks of every embedded-font text, and lets
    /// "Verdana" fall back to the device's sans face. Logs
    /// each failure; returns the failures, empty when all went well. Safe to call again.
    static QStringList registerFonts();
};
