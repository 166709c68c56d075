#include "tablet/android/tv/components/TVRemoteControlBtn.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/tv/components/HeldPress.h"

namespace {
constexpr double HELD_TOUCH_MARGIN = 10;
}

TVRemoteControlBtn::TVRemoteControlBtn(const QString& picture, const QString& pressedPicture,
                                       double touchMargin)
    : _pictureName(picture), _pressedName(pressedPicture), _touchMargin(touchMargin)
{
    setMouseChildren(false);
    // Built at once, so the panel can place the button by its size before it joins.
    _picture = new Bitmap(BuiltinPictures::get(_pictureName), true);
    addChild(_picture);
    _pressed = new Bitmap(BuiltinPictures::get(_pressedName), true);
    _pressed->setVisible(false);
    addChild(_pressed);
    // An invisible touch area, the picture plus the margin on every side.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(-_touchMargin, -_touchMargin, _picture->width() + 2 * _touchMargin,
                        _picture->height() + 2 * _touchMargin);
    graphicsChanged();
}

void TVRemoteControlBtn::onAddedToStage()
{
    new HeldPress(
        this, [this] { pressSig.dispatch(); }, [this] { release.dispatch(); });
}

double TVRemoteControlBtn::width() const
{
    return _picture->width();
}

double TVRemoteControlBtn::height() const
{
    return _picture->height();
}

void TVRemoteControlBtn::toggle()
{
    _picture->setVisible(!_picture->isVisible());
    _pressed->setVisible(!_picture->isVisible());
}

bool TVRemoteControlBtn::showsPressed() const
{
    return _pressed->isVisible();
}

TVRemoteControlPlayBtn::TVRemoteControlPlayBtn()
    : TVRemoteControlBtn(QStringLiteral("tvRemoteControlPlayBtn.png"),
                         QStringLiteral("tvRemoteControlPlayBtnPressed.png"))
{
}

TVRemoteControlPauseBtn::TVRemoteControlPauseBtn()
    : TVRemoteControlBtn(QStringLiteral("tvRemoteControlPauseBtn.png"),
                         QStringLiteral("tvRemoteControlPauseBtnPressed.png"))
{
}

TVRemoteControlRewindBtn::TVRemoteControlRewindBtn()
    : TVRemoteControlBtn(QStringLiteral("tvRemoteControlRewindBtn.png"),
                         QStringLiteral("tvRemoteControlRewindBtnPressed.png"), HELD_TOUCH_MARGIN)
{
}

TVRemoteControlForwardBtn::TVRemoteControlForwardBtn()
    : TVRemoteControlBtn(QStringLiteral("tvRemoteControlForwardBtn.png"),
                         QStringLiteral("tvRemoteControlForwardBtnPressed.png"), HELD_TOUCH_MARGIN)
{
}
