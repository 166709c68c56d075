#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/media/VideoPlayer.h"

/// One show of the record-several-shows stack: a muted looping video shown at the
/// video's own size once its metadata arrive. stop() only pauses, so the panel keeps
/// its picture and resume() plays on from there.
class TvStackedVideoPanel : public AbstractSprite {
    Q_OBJECT
public:
    explicit TvStackedVideoPanel(const QString& source);

    void play();
    void stop();
    void resume();
    bool isPlaying() const { return _player.playing(); }
    VideoPlayer& player() { return _player; }

private:
    VideoPlayer _player;
};
