#include "tablet/android/bundles/views/BundlesOffersGridView.h"

#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Stage.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/BundlesOfferGridContainer.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

BundlesOffersGridView::BundlesOffersGridView(std::shared_ptr<BundlesAndOffersModel> model)
    : AbstractGridView(model.get()), _offers(std::move(model))
{
    setObjectName(QStringLiteral("BundlesOffersGridView"));
}

QStringList BundlesOffersGridView::picturesOf(const BundlesAndOffersModel& offers)
{
    return picturesOf(*offers.triplePlay);
}

QStringList BundlesOffersGridView::picturesOf(const BundlesPackageComboModel& package)
{
    return {package.topBarImg, package.gridImg, package.toggleImg};
}

void BundlesOffersGridView::onAddedToStage()
{
    AbstractGridView::onAddedToStage();
    SCROLL_VIEW_W = static_cast<int>(stageWidth());
    _titleLabelWhite = new BundlesViewTitleLabel(_offers->headingWhite, TITLE_COLOR, LabelStyles::DISPLAY);
    _titleLabelWhite->setPosition(TITLE_X, TITLE_Y);
    addChild(_titleLabelWhite);
    showPackage(_offers->triplePlay);
    TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("bundles_bundles_channels")]);
}

void BundlesOffersGridView::whenLoaded(PictureLoader* loader, std::function<void()> step)
{
    const quint64 generation = _generation;
    loader->completed.addOnce(
        [this, generation, step = std::move(step)](const QImage&) {
            if (generation == _generation && isOnStage())
                step();
        },
        this);
}

void BundlesOffersGridView::showPackage(const std::shared_ptr<BundlesPackageComboModel>& package)
{
    _currentPackage = package;
    clearPackage();
    _gridContentContainer = addChild(new DisplayObject);
    _gridTopBarLoader = new PictureLoader(true);
    _gridTopBarLoader->setPosition(0, _titleLabelWhite->y() + _titleLabelWhite->height() + BAR_BELOW_TITLE);
    addChild(_gridTopBarLoader);
    whenLoaded(_gridTopBarLoader, [this] { onTopBarLoaded(); });
    _gridTopBarLoader->load(package->topBarImg);
}

// The previous package's pictures go; its slider stays until the new grid has loaded.
void BundlesOffersGridView::clearPackage()
{
    ++_generation;
    for (PictureLoader* loader : {_toggleLoader, _gridLoader, _gridTopBarLoader})
        if (loader)
            loader->unload();
    if (_gridTopBarLoader)
        removeChild(_gridTopBarLoader);
    if (_grid) {
        _grid->removeChildren();
        _grid->deactivate();
    }
    if (_gridContentContainer)
        removeChild(_gridContentContainer);
    _gridTopBarLoader = nullptr;
    _gridLoader = nullptr;
    _toggleLoader = nullptr;
    _grid = nullptr;
    _gridContentContainer = nullptr;
    coontainerMask = nullptr;
}

void BundlesOffersGridView::onTopBarLoaded()
{
    _gridContentContainer->setY(_gridTopBarLoader->y() + _gridTopBarLoader->height());
    _gridLoader = new PictureLoader(true);
    whenLoaded(_gridLoader, [this] { onGridLoaded(); });
    _gridContentContainer->addChild(_gridLoader);
    _gridLoader->setVisible(false);
    _gridLoader->load(_currentPackage->gridImg);
}

void BundlesOffersGridView::onGridLoaded()
{
    const double barBottom = _gridTopBarLoader->y() + _gridTopBarLoader->height();
    VIEWPORT_H = static_cast<int>(stageHeight() - BundlesGridConfigModel::BOTTOM_SPACE - barBottom);

    coontainerMask = new DisplayObject;
    coontainerMask->graphics().beginFill(0);
    coontainerMask->graphics().drawRect(0, 0, SCROLL_VIEW_W, VIEWPORT_H);
    coontainerMask->graphics().endFill();
    coontainerMask->graphicsChanged();
    _gridContentContainer->addChild(coontainerMask);

    if (sliderView)
        removeChild(sliderView);
    sliderView = nullptr;
    scrollController.reset();
    scrollModel = std::make_unique<ScrollModel>(VIEWPORT_H);
    _grid = new BundlesOfferGridContainer(scrollModel.get());
    _gridLoader->setVisible(true);
    _grid->addChild(_gridContentContainer->takeChild(_gridLoader));

    _toggleLoader = new PictureLoader(true);
    _toggleLoader->setPosition(_currentPackage->toggleX, _currentPackage->toggleY);
    _toggleLoader->mouseDown.add(
        [this](PointerEvent& e) {
            e.stopPropagation();
            onSwitch();
        },
        this);
    _grid->addChild(_toggleLoader);
    _toggleLoader->load(_currentPackage->toggleImg);

    _grid->setMask(coontainerMask);
    _gridContentContainer->addChild(_grid);
    scrollModel->setScrollViewH(_grid->contentHeight());
    _grid->activate();

    sliderView = new ScrollSliderView(scrollModel.get(), new SliderBar, VIEWPORT_H - SLIDER_SHORTER);
    sliderView->setPosition(SCROLL_VIEW_W, barBottom + SLIDER_BELOW_BAR);
    addChild(sliderView);
    scrollController = std::make_unique<ScrollController>(stage(), scrollModel.get());
    scrollController->setView(_grid);
    scrollController->setSliderView(sliderView);
}

void BundlesOffersGridView::onSwitch()
{
    const bool toDouble = _currentPackage == _offers->triplePlay;
    const std::shared_ptr<BundlesPackageComboModel> next =
        toDouble ? _offers->doublePlay : _offers->triplePlay;
    // The grid shown stays until the other package's pictures are decoded, so the press's
    // frame neither waits for them nor shows an empty grid.
    const quint64 ticket = ++_switchTicket;
    PictureDecoder::instance().whenDecoded(picturesOf(*next), this, [this, ticket, next] {
        if (ticket == _switchTicket && isOnStage())
            showPackage(next);
    });
    TrackingManager::trackEvent(
        trackModel->eventCategories[QStringLiteral("bundles_channels")],
        trackModel->eventActions[QStringLiteral("bundles")],
        trackModel->eventLabels[toDouble ? QStringLiteral("phone_off") : QStringLiteral("phone_on")]);
}
