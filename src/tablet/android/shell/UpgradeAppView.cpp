#include "tablet/android/shell/UpgradeAppView.h"

#include "ane/NativeExtension.h"
#include "platform/net/Browser.h"
#include "tablet/android/config/ConfigModel.h"

UpgradeAppView::UpgradeAppView()
{
    setObjectName(TAG);
}

void UpgradeAppView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    makeShade();
    makePanel();
    makeMessage();
    makeButton();
    _closeBtn = new CloseBtn;
    _closeBtn->setPosition(_panel->x() + _panel->width() - CLOSE_MARGIN - _closeBtn->width(),
                           _panel->y() + CLOSE_MARGIN);
    _closeBtn->click.addOnce([this](PointerEvent&) { close(); }, this);
    addChild(_closeBtn);
    // The prompt covers the screen, so every release lands on it and ends a hold on the
    // button or the picture.
    mouseUp.add(
        [this](PointerEvent&) {
            if (_held)
                _held->setAlpha(1);
            _held.clear();
        },
        this);
}

// The shade is this component's own drawing: it takes every press outside the panel.
void UpgradeAppView::makeShade()
{
    graphics().beginFill(SHADE_COLOR, SHADE_ALPHA);
    graphics().drawRect(0, 0, stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
}

void UpgradeAppView::makePanel()
{
    const double w = stageWidth() * PANEL_WIDTH;
    const double h = stageHeight() * PANEL_HEIGHT;
    _panel = new DisplayObject;
    _panel->graphics().beginFill(PANEL_COLOR);
    _panel->graphics().drawRect(0, 0, w, h);
    _panel->graphics().endFill();
    _panel->graphicsChanged();
    _panel->setPosition((stageWidth() - w) / 2, (stageHeight() - h) / 2);
    addChild(_panel);
}

void UpgradeAppView::makeMessage()
{
    _message = new StyledLabel(MESSAGE_STYLE, ConfigModel::getInstance()->getGlobalModel()->upgradeMessage,
                               _panel->width() - MESSAGE_RIGHT, -1);
    _message->setPosition(_panel->x() + MESSAGE_INSET, _panel->y() + MESSAGE_INSET);
    addChild(_message);
}

void UpgradeAppView::makeButton()
{
    const GlobalModel& global = *ConfigModel::getInstance()->getGlobalModel();
    if (!Browser::canOpen(QUrl(global.upgradeUrl, QUrl::StrictMode))) {
        _ane->log(TAG, QStringLiteral("upgrade address refused, no upgrade button: \"%1\" is not an http or "
                                      "https address")
                           .arg(global.upgradeUrl));
        return;
    }
    if (global.upgradeNewAppIcon.isEmpty())
        placeButton();
    else
        loadIcon(global.upgradeNewAppIcon);
}

void UpgradeAppView::loadIcon(const QString& source)
{
    _icon = hold(new PictureLoader(true));
    _icon->completed.addOnce([this](const QImage&) { placeButton(); }, this);
    _icon->failed.addOnce(
        [this](const QString& why) {
            _ane->log(TAG, QStringLiteral("new application picture not loaded, no upgrade button: ") + why);
        },
        this);
    _icon->load(source);
}

// The button at the message's left edge, its bottom 30 px above the panel's; the picture,
// when there is one, 10 px right of it and centred on it.
void UpgradeAppView::placeButton()
{
    _upgradeBtn = new UpgradeAppViewBtn(ConfigModel::getInstance()->getGlobalModel()->upgradeCta);
    _upgradeBtn->setPosition(_message->x(),
                             _panel->y() + _panel->height() - BUTTON_BOTTOM - _upgradeBtn->height());
    makePressable(_upgradeBtn, _upgradeBtn->click);
    addChild(_upgradeBtn);
    if (!_icon)
        return;
    _icon->setPosition(_upgradeBtn->x() + _upgradeBtn->width() + ICON_GAP,
                       _upgradeBtn->y() + (_upgradeBtn->height() - _icon->height()) / 2);
    // The picture opens on a tap (press and release); the button on its press.
    makePressable(_icon, _icon->mouseClick);
    addChild(_icon);
}

void UpgradeAppView::makePressable(DisplayObject* element, Signal<PointerEvent&>& signal)
{
    element->mouseDown.add(
        [this, element](PointerEvent&) {
            _held = element;
            element->setAlpha(PRESSED_ALPHA);
        },
        this);
    signal.add([this](PointerEvent&) { openUpgradeUrl(); }, this);
}

void UpgradeAppView::openUpgradeUrl()
{
    QString error;
    if (!Browser::openUrl(QUrl(ConfigModel::getInstance()->getGlobalModel()->upgradeUrl, QUrl::StrictMode),
                          &error))
        _ane->log(TAG, error);
}

void UpgradeAppView::close()
{
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
}
