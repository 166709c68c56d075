#pragma once

#include "abstracts/AbstractSprite.h"

#include <vector>

class HomePageMenuTextBtn;
class HomePageMenuVideoBtn;

/// The home menu: three video panels in a shallow arc (TV left, internet centre, mobile
/// app right) with a red text button under each. A tap on a panel or its button names
/// the chosen view to the navigation; the panels fly apart into the depth when a page
/// opens and come back on the way home.
class HomePageMenuView : public AbstractSprite {
    Q_OBJECT
public:
    struct Layout {
        static constexpr double PANEL_TOP = 276;
        static constexpr double PANEL_SPACING = 520;
        static constexpr double SIDE_ROTATION_Y = 30;
        static constexpr double SIDE_Z = 300;
        static constexpr double CENTER_SHIFT_X = 9;
        static constexpr double BUTTON_ROW_BELOW_MIDDLE = 170;
        static constexpr double BUTTON_GAP = 175;
    };
    struct Timing {
        static constexpr double SPEED = 0.65;
        static constexpr double FADE_IN = 0.4;
        static constexpr double FADE_IN_STEP = 0.4;
        static constexpr double RESET_DELAY = 0.3;
        static constexpr double BUTTONS_IN_DELAY = 0.6;
    };
    struct Disperse {
        static constexpr double Z = 3000;
        static constexpr double RISE = 90;
        static constexpr double STEP_X = 3200;
        static constexpr double TV_WIDTHS_LEFT = 7;
        static constexpr double TV_ROTATION_Y = -45;
        static constexpr double ROTATION_Y_STEP = 60;
        static constexpr double ALPHA = 0.5;
    };

    HomePageMenuView();

    void disperseMenu();
    void reset(bool isHardReset = false);
    void stopAllVideos();
    void resumeAllVideos();
    /// Seeks the mobile-app panel's clip.
    void tellCenterVideoToSeek(double seconds);

    HomePageMenuVideoBtn* tvPanel() const { return _tv; }
    HomePageMenuVideoBtn* internetPanel() const { return _internet; }
    HomePageMenuVideoBtn* mobileAppPanel() const { return _mobileApp; }
    DisplayObject* buttonRow() const { return _buttons; }

    /// What a tap on an entry does: navigates to `viewId` and tracks the choice.
    void select(const QString& viewId);

    Signal<> ready;
    Signal<> eventMenuResetFinishSig;

protected:
    void onAddedToStage() override;

private:
    struct Entry {
        HomePageMenuVideoBtn* panel;
        HomePageMenuTextBtn* button;
        QString viewId;
    };
    void makePanels();
    void makeButtons();
    void wire(const Entry& entry);
    void fadeIn();
    void finishFadeIn();

    HomePageMenuVideoBtn* _tv = nullptr;
    HomePageMenuVideoBtn* _internet = nullptr;
    HomePageMenuVideoBtn* _mobileApp = nullptr;
    DisplayObject* _buttons = nullptr;
    /// In the order TV, mobile app, internet: the order of the disperse animation.
    std::vector<Entry> _entries;
};
