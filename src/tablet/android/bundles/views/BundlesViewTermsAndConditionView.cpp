#include "tablet/android/bundles/views/BundlesViewTermsAndConditionView.h"

#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/page/BackBtn.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

BundlesViewTermsAndConditionView::BundlesViewTermsAndConditionView(std::shared_ptr<BundlesViewModel> model)
    : _model(std::move(model))
{
    setMouseEnabled(false);
}

void BundlesViewTermsAndConditionView::load(const QString& src, bool noScroll)
{
    if (_loader) {
        _loader->unload();
        _loader->parentObject()->removeChild(_loader);
    }
    _noScroll = noScroll;
    _loader = new PictureLoader(true);
    _loader->setVisible(false);
    addChild(_loader);
    // A load that ends after the next load() or after the panel left the stage is dropped.
    PictureLoader* loader = _loader;
    _loader->completed.addOnce(
        [this, loader](const QImage&) {
            if (loader == _loader && isOnStage())
                onDocumentLoaded();
        },
        this);
    // The document shows only once the panel slides up: no frame waits for its decoding.
    _loader->loadUnhurried(src);
}

void BundlesViewTermsAndConditionView::onDocumentLoaded()
{
    _loader->setX((stageWidth() - _loader->width()) / 2);
    const double viewport = stageHeight() - BAND_HEIGHT;
    clearDocumentFrame();

    _scrollModel = std::make_unique<ScrollModel>(viewport);
    _scrollView = new AbstractScrollView(_scrollModel.get());
    addChildAt(_scrollView, 0);

    _cta = new TermsAndCondsBtn(_model->termsConditionsTitle);
    _cta->setPosition(stageWidth() - _cta->width() - LINK_RIGHT, BAND_HEIGHT - _cta->height());
    _cta->click.add([this](PointerEvent&) { toggle.dispatch(); }, this);
    addChild(_cta);

    _scrollView->addChild(takeChild(_loader));
    _showScroll = !_noScroll && _loader->y() + _loader->image().height() > viewport;
    Graphics& g = _scrollView->graphics();
    g.beginFill(FILL_COLOR);
    g.drawRect(0, 0, stageWidth(), stageHeight());
    g.endFill();
    _scrollView->graphicsChanged();

    if (_showScroll) {
        makeFadeBand();
        makeSlider();
        _scrollController = std::make_unique<ScrollController>(stage(), _scrollModel.get());
        _scrollController->setView(_scrollView);
        _scrollController->setSliderView(_slider);
        _scrollModel->setScrollViewH(documentHeight());
    }

    _backBtn = new BackBtn(ConfigModel::getInstance()->getGlobalModel()->backBtnLabel);
    _backBtn->setVisible(false);
    _backBtn->setX(BACK_X);
    addChild(_backBtn);

    if (!_bottomShadow) {
        _bottomShadow = new Bitmap(BuiltinPictures::get(SHADOW_PICTURE), true);
        _bottomShadow->setY(SHADOW_OVERLAP - _bottomShadow->height());
        _bottomShadow->setMouseEnabled(false);
        addChild(_bottomShadow);
    }
    documentReady.dispatch();
}

// The picture is hidden while the panel is down, so the container's visible children do not
// measure it: the document is as tall as the picture or the grey fill, whichever is taller.
double BundlesViewTermsAndConditionView::documentHeight() const
{
    return std::max(_loader->y() + _loader->image().height(), stageHeight());
}

void BundlesViewTermsAndConditionView::clearDocumentFrame()
{
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(_cta), static_cast<DisplayObject*>(_gradientBottom),
          static_cast<DisplayObject*>(_slider), static_cast<DisplayObject*>(_backBtn),
          static_cast<DisplayObject*>(_scrollView)}) {
        if (part)
            part->parentObject()->removeChild(part);
    }
    _cta = nullptr;
    _gradientBottom = nullptr;
    _slider = nullptr;
    _backBtn = nullptr;
    _scrollView = nullptr;
    _backSubscription = 0;
    _scrollController.reset();
    _scrollModel.reset();
}

// White from transparent to opaque over the top of a band whose bottom lies on the
// screen's bottom edge while the panel is up: the document fades out above the links.
void BundlesViewTermsAndConditionView::makeFadeBand()
{
    _gradientBottom = new DisplayObject;
    const QRectF band(0, stageHeight() - FADE_HEIGHT, stageWidth(), FADE_HEIGHT);
    Graphics& g = _gradientBottom->graphics();
    const int rampEnd = static_cast<int>(std::lround(255 * FADE_RAMP / FADE_HEIGHT));
    g.beginGradientFill(Graphics::GradientType::Linear, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {0, 1, 1},
                        {0, rampEnd, 255}, band, M_PI / 2);
    g.drawRect(band.x(), band.y(), band.width(), band.height());
    g.endFill();
    _gradientBottom->graphicsChanged();
    _gradientBottom->setVisible(false);
    _gradientBottom->setMouseEnabled(false);
    addChild(_gradientBottom);
}

void BundlesViewTermsAndConditionView::makeSlider()
{
    const double viewport = _scrollModel->viewportHeight();
    _slider = new ScrollSliderView(_scrollModel.get(), new SliderBar, viewport);
    _slider->setVisible(false);
    _slider->setAlpha(0);
    _slider->setPosition(stageWidth() - SliderBar::barWidth / 2, SLIDER_Y);
    addChild(_slider);
}

void BundlesViewTermsAndConditionView::doToggle(std::function<void()> callback)
{
    if (_backBtn) {
        _backBtn->setVisible(!_backBtn->isVisible());
        _backBtn->click.remove(std::exchange(_backSubscription, 0));
    }
    if (_cta)
        _cta->setVisible(!_cta->isVisible());
    if (y() > 0)
        open(callback);
    else
        close(callback);
}

void BundlesViewTermsAndConditionView::open(const std::function<void()>& callback)
{
    Tween::to(this, SLIDE, TweenVars().y(0));
    if (_backBtn) {
        // Placed by its height, which a hidden button does not measure.
        _backBtn->setY(stageHeight() - _backBtn->height() - BACK_BOTTOM);
        _backSubscription = _backBtn->click.addOnce([this](PointerEvent&) { toggle.dispatch(); }, this);
    }
    if (_loader)
        _loader->setVisible(true);
    if (_showScroll) {
        _gradientBottom->setVisible(true);
        Tween::to(_slider, SLIDER_FADE,
                  TweenVars().autoAlpha(1).delay(SLIDER_FADE_DELAY).onComplete([callback] {
                      if (callback)
                          callback();
                  }));
        _scrollView->setHeight(documentHeight());
    } else if (callback) {
        callback();
    }
    TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("bundles_terms_and_conditions")]);
}

void BundlesViewTermsAndConditionView::close(const std::function<void()>& callback)
{
    Tween::to(this, SLIDE, TweenVars().y(stageHeight() - BAND_HEIGHT).onComplete([this, callback] {
        if (_loader)
            _loader->setVisible(false);
        if (callback)
            callback();
    }));
    if (!_scrollView)
        return;
    AbstractScrollView* view = _scrollView;
    ScrollSliderView* slider = _slider;
    Tween::killTweensOf(view);
    Tween::to(view, SLIDE, TweenVars().y(view->origY()).onUpdate([view, slider] {
        const double range = view->scrollModel()->scrollViewH() - view->scrollModel()->viewportHeight();
        if (slider && range > 0)
            slider->scrollToPercent(std::abs(view->y()) / range);
    }));
    if (_showScroll) {
        Tween::killTweensOf(_slider);
        _gradientBottom->setVisible(false);
        _slider->setVisible(false);
        _slider->setAlpha(0);
        _scrollView->deactivate();
    }
}
