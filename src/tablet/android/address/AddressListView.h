#pragma once

#include "abstracts/AbstractSprite.h"
#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "tablet/android/address/AddressListItem.h"
#include "tablet/android/kit/slider/CirraScrollSliderView.h"

#include <QStringList>

#include <memory>

/// The candidate addresses of the address choice: a white box with a thin border whose
/// rows scroll by dragging inside the box, with a slider at the right when they do not all
/// fit. A tap on a row chooses it (its radio on, the previous one's off); a press that
/// moves the pointer 5 pixels or more vertically before the release is a drag and chooses
/// nothing.
class AddressListView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double WIDTH = 1170;
    static constexpr double HEIGHT = 316;
    static constexpr quint32 BORDER_COLOR = 0xE1E1E1;
    static constexpr double TAP_SLOP = 5;
    static constexpr double SLIDER_INSET = 20;

    explicit AddressListView(QStringList texts);
    ~AddressListView() override;

    /// The chosen row, null before a choice.
    AddressListItem* currItem() const { return _currItem; }
    const QList<AddressListItem*>& items() const { return _items; }
    /// Whether the rows are taller than the box (they scroll and the slider shows).
    bool scrolls() const;
    AbstractScrollView* scrollView() const { return _scrollView; }

protected:
    void onAddedToStage() override;

private:
    void choose(AddressListItem* item);

    QStringList _texts;
    QList<AddressListItem*> _items;
    ChildPtr<AddressListItem> _currItem;
    ChildPtr<AbstractScrollView> _scrollView;
    ChildPtr<CirraScrollSliderView> _slider;
    std::unique_ptr<ScrollModel> _scrollModel;
    std::unique_ptr<ScrollController> _scrollController;
    double _pressY = 0;
};
