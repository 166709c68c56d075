#include "tablet/android/promo/PromoBtn.h"

#include "ane/NativeExtension.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/promo/PromoCtaBtn.h"

PromoBtn::PromoBtn()
{
    setObjectName(TAG);
    const QString source = ConfigModel::getInstance()->getGlobalModel()->promoImage;
    _ane->log(TAG, QStringLiteral("INIT ") + source);
    _picture = new PictureLoader(true);
    _picture->completed.addOnce([this](const QImage&) { onLoadComplete(); }, this);
    _picture->failed.addOnce(
        [this](const QString& why) {
            _ane->log(TAG, QStringLiteral("picture not loaded, no promotion: ") + why);
        },
        this);
    _picture->load(source);
    addChild(_picture);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

double PromoBtn::width() const
{
    return _descLabel ? (_descLabel->x() + _descLabel->width()) * scaleX() : 0;
}

bool PromoBtn::isBuilt() const
{
    return _descLabel;
}

void PromoBtn::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    place();
}

void PromoBtn::onLoadComplete()
{
    _ane->log(TAG, QStringLiteral("onLoadComplete"));
    build();
    place();
}

void PromoBtn::build()
{
    const GlobalModel& global = *ConfigModel::getInstance()->getGlobalModel();
    _descLabel = new CornerPromoDescLabel(global.promoButtonDescCopy);
    _descLabel->setMouseEnabled(false);
    _descLabel->setPosition(_picture->width() + LABEL_GAP, LABEL_TOP);
    addChild(_descLabel);
    if (!global.promoButtonDescCopy.isEmpty()) {
        _ctaBtn = new PromoCtaBtn(global.promoButtonCtaCopy);
        _ctaBtn->setPosition(_descLabel->x(), _descLabel->y() + _descLabel->height() - CTA_OVERLAP);
        addChild(_ctaBtn);
    }
    drawPanel();
}

// Beneath everything, from the middle of the picture, as wide as the reported width and
// 50 pixels taller than what it lies under.
void PromoBtn::drawPanel()
{
    const QRectF content = localBounds();
    _panel = new DisplayObject;
    _panel->graphics().beginFill(PANEL_COLOR);
    _panel->graphics().drawRect(_picture->width() / 2, 0, width(), content.bottom() + PANEL_EXTRA_HEIGHT);
    _panel->graphics().endFill();
    _panel->graphicsChanged();
    addChildAt(_panel, 0);
}

void PromoBtn::place()
{
    if (isBuilt() && isOnStage())
        setPosition(stageWidth() - width() - RIGHT_MARGIN, TOP);
}
