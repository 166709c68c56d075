#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>
#include <vector>

class PictureLoader;
class TVLiveStreamingModel;
class TvLiveStreamButton;
class VideoPlayer;

/// The phone screen of the live-streaming demonstration. It opens on the channel list;
/// once a channel is shown it plays that channel's video under the header, its
/// information picture under the video, and a row of small buttons for every other
/// channel. It never returns to the list.
///
/// A click on a list row or a small button is sent as liveStreamShowSelectSig with the
/// channel index (and tracked); the host answers with showVideo().
class TvInteractiveLiveStreamTvView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double HEADER_HEIGHT = 31;
    static constexpr double HEADER_LABEL_X = 85;
    static constexpr double LIST_X = 5;
    static constexpr double LIST_GAP = 5;
    static constexpr double ROW_STEP = 92;
    static constexpr double VIDEO_WIDTH = 232;
    static constexpr double VIDEO_HEIGHT = 158;
    static constexpr double INFO_X = 15;
    static constexpr double INFO_GAP = 2;
    static constexpr double BUTTONS_Y = 300;
    static constexpr double BUTTONS_X = 5;
    static constexpr double BUTTON_STEP = 75;

    explicit TvInteractiveLiveStreamTvView(std::shared_ptr<TVLiveStreamingModel> model);

    void showVideo(int index);
    /// Pauses the channel's video, if one plays.
    void stopVideo();

    int selectedIndex() const { return _selected; }
    bool showsVideo() const { return _videoView; }
    const std::vector<TvLiveStreamButton*>& listButtons() const { return _list; }
    const std::vector<TvLiveStreamButton*>& smallButtons() const { return _small; }
    VideoPlayer* player() const { return _player.get(); }
    PictureLoader* info() const { return _info; }

    Signal<int> liveStreamShowSelectSig;

protected:
    void onAddedToStage() override;

private:
    void onClick(int index);
    void layOutSmallButtons();

    std::shared_ptr<TVLiveStreamingModel> _model;
    std::vector<TvLiveStreamButton*> _list;
    std::vector<TvLiveStreamButton*> _small;
    DisplayObject* _listView = nullptr;
    std::unique_ptr<VideoPlayer> _player;
    PictureLoader* _info = nullptr;
    bool _videoView = false;
    int _selected = -1;
};
