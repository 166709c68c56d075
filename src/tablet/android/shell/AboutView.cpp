#include "tablet/android/shell/AboutView.h"

#include "ane/NativeExtension.h"
#include "tablet/android/config/ConfigModel.h"
#include "tracking/InternetUtil.h"

AboutView::AboutView()
{
    setObjectName(QStringLiteral("AboutView"));
}

void AboutView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _background = new DisplayObject;
    _background->graphics().beginFill(BACKGROUND_COLOR);
    _background->graphics().drawRect(0, 0, stageWidth(), stageHeight());
    _background->graphics().endFill();
    _background->graphicsChanged();
    addChild(_background);

    _rowsContainer = new DisplayObject;
    addChild(_rowsContainer);
    const ConfigModel& config = *ConfigModel::getInstance();
    const GlobalModel& global = *ConfigModel::getInstance()->getGlobalModel();
    addRow(QStringLiteral("Environment: "), global.environment);
    addRow(QStringLiteral("IMEI/MEID: "), config.deviceId());
    bool outdated = false;
    addRow(QStringLiteral("Application Version: "), applicationVersion(&outdated));
    if (outdated)
        _rows.back().value->setTint(OUTDATED_COLOR);
    addRow(QStringLiteral("Content Version: "), QString::number(global.assetVersion));
    addRow(QStringLiteral("Last Updated: "), global.lastUpdatedDate);
    addRow(QStringLiteral("Description:"), global.updateDescription);
    addRow(QStringLiteral("Device Model:"), _ane->getDeviceModel());
    addRow(QStringLiteral("OS:"), _ane->getDeviceOS());
    addRow(QStringLiteral("Resolution:"), QStringLiteral("%1x%2").arg(stageWidth()).arg(stageHeight()));
    addRow(INTERNET_CAPTION, QString());
    checkInternet();

    _closeBtn = new CloseBtn;
    _closeBtn->setPosition(stageWidth() - CLOSE_MARGIN - _closeBtn->width(), CLOSE_MARGIN);
    _closeBtn->click.add([this](PointerEvent&) { hide(); }, this);
    addChild(_closeBtn);

    _topLeft = makeCorner(0);
    _topLeft->mouseDown.add([this](PointerEvent&) { onTopLeftPress(); }, this);
    _topRight = makeCorner(stageWidth() - CORNER_SIZE);
    _topRight->mouseDown.add([this](PointerEvent&) { onTopRightPress(); }, this);
    hide();
}

// With no latest version known there is nothing to be outdated against: the version
// stands alone.
QString AboutView::applicationVersion(bool* outdated) const
{
    const GlobalModel& global = *ConfigModel::getInstance()->getGlobalModel();
    *outdated = !global.latestApkVersion.isEmpty() && global.apkVersion != global.latestApkVersion;
    if (!*outdated)
        return global.apkVersion;
    return global.apkVersion + QStringLiteral(" (Outdated. Latest version is ") + global.latestApkVersion +
           QStringLiteral(")");
}

void AboutView::addRow(const QString& caption, const QString& value)
{
    Row row;
    row.caption = new AboutViewLabel(caption, LabelStyles::DISPLAY);
    _rowsContainer->addChild(row.caption);
    if (!value.isNull())
        setValue(row, value);
    _rows.push_back(row);
    layoutRows();
}

void AboutView::setValue(Row& row, const QString& value)
{
    row.value = new AboutViewLabel;
    // Values are plain text: a device model or a description never turns into markup.
    row.value->setText(value);
    _rowsContainer->addChild(row.value);
}

// Each row directly under the previous one, each value 5 px right of its caption; the
// block is centred on the screen.
void AboutView::layoutRows()
{
    double y = 0;
    for (Row& row : _rows) {
        row.caption->setPosition(0, y);
        double height = row.caption->height();
        if (row.value) {
            row.value->setPosition(row.caption->width() + VALUE_GAP, y);
            height = std::max(height, row.value->height());
        }
        y += height;
    }
    _rowsContainer->setPosition((stageWidth() - _rowsContainer->width()) / 2,
                                (stageHeight() - _rowsContainer->height()) / 2);
}

void AboutView::checkInternet()
{
    InternetUtil::checkInternetConnection(
        [this](bool available) {
            setValue(_rows.back(), available ? QStringLiteral("ON") : QStringLiteral("OFF"));
            layoutRows();
        },
        this);
}

DisplayObject* AboutView::makeCorner(double x)
{
    auto* corner = new DisplayObject;
    corner->graphics().beginFill(0, 0);
    corner->graphics().drawRect(0, 0, CORNER_SIZE, CORNER_SIZE);
    corner->graphics().endFill();
    corner->graphicsChanged();
    corner->setPosition(x, 0);
    addChild(corner);
    return corner;
}

void AboutView::onTopLeftPress()
{
    if (_tapCount == 1)
        _tapCount = 2;
}

void AboutView::onTopRightPress()
{
    if (_tapCount != 2)
        return;
    _tapCount = 1;
    show();
}

void AboutView::show()
{
    _shown = true;
    _tapCount = 1;
    _background->setVisible(true);
    _rowsContainer->setVisible(true);
    _closeBtn->setVisible(true);
    _topLeft->setVisible(false);
    _topRight->setVisible(false);
    if (DisplayObject* parent = parentObject())
        parent->bringToFront(this);
}

void AboutView::hide()
{
    _shown = false;
    _tapCount = 1;
    _background->setVisible(false);
    _rowsContainer->setVisible(false);
    _closeBtn->setVisible(false);
    _topLeft->setVisible(true);
    _topRight->setVisible(true);
}
