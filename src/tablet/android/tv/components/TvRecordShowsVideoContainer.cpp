#include "tablet/android/tv/components/TvRecordShowsVideoContainer.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/components/TvStackedVideoPanel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"

TvRecordShowsVideoContainer::TvRecordShowsVideoContainer(std::shared_ptr<TvRecordShowsModel> model)
    : _model(std::move(model))
{
}

void TvRecordShowsVideoContainer::playVideo(const QString& path)
{
    if (!_panel) {
        _panel = new TvStackedVideoPanel(path);
        _panel->setPosition(VIDEO_X, VIDEO_Y);
        addChild(_panel);
        auto* phone = new Bitmap(BuiltinPictures::get(QStringLiteral("tvRecordShowsPhone.png")), true);
        addChild(phone);
        _caption = new TvRecordShowsCopyUnderPhone(_model->copyUnderVideo);
        _caption->setPosition((phone->width() - _caption->width()) / 2, phone->height() + CAPTION_GAP);
        addChild(_caption);
    }
    _panel->player().setSource(path);
    _panel->play();
}
