#pragma once

#include <QLatin1String>
#include <QtGlobal>

/// The look of the buttons and small widgets, as data: one row per button kind and the
/// measures they share.
namespace ButtonStyles {

/// Height of every button's background bar.
inline constexpr double BAR_HEIGHT = 75;
/// Gap between a button's label and its arrow.
inline constexpr double ARROW_GAP = 10;

inline constexpr QLatin1String BG_GREY_FLAT{"btn_bg_grey_flat"};
inline constexpr QLatin1String BG_RED_FLAT{"btn_bg_red_flat"};
inline constexpr QLatin1String BG_TRANSPARENT{"btn_bg_transparent"};
inline constexpr quint32 GREY_FLAT_FILL = 0xCCCCCC;
inline constexpr quint32 RED_FLAT_FILL = 0xCE2127;

/// Embedded pictures, by name.
inline constexpr QLatin1String FORWARD_ARROW{"generic_button_arrow.png"};
inline constexpr QLatin1String BACK_ARROW{"backBtnArrow.png"};

enum class Arrow { Forward, Back };

struct Kind {
    QLatin1String background;
    /// Added to the label's width.
    double space;
    double minWidth;
    Arrow arrow;
    quint32 arrowTint;
};

inline constexpr Kind BACK{BG_TRANSPARENT, 100, 105, Arrow::Back, 0xFF0000};
inline constexpr Kind BUNDLES_AVAILABILITY{BG_TRANSPARENT, 40, 206, Arrow::Forward, 0xFF0000};
inline constexpr Kind COMPARE_IT_CTA{BG_RED_FLAT, 38, 244, Arrow::Forward, 0xFFFFFF};
/// FlatButton takes its background and space as arguments; these are the defaults.
inline constexpr Kind FLAT{BG_RED_FLAT, 38, 244, Arrow::Forward, 0xFFFFFF};
inline constexpr Kind HOME_PAGE_MENU_TEXT{BG_RED_FLAT, 38, 244, Arrow::Forward, 0xFFFFFF};
inline constexpr Kind PROMO_CTA{BG_TRANSPARENT, 0, 155, Arrow::Forward, 0xFF0000};
inline constexpr Kind UPGRADE_APP_VIEW{BG_TRANSPARENT, 20, 200, Arrow::Forward, 0xCD040B};

/// Colour of the BundlesBtnLabel text on the transparent buttons.
inline constexpr quint32 DARK_LABEL_COLOR = 0x000000;

inline constexpr QLatin1String CLOSE_PICTURE{"closeBtn.png"};
inline constexpr QLatin1String RADIO_OFF_PICTURE{"radioToggleOFF.png"};
inline constexpr QLatin1String RADIO_ON_PICTURE{"radioToggleON.png"};
inline constexpr QLatin1String LOADER_PICTURE{"loader.png"};
/// Degrees the spin loader turns every frame.
inline constexpr double LOADER_DEGREES_PER_FRAME = 5;
/// How far the terms link's touch area reaches above and below its label.
inline constexpr double TERMS_LINK_TOUCH_MARGIN = 10;

} // namespace ButtonStyles
