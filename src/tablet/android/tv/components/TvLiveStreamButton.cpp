#include "tablet/android/tv/components/TvLiveStreamButton.h"

#include "platform/media/PictureLoader.h"
#include "tablet/android/tv/components/HeldPress.h"

TvLiveStreamButton::TvLiveStreamButton(const QString& picture, const QString& pressedPicture)
    : _pictureSource(picture), _pressedSource(pressedPicture)
{
    // The pictures are drawn; the button takes the press.
    setMouseChildren(false);
}

void TvLiveStreamButton::onAddedToStage()
{
    _picture = new PictureLoader(true);
    addChild(_picture);
    _picture->load(_pictureSource);
    _pressed = new PictureLoader(true);
    _pressed->setVisible(false);
    addChild(_pressed);
    _pressed->load(_pressedSource);
    new HeldPress(
        this, [this] { showPressed(true); },
        [this] {
            showPressed(false);
            click.dispatch(this);
        });
}

bool TvLiveStreamButton::isPressed() const
{
    return _pressed && _pressed->isVisible();
}

void TvLiveStreamButton::showPressed(bool pressed)
{
    _pressed->setVisible(pressed);
    _picture->setVisible(!pressed);
}
