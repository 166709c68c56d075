#include "tablet/android/address/AddressListView.h"

#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "platform/Stage.h"
#include "tablet/android/address/AddressListItem.h"
#include "tablet/android/kit/slider/CirraScrollSliderView.h"

#include <cmath>

AddressListView::AddressListView(QStringList texts) : _texts(std::move(texts)) {}

AddressListView::~AddressListView() = default;

void AddressListView::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    graphics().lineStyle(1, BORDER_COLOR);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    graphicsChanged();

    auto* window = addChild(new DisplayObject);
    window->graphics().beginFill(0);
    window->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    window->graphics().endFill();
    window->graphicsChanged();

    _scrollModel = std::make_unique<ScrollModel>(HEIGHT);
    _scrollView = new AbstractScrollView(_scrollModel.get());
    _scrollView->setMask(window);
    for (int i = 0; i < _texts.size(); ++i) {
        auto* item = new AddressListItem(_texts[i], i, WIDTH - SLIDER_INSET);
        item->setY(i * AddressListItem::ROW_HEIGHT);
        item->mouseDown.add([this](PointerEvent& e) { _pressY = e.stageY(); }, this);
        item->mouseClick.add(
            [this, item](PointerEvent& e) {
                if (std::abs(e.stageY() - _pressY) < TAP_SLOP)
                    choose(item);
            },
            this);
        _scrollView->addChild(item);
        _items << item;
    }
    addChild(_scrollView);
    const double rows = _texts.size() * AddressListItem::ROW_HEIGHT;
    _scrollModel->setScrollViewH(rows);
    _scrollView->setHeight(rows);

    if (scrolls()) {
        _slider =
            new CirraScrollSliderView(_scrollModel.get(), new CirraSliderBar, HEIGHT - 2 * SLIDER_INSET);
        _slider->setPosition(WIDTH - SLIDER_INSET, SLIDER_INSET);
        addChild(_slider);
    }
    _scrollController = std::make_unique<ScrollController>(stage(), _scrollModel.get());
    _scrollController->setView(_scrollView);
    _scrollController->setSliderView(_slider);
}

bool AddressListView::scrolls() const
{
    return _texts.size() * AddressListItem::ROW_HEIGHT > HEIGHT;
}

void AddressListView::choose(AddressListItem* item)
{
    if (_currItem == item)
        return;
    if (_currItem)
        _currItem->toggle(false);
    _currItem = item;
    item->toggle(true);
}
