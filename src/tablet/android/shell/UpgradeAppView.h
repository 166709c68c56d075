#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/StyledLabel.h"
#include "tablet/android/shell/UpgradeAppViewBtn.h"

/// The prompt that asks the store to install the new application: a dark layer over the
/// whole screen that takes every press beneath it, a white panel with the configured
/// message, the upgrade button (and, when configured, the new application's picture
/// beside it) that opens the upgrade address in the browser, and a close button that
/// removes the prompt for the rest of the run.
///
/// An upgrade address that the browser would not open (empty, or not http or https) is
/// refused when the prompt is built, with a log line, and then no button is shown.
class UpgradeAppView : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TAG = QStringLiteral("UpgradeAppView");
    static constexpr quint32 SHADE_COLOR = 0x000000;
    static constexpr double SHADE_ALPHA = 0.8;
    static constexpr quint32 PANEL_COLOR = 0xFFFFFF;
    static constexpr double PANEL_WIDTH = 0.8;
    static constexpr double PANEL_HEIGHT = 0.85;
    static constexpr double MESSAGE_INSET = 40;
    /// The message wraps at the panel's width less this.
    static constexpr double MESSAGE_RIGHT = 150;
    static constexpr double BUTTON_BOTTOM = 30;
    static constexpr double ICON_GAP = 10;
    static constexpr double CLOSE_MARGIN = 10;
    static constexpr double PRESSED_ALPHA = 0.5;
    static constexpr LabelStyle MESSAGE_STYLE{
        .font = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN, .size = 40, .color = 0x333333, .leading = -8};

    UpgradeAppView();

    DisplayObject* panel() const { return _panel; }
    StyledLabel* message() const { return _message; }
    /// Null until it is placed (after the picture, when there is one) and when the
    /// address is refused.
    UpgradeAppViewBtn* upgradeBtn() const { return _upgradeBtn; }
    PictureLoader* newAppIcon() const { return _icon; }
    CloseBtn* closeBtn() const { return _closeBtn; }

protected:
    void onAddedToStage() override;

private:
    void makeShade();
    void makePanel();
    void makeMessage();
    void makeButton();
    void placeButton();
    void loadIcon(const QString& source);
    /// Dims `element` while the pointer is held on it; it opens the address on `signal`.
    void makePressable(DisplayObject* element, Signal<PointerEvent&>& signal);
    void openUpgradeUrl();
    void close();

    ChildPtr<DisplayObject> _panel;
    ChildPtr<StyledLabel> _message;
    ChildPtr<UpgradeAppViewBtn> _upgradeBtn;
    ChildPtr<PictureLoader> _icon;
    ChildPtr<CloseBtn> _closeBtn;
    QPointer<DisplayObject> _held;
};
