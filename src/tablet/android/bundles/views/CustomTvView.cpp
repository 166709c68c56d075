#include "tablet/android/bundles/views/CustomTvView.h"

#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/BundlesOfferGridContainer.h"
#include "tablet/android/bundles/components/CustomTvFeatureImage.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/CustomTvModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>
#include <cmath>

CustomTvView::CustomTvView(std::shared_ptr<CustomTvModel> model)
    : AbstractGridView(model.get()), _custom(std::move(model))
{
    setObjectName(QStringLiteral("CustomTvView"));
}

QStringList CustomTvView::picturesOf(const CustomTvModel& custom)
{
    return QStringList{custom.bgSrc, custom.subheaderSrc} + custom.vFeatures_long + custom.vFeatures_short;
}

void CustomTvView::onAddedToStage()
{
    AbstractGridView::onAddedToStage();
    SCROLL_VIEW_W = static_cast<int>(stageWidth());
    VIEWPORT_H = static_cast<int>(stageHeight() - BundlesGridConfigModel::BOTTOM_SPACE);
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, 0, stageWidth(), stageHeight());
    graphics().endFill();
    graphicsChanged();
    if (!_custom->headingWhite.isEmpty()) {
        _titleLabelWhite =
            new BundlesViewTitleLabel(_custom->headingWhite, TITLE_COLOR, LabelStyles::DISPLAY);
        _titleLabelWhite->setPosition(TITLE_X, TITLE_Y);
        addChild(_titleLabelWhite);
    }
    _bgLoader = new PictureLoader(true);
    _bgLoader->setVisible(false);
    addChild(_bgLoader);
    _bgLoader->completed.addOnce(
        [this](const QImage&) {
            if (isOnStage())
                onBackgroundLoaded();
        },
        this);
    _bgLoader->load(_custom->bgSrc);
    TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("bundles_custom_tv")]);
}

void CustomTvView::onBackgroundLoaded()
{
    coontainerMask = new DisplayObject;
    coontainerMask->graphics().beginFill(0);
    coontainerMask->graphics().drawRect(0, 0, SCROLL_VIEW_W, VIEWPORT_H);
    coontainerMask->graphics().endFill();
    coontainerMask->graphicsChanged();
    addChildAt(coontainerMask, 0);

    scrollModel = std::make_unique<ScrollModel>(VIEWPORT_H);
    _container = new BundlesOfferGridContainer(scrollModel.get());
    _bgLoader->setVisible(true);
    _container->addChild(takeChild(_bgLoader));
    // The title scrolls with the page: left where it was, the cards would pass beneath it
    // and both would show, one through the other.
    if (_titleLabelWhite)
        _container->addChild(takeChild(_titleLabelWhite.get()));
    _container->setMask(coontainerMask);
    addChildAt(_container, 0);

    sliderView = new ScrollSliderView(scrollModel.get(), new SliderBar, VIEWPORT_H - SLIDER_SHORTER);
    sliderView->setPosition(SCROLL_VIEW_W, SLIDER_Y);
    sliderView->setVisible(false);
    addChild(sliderView);
    scrollController = std::make_unique<ScrollController>(stage(), scrollModel.get());
    scrollController->setView(_container);
    scrollController->setSliderView(sliderView);

    makeCards();
    layout(BLOCK_BELOW);
    scrollModel->setScrollViewH(_contentHeight);
    _container->setHeight(_contentHeight);
}

void CustomTvView::makeCards()
{
    const double wide = BundlesGridConfigModel::CUSTOM_TV_CONTENT_WIDTH;
    int n = 0;
    const auto add = [this, &n](const QString& picture, double width) {
        auto* card = new CustomTvFeatureImage(n++, picture, width);
        card->toggle.add([this] { layout(BLOCK_BELOW_AFTER_TOGGLE); }, this);
        card->toggleEnd.add([this](int index, bool folding) { onToggleEnd(index, folding); }, this);
        _container->addChild(card);
        _cards.push_back(card);
    };
    for (const QString& picture : _custom->vFeatures_long)
        add(picture, wide);
    _wideCount = _cards.size();
    // Even entries go to the left column, odd ones to the right: the left column's cards are
    // numbered first.
    const QStringList& narrow = _custom->vFeatures_short;
    for (qsizetype i = 0; i < narrow.size(); i += 2)
        add(narrow[i], NARROW_WIDTH);
    _leftCount = _cards.size() - _wideCount;
    for (qsizetype i = 1; i < narrow.size(); i += 2)
        add(narrow[i], NARROW_WIDTH);

    _subheader = new PictureLoader(true);
    _container->addChild(_subheader);
    _subheader->load(_custom->subheaderSrc);
}

void CustomTvView::layout(double blockBelow)
{
    const double left = stageWidth() / 2 - BundlesGridConfigModel::CUSTOM_TV_CONTENT_WIDTH / 2;
    double y = FIRST_CARD_Y;
    double wideBottom = FIRST_CARD_Y;
    for (size_t i = 0; i < _wideCount; ++i) {
        _cards[i]->setPosition(left, y);
        wideBottom = y + _cards[i]->height();
        y = wideBottom + GAP;
    }
    _subheader->setPosition(left, wideBottom + SUBHEADER_BELOW);
    const auto stack = [this, wideBottom, blockBelow](size_t from, size_t to, double x) {
        double columnY = wideBottom + blockBelow;
        for (size_t i = from; i < to; ++i) {
            _cards[i]->setPosition(x, columnY);
            columnY += _cards[i]->height() + GAP;
        }
        return columnY;
    };
    const double leftEnd = stack(_wideCount, _wideCount + _leftCount, left);
    const double rightEnd = stack(_wideCount + _leftCount, _cards.size(), left + NARROW_WIDTH + GAP);
    _contentHeight = std::max(leftEnd, rightEnd);
    // A drag may start anywhere on the page, between the cards too.
    Graphics& g = _container->graphics();
    g.clear();
    g.beginFill(0, 0);
    g.drawRect(0, 0, SCROLL_VIEW_W, _contentHeight);
    g.endFill();
    _container->graphicsChanged();
}

void CustomTvView::onToggleEnd(int n, bool folding)
{
    const double viewport = scrollModel->viewportHeight();
    Tween::killTweensOf(_container);
    if (_contentHeight > viewport) {
        scrollModel->setScrollViewH(_contentHeight);
        _container->setHeight(_contentHeight);
        sliderView->setVisible(true);
        const double lowest = viewport - _contentHeight;
        if (_container->y() < lowest)
            Tween::to(_container, SETTLE, TweenVars().y(lowest).onUpdate([this] { moveSliderAlong(); }));
        else
            moveSliderAlong();
    } else {
        scrollModel->setScrollViewH(_contentHeight);
        _container->setHeight(_contentHeight);
        sliderView->setVisible(false);
        if (_container->y() != 0)
            Tween::to(_container, SETTLE, TweenVars().y(0));
    }
    track(n, folding);
}

void CustomTvView::moveSliderAlong()
{
    const double range = scrollModel->viewportHeight() - _contentHeight;
    sliderView->scrollToPercent(range < 0 ? std::abs(_container->y() / range) : 0);
}

void CustomTvView::track(int n, bool folding)
{
    const QString name = trackModel->eventLabels.item(QStringLiteral("custom_tv_feature_names"), n);
    // A card beyond the configured names has no name to report: the event goes without a label.
    const QString label =
        name.isNull()
            ? QString()
            : name + QLatin1Char(' ') +
                  trackModel->eventLabels[folding ? QStringLiteral("see_less") : QStringLiteral("see_all")];
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                trackModel->eventActions[QStringLiteral("custom_tv")], label);
}
