#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"

void TvInteractiveSideMenuView::onAddedToStage()
{
    _default = new Bitmap(BuiltinPictures::get(QStringLiteral("tvInteractiveMenuDefault.png")));
    addChild(_default);
    _liveStream = new Bitmap(BuiltinPictures::get(QStringLiteral("tvInteractiveMenuLiveStream.png")));
    _liveStream->setVisible(false);
    addChild(_liveStream);
}

void TvInteractiveSideMenuView::showLiveStream()
{
    if (!_default)
        return;
    _default->setVisible(false);
    _liveStream->setVisible(true);
}

void TvInteractiveSideMenuView::reset()
{
    if (!_default)
        return;
    _default->setVisible(true);
    _liveStream->setVisible(false);
}

bool TvInteractiveSideMenuView::showsLiveStream() const
{
    return _liveStream && _liveStream->isVisible();
}
