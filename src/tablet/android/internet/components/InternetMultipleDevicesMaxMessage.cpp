#include "tablet/android/internet/components/InternetMultipleDevicesMaxMessage.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/kit/labels/Labels.h"

InternetMultipleDevicesMaxMessage::InternetMultipleDevicesMaxMessage(
    const std::shared_ptr<InternetMultipleDevicesModel>& model)
    : _resetBtn(new DisplayObject)
{
    graphics().beginFill(COLOR, OPACITY);
    graphics().drawCircle(0, 0, RADIUS);
    graphicsChanged();

    auto* copy = new InternetMultipleDevicesMaxMsgLabel(COPY_SIZE, model->maxDevicesCopy);
    copy->setMouseEnabled(false);
    copy->setPosition(-copy->width() / 2, COPY_TOP);
    addChild(copy);
    auto* speed = new InternetMultipleDevicesMaxMsgLabel(SPEED_SIZE, model->maxDevicesSpeed);
    speed->setMouseEnabled(false);
    speed->setPosition(-speed->width() / 2, copy->y() + copy->height());
    addChild(speed);

    auto* background = _resetBtn->addChild(
        new Bitmap(BuiltinPictures::get(QStringLiteral("maxDevicesMsgResetBtnBg.png")), true));
    auto* label = new InternetMultipleDevicesMaxMsgResetLabel(model->maxDevicesResetCopy);
    label->setMouseEnabled(false);
    label->setPosition((background->width() - label->width()) / 2,
                       (background->height() - label->height()) / 2);
    _resetBtn->addChild(label);
    _resetBtn->setPosition(-_resetBtn->width() / 2, speed->y() + speed->height() + RESET_GAP);
    addChild(_resetBtn);
    _resetBtn->mouseDown.add([this](PointerEvent&) { resetClick.dispatch(); });
}
