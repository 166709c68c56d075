#include "tablet/android/page/GenericPromptMsg.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/Labels.h"

GenericPromptMsg::GenericPromptMsg(bool enableAction)
    : _plus(new Bitmap(BuiltinPictures::get(QStringLiteral("icon_plus.png")))),
      _minus(new Bitmap(BuiltinPictures::get(QStringLiteral("icon_minus.png"))))
{
    addSign = addChild(makeSign(_plus, enableAction));
    minusSign = addChild(makeSign(_minus, enableAction));
}

DisplayObject* GenericPromptMsg::makeSign(Bitmap* picture, bool visible)
{
    auto* sign = new DisplayObject;
    sign->addChild(picture);
    sign->setVisible(visible);
    return sign;
}

QRectF GenericPromptMsg::circle() const
{
    return QRectF(_bg->x(), _bg->y(), _bg->width(), _bg->height());
}

void GenericPromptMsg::placeSigns()
{
    // Measured by their pictures: a hidden sign reports no size.
    const QRectF c = circle();
    addSign->setPosition(c.right() + SIGN_GAP, c.center().y() - _plus->height() / 2);
    minusSign->setPosition(c.left() - SIGN_GAP - _minus->width(), c.center().y() - _minus->height() / 2);
}

void GenericPromptMsg::dropLabel(TvRecordShowPromptCopy* label)
{
    // A removed label reads null in its ChildPtr from now on.
    removeChild(label);
}

void GenericPromptMsg::update(const QString& s1, const std::optional<QString>& n,
                              const std::optional<QString>& s2)
{
    if (!_bg) {
        _bg = new Bitmap(BuiltinPictures::get(QStringLiteral("tvRecordShowPromptBg.png")), true);
        addChildAt(_bg, 0);
        placeSigns();
    }
    const QRectF c = circle();
    const QString display = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;

    dropLabel(_copy);
    _copy = new TvRecordShowPromptCopy(s1, display, COPY_SIZE);
    _copy->setPosition(c.center().x() - _copy->width() / 2, c.bottom() + COPY_GAP);
    addChild(_copy);

    dropLabel(_number);
    if (n) {
        _number = new TvRecordShowPromptCopy(*n, display, NUMBER_SIZE);
        _number->setPosition(c.center().x() - _number->width() / 2, c.center().y() - _number->height() / 2);
        addChild(_number);
    }

    dropLabel(_copy2);
    if (s2) {
        _copy->setPosition(c.left() - SIGN_GAP - _copy->width(), c.center().y() - _copy->height() / 2);
        _copy2 = new TvRecordShowPromptCopy(*s2, display, COPY_SIZE);
        _copy2->setPosition(addSign->x(), _copy->y());
        addChild(_copy2);
        hidePlus();
        hideMinus();
    }
}

void GenericPromptMsg::hidePlus()
{
    addSign->setVisible(false);
}

void GenericPromptMsg::showPlus()
{
    addSign->setVisible(true);
}

void GenericPromptMsg::hideMinus()
{
    minusSign->setVisible(false);
}

void GenericPromptMsg::showMinus()
{
    minusSign->setVisible(true);
}
