#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/tv/components/TvMultiRoomVideoPlayer.h"

#include <functional>
#include <memory>

class TvMultiRoomViewingModel;

/// The multi-room demonstration: one muted looping video that fades in, with no controls.
class TvMultiRoomView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double VIDEO_X = 320;
    static constexpr double VIDEO_Y = 40;
    static constexpr double FADE = 0.3;
    static constexpr double FADE_IN_DELAY = 0.1;

    /// Starts the video at once, transparent.
    explicit TvMultiRoomView(std::shared_ptr<TvMultiRoomViewingModel> model);

    /// Fades the picture in; `callback` when it is in (0.4 s).
    void animateIn(std::function<void()> callback);
    /// Pauses the video and fades its last picture out, then stops the video and calls
    /// `callback`.
    void animateOut(std::function<void()> callback);

    TvMultiRoomVideoPlayer& player() { return _player; }

private:
    std::shared_ptr<TvMultiRoomViewingModel> _model;
    TvMultiRoomVideoPlayer _player;
};
