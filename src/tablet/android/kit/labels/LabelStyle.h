#pragma once

#include "abstracts/AbstractTextField.h"

#include <QLatin1StringView>

#include <optional>

/// One label's typographic style and the way it applies it.
struct LabelStyle {
    enum class Mode {
        /// The style is the default format before the text is laid out; inline markup wins.
        Preset,
        /// The text is laid out first; the style is then laid over it and becomes the default.
        Imposed,
        /// As Imposed, with the default format set before the style is laid over.
        ImposedDefaultFirst,
        /// The style is laid over the initial text only; later text keeps the base format.
        ImposedInitialOnly,
    };

    QLatin1StringView font{};
    double size = -1;
    quint32 color = 0x000000;
    TextAlign align = TextAlign::Left;
    AbstractTextField::AutoSize autoSize = AbstractTextField::AutoSize::Left;
    AbstractTextField::AntiAliasing antiAliasing = AbstractTextField::AntiAliasing::Advanced;
    Mode mode = Mode::Imposed;
    bool embedFonts = true;
    std::optional<double> leading{};
    bool bold = false;
    bool underline = false;

    /// Face (when named), size (when above 0), colour, alignment and the extras it sets.
    TextFormat format() const;
};
