#pragma once

#include "tablet/android/kit/labels/LabelStyles.h"
#include "tablet/android/kit/labels/StyledLabel.h"

/// The label family: one class per use, each styled by its entry in LabelStyles. Most
/// labels take only their text and, optionally, a box (w and h of -1 leave the label
/// auto-sized and unwrapped); the few that take style arguments follow the plain ones.

/// A label styled by `Style` alone.
template <const LabelStyle& Style> class PlainLabel : public StyledLabel {
public:
    static constexpr const LabelStyle& style = Style;

    explicit PlainLabel(const QString& s = {}, double w = -1, double h = -1) : StyledLabel(Style, s, w, h) {}
};

/// Declares the plain label class `Name`, styled by `LabelStyles::STYLE`.
#define CIRRA_LABEL(Name, STYLE)                                                                             \
    class Name : public PlainLabel<LabelStyles::STYLE> {                                                     \
    public:                                                                                                  \
        using PlainLabel::PlainLabel;                                                                        \
    }

/// The caption of a feature page's back button.
CIRRA_LABEL(BackBtnLabel, BACK_BTN);
/// A button of a feature page's bottom navigation.
CIRRA_LABEL(BottomNavBtnLabel, BOTTOM_NAV_BTN);
/// The sub-header of a detail bullet.
CIRRA_LABEL(BulletSubHeader, BULLET_SUB_HEADER);
/// The title of a detail bullet.
CIRRA_LABEL(BulletTitle, BULLET_TITLE);
/// The top bar of the offers grid.
CIRRA_LABEL(BundlesOffersGridTopBarLabel, BUNDLES_OFFERS_GRID_TOP_BAR);
/// The caption of an offers-grid toggle.
CIRRA_LABEL(BundlesOffersToggleBtnLabel, BUNDLES_OFFERS_TOGGLE_BTN);
/// The underlined terms-and-conditions link.
CIRRA_LABEL(BundlesViewTermsAndConditionsCtaLabel, BUNDLES_VIEW_TERMS_AND_CONDITIONS_CTA);
/// A channel's name in the channel overview.
CIRRA_LABEL(ChannelOverviewCellTitleLabel, CHANNEL_OVERVIEW_CELL_TITLE);
/// The category filters of the channel overview.
CIRRA_LABEL(ChannelOverviewTogglesFiltersLabel, CHANNEL_OVERVIEW_TOGGLES_FILTERS);
/// The blue "compare it" call to action.
CIRRA_LABEL(CompareItCtaCta, COMPARE_IT_CTA_CTA);
/// A speed of the speed comparison.
CIRRA_LABEL(CompareItSpeedLabel, COMPARE_IT_SPEED);
/// The description on the promotion button.
CIRRA_LABEL(CornerPromoDescLabel, CORNER_PROMO_DESC);
/// The call-to-action header of the custom speed popup.
CIRRA_LABEL(CustomSpeedCtaHeaderLabel, CUSTOM_SPEED_CTA_HEADER);
/// The chosen speed in the custom speed popup.
CIRRA_LABEL(CustomSpeedSelectedSpeedLabel, CUSTOM_SPEED_SELECTED_SPEED);
/// The title of the custom speed popup.
CIRRA_LABEL(CustomSpeedTitleLabel, CUSTOM_SPEED_TITLE);
/// Body copy of a feature page's detail panel.
CIRRA_LABEL(DetailsContentDesc, DETAILS_CONTENT_DESC);
/// The header of a detail panel.
CIRRA_LABEL(DetailsContentHeaderLabel, DETAILS_CONTENT_HEADER);
/// The red title of a detail panel.
CIRRA_LABEL(DetailsContentTitleLabel, DETAILS_CONTENT_TITLE);
/// The caption of a home menu button.
CIRRA_LABEL(HomePageMenuButtonLabel, HOME_PAGE_MENU_BUTTON);
/// The reset link of the many-devices message.
CIRRA_LABEL(InternetMultipleDevicesMaxMsgResetLabel, INTERNET_MULTIPLE_DEVICES_MAX_MSG_RESET);
/// The caption of a speed toggle of the faster-uploads demonstration.
CIRRA_LABEL(InternetSpeedMatchSpeedToggleBtnLabel, INTERNET_SPEED_MATCH_SPEED_TOGGLE_BTN);
/// A speed on the tablet of the faster-uploads demonstration.
CIRRA_LABEL(InternetSpeedMatchTabletSpeedLabel, INTERNET_SPEED_MATCH_TABLET_SPEED);
/// A title on the tablet of the faster-uploads demonstration.
CIRRA_LABEL(InternetSpeedMatchTabletTitleLabel, INTERNET_SPEED_MATCH_TABLET_TITLE);
/// A speed in a speed box of the custom speed popup.
CIRRA_LABEL(SpeedBoxSpeedItemLabel, SPEED_BOX_SPEED_ITEM);
/// The small white header of a TV demonstration.
CIRRA_LABEL(TvInteractiveHeaderLabel, TV_INTERACTIVE_HEADER);
/// The number of an episode in the keep-series demonstration.
CIRRA_LABEL(TvKeepSeriesItemNumLabel, TV_KEEP_SERIES_ITEM_NUM);
/// The title of an episode in the keep-series demonstration.
CIRRA_LABEL(TvKeepSeriesItemTitleLabel, TV_KEEP_SERIES_ITEM_TITLE);
/// The copy under the phone of the record-shows grid; centred paragraphs, left-anchored size.
CIRRA_LABEL(TvRecordShowsCopyUnderPhone, TV_RECORD_SHOWS_COPY_UNDER_PHONE);
/// The call to action of the upgrade prompt, in the device's bold sans.
CIRRA_LABEL(UpgradeViewCtaButtonLabel, UPGRADE_VIEW_CTA_BUTTON);

/// The caption of a detail panel's toggle.
CIRRA_LABEL(DetailsToggleBtnLabel, DETAILS_TOGGLE_BTN);

/// A letter of the channel overview's alphabet index.
class ChannelOverviewAlphabetLabel : public PlainLabel<LabelStyles::CHANNEL_OVERVIEW_ALPHABET> {
public:
    using PlainLabel::PlainLabel;
    /// The colour of a letter that is not highlighted.
    quint32 defaultColor() const { return style.color; }
};

// Labels with style arguments: each argument's default is its field in the style entry.

/// Captions and values of the about screen, and the error screen's message.
class AboutViewLabel : public StyledLabel {
public:
    explicit AboutViewLabel(const QString& s = {}, const QString& font = LabelStyles::ABOUT_VIEW.font,
                            double size = LabelStyles::ABOUT_VIEW.size, double w = -1, double h = -1);
};

/// The caption of the bundles and similar buttons.
class BundlesBtnLabel : public StyledLabel {
public:
    explicit BundlesBtnLabel(const QString& s = {}, double w = -1, double h = -1,
                             quint32 color = LabelStyles::BUNDLES_BTN.color);
};

/// Small print of the bundles overlay.
class BundlesMiscLegalLabel : public StyledLabel {
public:
    explicit BundlesMiscLegalLabel(const QString& s = {}, double size = LabelStyles::BUNDLES_MISC_LEGAL.size,
                                   quint32 color = LabelStyles::BUNDLES_MISC_LEGAL.color, double w = -1,
                                   double h = -1);
};

/// The title of a bundles sub-view.
class BundlesViewTitleLabel : public StyledLabel {
public:
    explicit BundlesViewTitleLabel(const QString& s = {},
                                   quint32 color = LabelStyles::BUNDLES_VIEW_TITLE.color,
                                   const QString& font = LabelStyles::BUNDLES_VIEW_TITLE.font, double w = -1,
                                   double h = -1);
};

/// The number and the "-" and "+" of the device-count toggle. An empty face or a size of 0 or less leaves
/// that field unset.
class InternetDeviceNumToggleLabel : public StyledLabel {
public:
    explicit InternetDeviceNumToggleLabel(const QString& s = {}, const QString& font = {}, double size = -1,
                                          double w = -1, double h = -1);
};

/// The many-devices message; the size comes first and is required.
class InternetMultipleDevicesMaxMsgLabel : public StyledLabel {
public:
    explicit InternetMultipleDevicesMaxMsgLabel(double size, const QString& s = {}, double w = -1,
                                                double h = -1);
};

/// The prompt of the many-devices demonstration.
class InternetMultipleDevicesPromptCopy : public StyledLabel {
public:
    explicit InternetMultipleDevicesPromptCopy(
        const QString& s = {}, double size = LabelStyles::INTERNET_MULTIPLE_DEVICES_PROMPT_COPY.size,
        double w = -1, double h = -1);
};

/// The legal line of the root screen and of the feature pages.
class LegalLabel : public StyledLabel {
public:
    explicit LegalLabel(const QString& s = {}, double size = LabelStyles::LEGAL.size,
                        quint32 color = LabelStyles::LEGAL.color, double w = -1, double h = -1);
};

/// The select bar of the keep-series demonstration; face, size and colour are required.
class TvKeepSeriesSelectBarLabel : public StyledLabel {
public:
    TvKeepSeriesSelectBarLabel(const QString& s, const QString& font, double size, quint32 color,
                               double w = -1, double h = -1);
};

/// The copy and number of a prompt; centred paragraphs, left-anchored size.
class TvRecordShowPromptCopy : public StyledLabel {
public:
    explicit TvRecordShowPromptCopy(const QString& s = {},
                                    const QString& font = LabelStyles::TV_RECORD_SHOW_PROMPT_COPY.font,
                                    double size = LabelStyles::TV_RECORD_SHOW_PROMPT_COPY.size,
                                    double letterSpacing = 0, double w = -1, double h = -1);
};

/// The caption of a show-grid button. A `bgColor` above -1 makes it a badge: white background, 12 px, 3 px
/// margins.
class TvViewShowGridButtonLabel : public StyledLabel {
public:
    explicit TvViewShowGridButtonLabel(const QString& s = {},
                                       quint32 color = LabelStyles::TV_VIEW_SHOW_GRID_BUTTON.color,
                                       int bgColor = -1, double w = -1, double h = -1);
};
