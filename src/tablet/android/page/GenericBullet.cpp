#include "tablet/android/page/GenericBullet.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsBulletModel.h"
#include "tablet/android/kit/labels/Labels.h"

GenericBullet::GenericBullet(const ViewDetailsBulletModel& model)
    : _model(std::move(model)),
      _radioOn(new Bitmap(BuiltinPictures::get(QStringLiteral("radioToggleON.png")))),
      _radioOff(new Bitmap(BuiltinPictures::get(QStringLiteral("radioToggleOFF.png"))))
{
    auto* title = new BulletTitle(model.title);
    auto* subhead = new BulletSubHeader(model.subhead);
    title->setMouseEnabled(false);
    subhead->setMouseEnabled(false);
    const double radioWidth = std::max(_radioOn->width(), _radioOff->width());
    title->setPosition(radioWidth + TITLE_GAP, (_radioOff->height() - title->height()) / 2);
    subhead->setPosition(title->x(), title->y() + title->height());
    _radioOn->setVisible(false);
    addChild(_radioOff);
    addChild(_radioOn);
    addChild(title);
    addChild(subhead);

    const QRectF content = localBounds();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(content.left() - TOUCH_MARGIN_X, content.top() - TOUCH_MARGIN_Y,
                        content.width() + 2 * TOUCH_MARGIN_X, content.height() + 2 * TOUCH_MARGIN_Y);
    graphicsChanged();
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

void GenericBullet::toggle()
{
    const bool on = !isOn();
    _radioOn->setVisible(on);
    _radioOff->setVisible(!on);
}

bool GenericBullet::isOn() const
{
    // Its own flag: the bullet itself is hidden while it waits to slide in.
    return _radioOn->isVisibleTo(this);
}
