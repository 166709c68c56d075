/*
 * Builds a button caption in one of two looks, with bgColor acting purely as a switch between
 * them.
 */
#include "tablet/android/components/labels/TvViewShowGridButtonLabel.h"

namespace {
bool isBadge(int bgColor)
{
    // Zero already selects the badge, so a caller must pass a negative value for the plain look.
    return bgColor > -1;
}

TextFormat styleArguments(quint32 color, int bgColor)
{
    const TextFormat f = TextFormat().withColor(color);
    if (!isBadge(bgColor))
        return f;
    constexpr double margin = LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_MARGIN;
    return f.withSize(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_SIZE).withMargins(margin, margin);
}
} // namespace

TvViewShowGridButtonLabel::TvViewShowGridButtonLabel(const QString& s, quint32 color, int bgColor, double w,
                                                     double h)
    : StyledLabel(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON, s, w, h, styleArguments(color, bgColor))
{
    if (isBadge(bgColor)) {
        setBackground(true);
        // The fill comes from the style constant: bgColor 0 and bgColor 255 give the same badge.
        setBackgroundColor(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_BACKGROUND);
    }
}
