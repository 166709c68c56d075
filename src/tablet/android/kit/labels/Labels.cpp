#include "tablet/android/kit/labels/Labels.h"

namespace {
/// The face and size a caller gave, leaving out an empty face and a size of 0 or less.
TextFormat faceAndSize(const QString& font, double size)
{
    TextFormat f;
    if (!font.isEmpty())
        f.font = font;
    if (size > 0)
        f.size = size;
    return f;
}

bool isBadge(int bgColor)
{
    return bgColor > -1;
}

TextFormat showGridButtonArguments(quint32 color, int bgColor)
{
    const TextFormat f = TextFormat().withColor(color);
    if (!isBadge(bgColor))
        return f;
    constexpr double margin = LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_MARGIN;
    return f.withSize(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_SIZE).withMargins(margin, margin);
}
} // namespace

AboutViewLabel::AboutViewLabel(const QString& s, const QString& font, double size, double w, double h)
    : StyledLabel(LabelStyles::ABOUT_VIEW, s, w, h, TextFormat().withFont(font).withSize(size))
{
}

BundlesBtnLabel::BundlesBtnLabel(const QString& s, double w, double h, quint32 color)
    : StyledLabel(LabelStyles::BUNDLES_BTN, s, w, h, TextFormat().withColor(color))
{
}

BundlesMiscLegalLabel::BundlesMiscLegalLabel(const QString& s, double size, quint32 color, double w, double h)
    : StyledLabel(LabelStyles::BUNDLES_MISC_LEGAL, s, w, h, TextFormat().withSize(size).withColor(color))
{
}

BundlesViewTitleLabel::BundlesViewTitleLabel(const QString& s, quint32 color, const QString& font, double w,
                                             double h)
    : StyledLabel(LabelStyles::BUNDLES_VIEW_TITLE, s, w, h, TextFormat().withColor(color).withFont(font))
{
}

InternetDeviceNumToggleLabel::InternetDeviceNumToggleLabel(const QString& s, const QString& font, double size,
                                                           double w, double h)
    : StyledLabel(LabelStyles::INTERNET_DEVICE_NUM_TOGGLE, s, w, h, faceAndSize(font, size))
{
}

InternetMultipleDevicesMaxMsgLabel::InternetMultipleDevicesMaxMsgLabel(double size, const QString& s,
                                                                       double w, double h)
    : StyledLabel(LabelStyles::INTERNET_MULTIPLE_DEVICES_MAX_MSG, s, w, h, TextFormat().withSize(size))
{
}

InternetMultipleDevicesPromptCopy::InternetMultipleDevicesPromptCopy(const QString& s, double size, double w,
                                                                     double h)
    : StyledLabel(LabelStyles::INTERNET_MULTIPLE_DEVICES_PROMPT_COPY, s, w, h, TextFormat().withSize(size))
{
}

LegalLabel::LegalLabel(const QString& s, double size, quint32 color, double w, double h)
    : StyledLabel(LabelStyles::LEGAL, s, w, h, TextFormat().withSize(size).withColor(color))
{
}

TvKeepSeriesSelectBarLabel::TvKeepSeriesSelectBarLabel(const QString& s, const QString& font, double size,
                                                       quint32 color, double w, double h)
    : StyledLabel(LabelStyles::TV_KEEP_SERIES_SELECT_BAR, s, w, h,
                  TextFormat().withFont(font).withSize(size).withColor(color))
{
}

TvRecordShowPromptCopy::TvRecordShowPromptCopy(const QString& s, const QString& font, double size,
                                               double letterSpacing, double w, double h)
    : StyledLabel(LabelStyles::TV_RECORD_SHOW_PROMPT_COPY, s, w, h,
                  TextFormat().withFont(font).withSize(size).withLetterSpacing(letterSpacing))
{
}

TvViewShowGridButtonLabel::TvViewShowGridButtonLabel(const QString& s, quint32 color, int bgColor, double w,
                                                     double h)
    : StyledLabel(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON, s, w, h, showGridButtonArguments(color, bgColor))
{
    if (isBadge(bgColor)) {
        setBackground(true);
        setBackgroundColor(LabelStyles::TV_VIEW_SHOW_GRID_BUTTON_BADGE_BACKGROUND);
    }
}
