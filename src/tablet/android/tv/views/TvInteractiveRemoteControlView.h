#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class Bitmap;
class TVRemoteControlForwardBtn;
class TVRemoteControlPauseBtn;
class TVRemoteControlPlayBtn;
class TVRemoteControlRewindBtn;
class TvRemoteControlModel;

/// The phone's remote-control panel: a header bar, the background with a pulsing glow,
/// and play, pause, rewind and fast-forward buttons. Actions go out on interactSig as
/// the texts below; play and pause both toggle the panel's idea of whether the video
/// plays. Each button shows its pressed picture from its press to the next release
/// anywhere; a release is sent for rewind and fast-forward only after their press.
class TvInteractiveRemoteControlView : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString PLAY = QStringLiteral("play");
    static inline const QString PAUSE = QStringLiteral("pause");
    static inline const QString REWIND_DOWN = QStringLiteral("rewind_down");
    static inline const QString REWIND_RELEASE = QStringLiteral("rewind_release");
    static inline const QString FORWARD_DOWN = QStringLiteral("forward_down");
    static inline const QString FORWARD_RELEASE = QStringLiteral("forward_release");

    static constexpr double HEADER_WIDTH = 257;
    static constexpr double HEADER_HEIGHT = 31;
    static constexpr double GLOW_Y = 132;
    static constexpr double PLAY_Y = 188;
    static constexpr double HELD_X = 51;
    static constexpr double HELD_Y = 28;
    static constexpr double FORWARD_GAP = 13;
    static constexpr double GLOW_PULSE = 1.5;

    TvInteractiveRemoteControlView(std::shared_ptr<TvRemoteControlModel> model, bool isPlaying);

    bool isPlaying() const { return _isPlaying; }
    TVRemoteControlPlayBtn* playBtn() const { return _play; }
    TVRemoteControlPauseBtn* pauseBtn() const { return _pause; }
    TVRemoteControlRewindBtn* rewindBtn() const { return _rewind; }
    TVRemoteControlForwardBtn* forwardBtn() const { return _forward; }
    Bitmap* glow() const { return _glow; }

    Signal<const QString&> interactSig;

protected:
    void onAddedToStage() override;

private:
    void togglePlay(const char* labelKey);
    void track(const char* labelKey);
    void pulse(bool dim);

    std::shared_ptr<TvRemoteControlModel> _model;
    bool _isPlaying;
    Bitmap* _glow = nullptr;
    TVRemoteControlPlayBtn* _play = nullptr;
    TVRemoteControlPauseBtn* _pause = nullptr;
    TVRemoteControlRewindBtn* _rewind = nullptr;
    TVRemoteControlForwardBtn* _forward = nullptr;
};
