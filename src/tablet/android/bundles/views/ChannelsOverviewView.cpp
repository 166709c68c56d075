#include "tablet/android/bundles/views/ChannelsOverviewView.h"

#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "tablet/android/bundles/components/BundlesGridTopBar.h"
#include "tablet/android/bundles/components/BundlesOffersToggleBtn.h"
#include "tablet/android/bundles/components/ChannelOverviewAlphabetMenu.h"
#include "tablet/android/bundles/components/ChannelOverviewTogglesContainer.h"
#include "tablet/android/bundles/components/ChannelsOverviewGridView.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

ChannelsOverviewView::ChannelsOverviewView(std::shared_ptr<ChannelOverviewModel> model)
    : AbstractGridView(model.get()), _overview(std::move(model))
{
    setObjectName(QStringLiteral("ChannelsOverviewView"));
}

void ChannelsOverviewView::onAddedToStage()
{
    AbstractGridView::onAddedToStage();
    using Grid = BundlesGridConfigModel;
    SCROLL_VIEW_W = Grid::BUNDLES_VIEW_GRID_WIDTH;
    _titleLabelWhite = new BundlesViewTitleLabel(_overview->headingWhite, TITLE_COLOR, LabelStyles::DISPLAY);
    _titleLabelWhite->setPosition(TITLE_X, TITLE_Y);
    addChild(_titleLabelWhite);

    _filters = new ChannelOverviewTogglesContainer(*_overview);
    // The switches' row is centred on the title.
    _filters->setPosition(_titleLabelWhite->x() + _titleLabelWhite->width() + FILTERS_RIGHT_OF_TITLE,
                          _titleLabelWhite->y() +
                              (_titleLabelWhite->height() - _filters->allChannelsToggle()->height()) / 2);
    _filters->toggleSig.add([this](const QStringList& labels) { onFiltersChanged(labels); }, this);
    addChild(_filters);

    _gridTopBar = new BundlesGridTopBar(_overview->vColumnTitles, Grid::BUNDLES_VIEW_GRID_WIDTH,
                                        Grid::CHANNELS_OVERVIEW_FIRST_COLUMN_WIDTH,
                                        Grid::CHANNELS_OVERVIEW_LAST_COLUMN_WIDTH);
    _gridTopBar->setY(_titleLabelWhite->y() + _titleLabelWhite->height() + BAR_BELOW_TITLE);
    addChild(_gridTopBar);
    const double barBottom = _gridTopBar->y() + BundlesGridTopBar::CELL_HEIGHT;
    makeGridArea(barBottom);

    const QString first =
        _overview->vFilters.isEmpty() ? Grid::ALL_CHANNELS_FILTER : _overview->vFilters.front();
    _grid->refreshGrid({first});
    scrollModel->setScrollViewH(_grid->gridHeight());
    _grid->setHeight(_grid->gridHeight());

    _alphabet =
        new ChannelOverviewAlphabetMenu(_grid->channels(), stageHeight() - barBottom - Grid::BOTTOM_SPACE);
    _alphabet->setY(barBottom);
    _alphabet->selectSig.add([this](const QString& letter) { onLetter(letter); }, this);
    addChild(_alphabet);

    TrackingManager::trackPageview(trackModel->pageNames[QStringLiteral("bundles_channel_overview")]);
}

void ChannelsOverviewView::makeGridArea(double top)
{
    VIEWPORT_H = static_cast<int>(stageHeight() - BundlesGridConfigModel::BOTTOM_SPACE - top);
    _gridContentContainer = addChild(new DisplayObject);
    _gridContentContainer->setY(top);
    _bg = _gridContentContainer->addChild(new DisplayObject);
    _bg->graphics().beginFill(GRID_BACKGROUND);
    _bg->graphics().drawRect(0, 0, SCROLL_VIEW_W, VIEWPORT_H);
    _bg->graphics().endFill();
    _bg->graphicsChanged();
    coontainerMask = _gridContentContainer->addChild(new DisplayObject);
    coontainerMask->graphics().beginFill(0);
    coontainerMask->graphics().drawRect(0, 0, SCROLL_VIEW_W, VIEWPORT_H);
    coontainerMask->graphics().endFill();
    coontainerMask->graphicsChanged();

    scrollModel = std::make_unique<ScrollModel>(VIEWPORT_H);
    _grid = new ChannelsOverviewGridView(_overview.get(), scrollModel.get());
    _grid->setMask(coontainerMask);
    _gridContentContainer->addChild(_grid);

    sliderView = new ScrollSliderView(scrollModel.get(), new SliderBar, VIEWPORT_H - SLIDER_SHORTER);
    sliderView->setPosition(SCROLL_VIEW_W, top + SLIDER_BELOW_BAR);
    addChild(sliderView);
    scrollController = std::make_unique<ScrollController>(stage(), scrollModel.get());
    scrollController->setView(_grid);
    scrollController->setSliderView(sliderView);
}

void ChannelsOverviewView::onFiltersChanged(const QStringList& labels)
{
    _grid->refreshGrid(labels);
    Tween::killTweensOf(_grid);
    _grid->setY(_grid->origY());
    _alphabet->reset();
    _alphabet->enableButtonIfAvailable(_grid->channels());
    scrollModel->setScrollViewH(_grid->gridHeight());
    _grid->setHeight(_grid->gridHeight());
}

bool ChannelsOverviewView::jumpTo(const QString& letter)
{
    return _alphabet && _alphabet->select(letter);
}

void ChannelsOverviewView::onLetter(const QString& letter)
{
    _grid->scrollTo(letter, [this] {
        if (sliderView)
            sliderView->scrollToPercent(_grid->jumpFraction());
    });
}
