#include "tablet/android/kit/labels/StyledLabel.h"

namespace {
bool isPreset(const LabelStyle& style)
{
    return style.mode == LabelStyle::Mode::Preset;
}
} // namespace

StyledLabel::StyledLabel(const LabelStyle& style, const QString& s, double w, double h,
                         const TextFormat& overrides)
    : AbstractTextField(isPreset(style) ? style.format().overlaidWith(overrides) : TextFormat(),
                        isPreset(style) && style.embedFonts, s, w, h)
{
    using Mode = LabelStyle::Mode;
    if (!isPreset(style)) {
        // The format goes on before auto-size so that a centred label starts where it was put.
        const TextFormat format = style.format().overlaidWith(overrides);
        setEmbedFonts(style.embedFonts);
        if (style.mode == Mode::ImposedDefaultFirst)
            setDefaultTextFormat(format);
        setTextFormat(format);
        if (style.mode != Mode::ImposedInitialOnly)
            setDefaultTextFormat(format);
    }
    setAutoSize(style.autoSize);
    setAntiAliasing(style.antiAliasing);
}
