#pragma once

#include <QString>
#include <QtGlobal>

// The measures of the address check, one struct per step, beside the feature. Positions are
// in page coordinates (the page may sit higher on a short screen).

/// The page itself, its heading and the veil over a running request.
struct AddressPageStyle {
    static constexpr quint32 BACKGROUND = 0xF6F6F6;
    /// How far the page moves up on a screen less than 800 pixels high.
    static constexpr double SHORT_SCREEN_RISE = 48;
    static constexpr double LEFT = 55;
    static constexpr double TITLE_Y = 60;
    static constexpr double DESC_BELOW_TITLE = 12;
    static constexpr double VEIL_ALPHA = 0.6;
    static constexpr double SPINNER_ABOVE_CENTRE = 40;
    /// A pair of buttons (clear and verify, re-enter and next) centred with this gap.
    static constexpr double BUTTON_GAP = 56;
    /// The side space of the grey and the red button of a pair.
    static constexpr double GREY_BUTTON_SPACE = 72;
    static constexpr double RED_BUTTON_SPACE = 70;
};

/// The form: the row of boxes, the unit-type drop-down, the note and the buttons.
struct AddressFormStyle {
    static constexpr double FORM_BELOW_DESC = 48;
    static constexpr double STREET_WIDTH = 445;
    static constexpr double UNIT_TYPE_WIDTH = 266;
    static constexpr double UNIT_WIDTH = 160;
    static constexpr double ZIP_WIDTH = 205;
    static constexpr double BOX_HEIGHT = 70;
    static constexpr quint32 BOX_FILL = 0xFFFFFF;
    static constexpr double BORDER = 2;
    static constexpr quint32 BORDER_COLOR = 0xD8D8D8;
    static constexpr quint32 INVALID_BORDER_COLOR = 0xCC0000;
    static constexpr double FIELD_INSET = 16;
    static constexpr double FIELD_HEIGHT = 30;
    static constexpr double FIELD_TEXT_OPACITY = 0.4;
    static constexpr double ARROW_RIGHT = 20;
    static constexpr double DROP_DOWN_ROW = 42;
    static constexpr quint32 DROP_DOWN_HIGHLIGHT = 0xD8D8D8;
    static constexpr double NOTE_BELOW_ROW = 8;
    static constexpr double BUTTONS_BELOW_ROW = 48;
    static constexpr double INVALID_BELOW_DESC = 5;
    static inline const QString DOWN_ARROW = QStringLiteral("down_arrow.png");
};

/// The choice among candidate addresses.
struct AddressChoiceStyle {
    static constexpr double LIST_BELOW_DESC = 30;
    static constexpr double BUTTONS_BELOW_LIST = 30;
};

/// The congratulations and unavailable screens.
struct AddressResultStyle {
    static constexpr double TITLE_Y = 330;
    static constexpr double SUBTITLE_BELOW_TITLE = 24;
    static constexpr double GAP = 30;
};

/// The lost-connection screen.
struct AddressLostConnectionStyle {
    static constexpr double ERROR_Y = 230;
    static constexpr double ICON_BELOW_ERROR = 24;
    static constexpr double TRY_AGAIN_BELOW_ICON = 40;
    static constexpr double TRY_AGAIN_SPACE = 72;
    static inline const QString SIGNAL_ICON = QStringLiteral("singal_icon.png");
};
