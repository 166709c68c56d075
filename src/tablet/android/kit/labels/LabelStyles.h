#pragma once

#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/LabelStyle.h"

/// The typographic styles of the label family, one per label class. Sizes are pixels.
/// Where a label takes a style argument, the value here is the argument's default.
struct LabelStyles {
    using Mode = LabelStyle::Mode;
    using AutoSize = AbstractTextField::AutoSize;
    using AA = AbstractTextField::AntiAliasing;
    static constexpr QLatin1StringView DISPLAY = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
    static constexpr QLatin1StringView TEXT = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN;

    static constexpr LabelStyle LEGAL{
        .font = TEXT, .size = 10, .color = 0x4B4B4B, .antiAliasing = AA::Normal, .mode = Mode::Preset};
    static constexpr LabelStyle BUNDLES_BTN{
        .font = DISPLAY, .size = 24, .color = 0xFFFFFF, .antiAliasing = AA::Normal};
    static constexpr LabelStyle ABOUT_VIEW{.font = TEXT, .size = 20, .color = 0xFFFFFF};
    static constexpr LabelStyle BUNDLES_MISC_LEGAL{
        .font = TEXT, .size = 11, .color = 0x454545, .mode = Mode::Preset};
    static constexpr LabelStyle CORNER_PROMO_DESC{
        .font = DISPLAY, .size = 20, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle DETAILS_CONTENT_DESC{
        .font = TEXT, .size = 14, .color = 0x333333, .antiAliasing = AA::Normal, .leading = -0.5};
    static constexpr LabelStyle UPGRADE_VIEW_CTA_BUTTON{.font = DISPLAY,
                                                        .size = 22,
                                                        .color = 0xCD040B,
                                                        .mode = Mode::ImposedInitialOnly,
                                                        .embedFonts = false,
                                                        .bold = true};
    static constexpr LabelStyle BACK_BTN{.font = DISPLAY,
                                         .size = 24,
                                         .color = 0x000000,
                                         .align = TextAlign::Center,
                                         .autoSize = AutoSize::Center};
    static constexpr LabelStyle DETAILS_CONTENT_TITLE{
        .font = TEXT, .size = 18.6, .color = 0xED1C24, .antiAliasing = AA::Normal};
    static constexpr LabelStyle DETAILS_CONTENT_HEADER{
        .font = DISPLAY, .size = 23, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle CHANNEL_OVERVIEW_CELL_TITLE{
        .font = TEXT, .size = 18, .color = 0x454545, .antiAliasing = AA::Normal};
    static constexpr LabelStyle BUNDLES_VIEW_TITLE{.font = TEXT, .size = 33, .color = 0xFFFFFF};
    static constexpr LabelStyle BUNDLES_OFFERS_GRID_TOP_BAR{.font = DISPLAY, .size = 17.5, .color = 0x000000};
    static constexpr LabelStyle CHANNEL_OVERVIEW_TOGGLES_FILTERS{.font = TEXT, .size = 18, .color = 0xA6A6A6};
    static constexpr LabelStyle INTERNET_MULTIPLE_DEVICES_PROMPT_COPY{.font = DISPLAY,
                                                                      .size = 40,
                                                                      .color = 0x333333,
                                                                      .align = TextAlign::Center,
                                                                      .autoSize = AutoSize::Center};
    static constexpr LabelStyle BOTTOM_NAV_BTN{
        .font = DISPLAY, .size = 23, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle DETAILS_TOGGLE_BTN{.font = TEXT,
                                                   .size = 13,
                                                   .color = 0xFFFFFF,
                                                   .align = TextAlign::Center,
                                                   .autoSize = AutoSize::Center};
    static constexpr LabelStyle CUSTOM_SPEED_TITLE{
        .font = DISPLAY, .size = 50, .color = 0xED1C24, .mode = Mode::Preset};
    static constexpr LabelStyle CUSTOM_SPEED_CTA_HEADER{
        .font = DISPLAY, .size = 23, .color = 0x333333, .mode = Mode::Preset};
    static constexpr LabelStyle CUSTOM_SPEED_SELECTED_SPEED{
        .font = DISPLAY, .size = 25, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle COMPARE_IT_CTA_CTA{
        .font = DISPLAY, .size = 17, .color = 0x0066CC, .mode = Mode::Preset};
    static constexpr LabelStyle HOME_PAGE_MENU_BUTTON{.font = DISPLAY,
                                                      .size = 22,
                                                      .color = 0xFFFFFF,
                                                      .align = TextAlign::Center,
                                                      .autoSize = AutoSize::Center};
    static constexpr LabelStyle BUNDLES_VIEW_TERMS_AND_CONDITIONS_CTA{
        .font = TEXT, .size = 10, .color = 0x808285, .antiAliasing = AA::Normal, .underline = true};
    static constexpr LabelStyle BULLET_SUB_HEADER{
        .font = TEXT, .size = 16.5, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle TV_RECORD_SHOWS_COPY_UNDER_PHONE{
        .font = DISPLAY, .size = 17.5, .color = 0x333333, .align = TextAlign::Center, .mode = Mode::Preset};
    static constexpr LabelStyle INTERNET_SPEED_MATCH_TABLET_TITLE{
        .font = TEXT, .size = 18, .color = 0x3C4D4D};
    static constexpr LabelStyle BUNDLES_OFFERS_TOGGLE_BTN{
        .font = TEXT, .size = 14, .color = 0x535353, .antiAliasing = AA::Normal};
    static constexpr LabelStyle INTERNET_MULTIPLE_DEVICES_MAX_MSG_RESET{.font = TEXT,
                                                                        .size = 18.89,
                                                                        .color = 0x525252,
                                                                        .align = TextAlign::Center,
                                                                        .autoSize = AutoSize::Center};
    static constexpr LabelStyle INTERNET_SPEED_MATCH_TABLET_SPEED{
        .font = TEXT, .size = 14, .color = 0x3C4D4D};
    static constexpr LabelStyle BULLET_TITLE{
        .font = DISPLAY, .size = 23, .color = 0x000000, .mode = Mode::Preset};
    /// The size is the label's first, required argument.
    static constexpr LabelStyle INTERNET_MULTIPLE_DEVICES_MAX_MSG{
        .font = TEXT, .color = 0xFFFFFF, .align = TextAlign::Center, .autoSize = AutoSize::Center};
    static constexpr LabelStyle TV_RECORD_SHOW_PROMPT_COPY{.font = TEXT,
                                                           .size = 40,
                                                           .color = 0x000000,
                                                           .align = TextAlign::Center,
                                                           .mode = Mode::Preset,
                                                           .leading = -3.5};
    static constexpr LabelStyle CHANNEL_OVERVIEW_ALPHABET{.font = TEXT,
                                                          .size = 14,
                                                          .color = 0x000000,
                                                          .align = TextAlign::Center,
                                                          .autoSize = AutoSize::Center,
                                                          .antiAliasing = AA::Normal};
    static constexpr LabelStyle TV_INTERACTIVE_HEADER{
        .font = TEXT, .size = 12, .color = 0xFFFFFF, .antiAliasing = AA::Normal};
    /// No face and no size unless the caller gives them.
    static constexpr LabelStyle INTERNET_DEVICE_NUM_TOGGLE{.color = 0x333333};
    static constexpr LabelStyle COMPARE_IT_SPEED{
        .font = TEXT, .size = 15, .color = 0x333333, .mode = Mode::Preset};
    static constexpr LabelStyle INTERNET_SPEED_MATCH_SPEED_TOGGLE_BTN{
        .font = TEXT, .size = 14.99, .color = 0x000000, .mode = Mode::Preset};
    static constexpr LabelStyle TV_VIEW_SHOW_GRID_BUTTON{
        .font = TEXT, .size = 13, .color = 0xFFFFFF, .antiAliasing = AA::Normal, .mode = Mode::Preset};
    /// The show-grid button label with its background: smaller, with margins.
    static constexpr double TV_VIEW_SHOW_GRID_BUTTON_BADGE_SIZE = 12;
    static constexpr double TV_VIEW_SHOW_GRID_BUTTON_BADGE_MARGIN = 3;
    static constexpr quint32 TV_VIEW_SHOW_GRID_BUTTON_BADGE_BACKGROUND = 0xFFFFFF;
    /// Face, size and colour are the label's required arguments.
    static constexpr LabelStyle TV_KEEP_SERIES_SELECT_BAR{.antiAliasing = AA::Normal,
                                                          .mode = Mode::ImposedDefaultFirst};
    static constexpr LabelStyle TV_KEEP_SERIES_ITEM_NUM{
        .font = DISPLAY, .size = 37, .color = 0x000000, .antiAliasing = AA::Normal};
    static constexpr LabelStyle TV_KEEP_SERIES_ITEM_TITLE{
        .font = DISPLAY, .size = 16, .color = 0x000000, .antiAliasing = AA::Normal};
    static constexpr LabelStyle SPEED_BOX_SPEED_ITEM{
        .font = DISPLAY, .size = 20, .color = 0x949494, .mode = Mode::Preset};
    // The address check and the on-screen keyboard.
    static constexpr LabelStyle ADDRESS_TITLE{
        .font = DISPLAY, .size = 52, .color = 0xD00000, .mode = Mode::Preset};
    static constexpr double ADDRESS_RESULT_TITLE_SIZE = 42;
    static constexpr LabelStyle ADDRESS_DESC{
        .font = TEXT, .size = 24, .color = 0x454545, .mode = Mode::Preset};
    static constexpr LabelStyle ADDRESS_FIELD{.font = TEXT, .size = 20, .color = 0x313131};
    static constexpr double ADDRESS_FIELD_LETTER_SPACING = -0.5;
    static constexpr LabelStyle ADDRESS_REQUIRED_FIELD{
        .font = DISPLAY, .size = 14, .color = 0x454545, .mode = Mode::Preset};
    static constexpr LabelStyle ADDRESS_INVALID{.font = DISPLAY,
                                                .size = 16,
                                                .color = 0xCC0000,
                                                .align = TextAlign::Center,
                                                .autoSize = AutoSize::Center};
    static constexpr LabelStyle ADDRESS_SUBTITLE{.font = DISPLAY, .size = 28, .color = 0x323232};
    static constexpr double ADDRESS_SUBTITLE_LETTER_SPACING = 0.5;
    static constexpr LabelStyle ADDRESS_DISCLAIMER{
        .font = DISPLAY, .size = 20, .color = 0x454545, .mode = Mode::Preset};
    static constexpr LabelStyle ADDRESS_NETWORK_ERROR{.font = DISPLAY,
                                                      .size = 24,
                                                      .color = 0xE41C23,
                                                      .align = TextAlign::Center,
                                                      .autoSize = AutoSize::Center};
    static constexpr LabelStyle ADDRESS_LIST_ITEM{.font = TEXT, .size = 24, .color = 0x313131};
    static constexpr LabelStyle ADDRESS_UNIT_TYPE{.font = TEXT, .size = 20, .color = 0x313131};
    static constexpr LabelStyle ON_SCREEN_KEYBOARD_KEY{.font = TEXT,
                                                       .size = 24,
                                                       .color = 0x313131,
                                                       .align = TextAlign::Center,
                                                       .autoSize = AutoSize::Center};
};
