#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;

/// A button of the phone's remote-control panel: its normal picture, or its pressed
/// picture while toggle() has swapped them; its size is the normal picture's. The press
/// signal fires on a pointer press on the button, `release` on the next pointer release
/// anywhere on the stage after it (only after a press).
class TVRemoteControlBtn : public AbstractSprite {
    Q_OBJECT
public:
    /// `touchMargin`: how far beyond the picture, on every side, a press still counts.
    TVRemoteControlBtn(const QString& picture, const QString& pressedPicture, double touchMargin = 0);

    void toggle();
    bool showsPressed() const;

    Signal<> pressSig;
    Signal<> release;

    double width() const override;
    double height() const override;

protected:
    void onAddedToStage() override;

private:
    QString _pictureName;
    QString _pressedName;
    double _touchMargin;
    Bitmap* _picture = nullptr;
    Bitmap* _pressed = nullptr;
};

/// Play: press signal `click`.
class TVRemoteControlPlayBtn : public TVRemoteControlBtn {
    Q_OBJECT
public:
    TVRemoteControlPlayBtn();
    Signal<>& click = pressSig;
};

/// Pause: press signal `click`.
class TVRemoteControlPauseBtn : public TVRemoteControlBtn {
    Q_OBJECT
public:
    TVRemoteControlPauseBtn();
    Signal<>& click = pressSig;
};

/// Rewind, held: press signal `down`; a press 10 px beyond the picture still counts.
class TVRemoteControlRewindBtn : public TVRemoteControlBtn {
    Q_OBJECT
public:
    TVRemoteControlRewindBtn();
    Signal<>& down = pressSig;
};

/// Fast-forward, held: press signal `down`; a press 10 px beyond the picture still counts.
class TVRemoteControlForwardBtn : public TVRemoteControlBtn {
    Q_OBJECT
public:
    TVRemoteControlForwardBtn();
    Signal<>& down = pressSig;
};
