#include "tablet/android/tv/views/TvInteractiveLiveStreamTvView.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoPlayer.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/components/TvLiveStreamButton.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvInteractiveLiveStreamTvView::TvInteractiveLiveStreamTvView(std::shared_ptr<TVLiveStreamingModel> model)
    : _model(std::move(model))
{
}

void TvInteractiveLiveStreamTvView::onAddedToStage()
{
    addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("phoneShellVerticalBg.png"))));
    addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("tvInteractiveHeader.png"))));
    auto* header = new TvInteractiveHeaderLabel(_model->header);
    header->setPosition(HEADER_LABEL_X, (HEADER_HEIGHT - header->height()) / 2);
    addChild(header);

    _listView = addChild(new DisplayObject);
    for (size_t i = 0; i < _model->vShows.size(); ++i) {
        const TVLiveStreamingShowModel& show = _model->vShows[i];
        auto* row = new TvLiveStreamButton(show.image1, show.image1Down);
        row->setPosition(LIST_X, HEADER_HEIGHT + LIST_GAP + ROW_STEP * static_cast<double>(i));
        row->click.add([this, i](TvLiveStreamButton*) { onClick(static_cast<int>(i)); }, this);
        _listView->addChild(row);
        _list.push_back(row);
    }
}

void TvInteractiveLiveStreamTvView::onClick(int index)
{
    liveStreamShowSelectSig.dispatch(index);
    TrackingManager::trackEvent(trackModel->eventCategories["mobile_app"],
                                trackModel->eventActions["live_streaming"],
                                trackModel->eventLabels.item("channels", index));
}

void TvInteractiveLiveStreamTvView::showVideo(int index)
{
    if (index < 0 || index >= static_cast<int>(_model->vShows.size()) || !_listView)
        return;
    _selected = index;
    const TVLiveStreamingShowModel& show = _model->vShows[static_cast<size_t>(index)];
    if (!_videoView) {
        _videoView = true;
        _listView->setVisible(false);
        _player = std::make_unique<VideoPlayer>(VIDEO_WIDTH, VIDEO_HEIGHT);
        _player->setLoop(true);
        _player->setVolume(0);
        _player->container()->setY(HEADER_HEIGHT);
        addChild(_player->container());
        _player->setSource(show.videoSmall);
        _player->play();
        _info = new PictureLoader(true);
        _info->setPosition(INFO_X, HEADER_HEIGHT + VIDEO_HEIGHT + INFO_GAP);
        addChild(_info);
    } else {
        _player->setSource(show.videoSmall);
        _player->play();
    }
    _info->unload();
    _info->load(show.image2);
    layOutSmallButtons();
}

void TvInteractiveLiveStreamTvView::layOutSmallButtons()
{
    if (_small.empty()) {
        for (size_t i = 0; i < _model->vShows.size(); ++i) {
            const TVLiveStreamingShowModel& show = _model->vShows[i];
            auto* button = new TvLiveStreamButton(show.image3, show.image3Down);
            button->click.add([this, i](TvLiveStreamButton*) { onClick(static_cast<int>(i)); }, this);
            addChild(button);
            _small.push_back(button);
        }
    }
    double x = BUTTONS_X;
    for (size_t i = 0; i < _small.size(); ++i) {
        TvLiveStreamButton* button = _small[i];
        button->setVisible(static_cast<int>(i) != _selected);
        if (!button->isVisible())
            continue;
        button->setPosition(x, BUTTONS_Y);
        x += BUTTON_STEP;
    }
}

void TvInteractiveLiveStreamTvView::stopVideo()
{
    if (_player)
        _player->pause();
}
