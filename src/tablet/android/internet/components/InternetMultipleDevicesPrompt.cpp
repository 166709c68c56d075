#include "tablet/android/internet/components/InternetMultipleDevicesPrompt.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/labels/Labels.h"

void InternetMultipleDevicesPrompt::hide()
{
    Tween::kill(_fade);
    setAlpha(0);
}

void InternetMultipleDevicesPrompt::show(int total, const QString& copy)
{
    Tween::kill(_fade);
    setAlpha(1);
    if (!_bg) {
        _bg = new Bitmap(BuiltinPictures::get(QStringLiteral("internetMultipleDevicesPromptBg.png")), true);
        addChild(_bg);
    }
    if (!_number) {
        _number = new InternetMultipleDevicesPromptCopy({}, NUMBER_SIZE);
        _number->setMouseEnabled(false);
        addChild(_number);
    }
    _number->setText(QString::number(total));
    if (!_caption) {
        _caption = new InternetMultipleDevicesPromptCopy(copy, CAPTION_SIZE);
        _caption->setMouseEnabled(false);
        addChild(_caption);
    }
    centre();
    _fade = Tween::to(this, FADE, TweenVars().alpha(0).delay(HOLD));
}

void InternetMultipleDevicesPrompt::centre()
{
    _number->setPosition((_bg->width() - _number->width()) / 2, (_bg->height() - _number->height()) / 2);
    _caption->setPosition((_bg->width() - _caption->width()) / 2,
                          _number->y() + _number->height() + CAPTION_GAP);
}

QString InternetMultipleDevicesPrompt::number() const
{
    return _number ? _number->text() : QString();
}

QString InternetMultipleDevicesPrompt::caption() const
{
    return _caption ? _caption->text() : QString();
}
