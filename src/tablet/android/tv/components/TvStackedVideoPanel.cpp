#include "tablet/android/tv/components/TvStackedVideoPanel.h"

TvStackedVideoPanel::TvStackedVideoPanel(const QString& source)
{
    _player.setSource(source);
    _player.setLoop(true);
    _player.setVolume(0);
    _player.metadataSig.add([this](const VideoMetadata& m) { _player.setSize(m.width, m.height); }, this);
    addChild(_player.container());
}

void TvStackedVideoPanel::play()
{
    _player.play();
}

void TvStackedVideoPanel::stop()
{
    _player.pause();
}

void TvStackedVideoPanel::resume()
{
    _player.play();
}
