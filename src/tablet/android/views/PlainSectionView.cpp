#include "tablet/android/views/PlainSectionView.h"

#include "tablet/android/components/AbstractBulletsContainerView.h"
#include "tablet/android/components/DetailsContentContainer.h"
#include "tablet/android/models/ViewDetailsModel.h"

void PlainSectionView::setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail)
{
    if (contentContainer)
        removeChild(contentContainer);
    if (_bullets)
        removeChild(_bullets);
    contentContainer = new DetailsContentContainer(detail);
    contentContainer->setPosition(PANEL_X, PANEL_Y);
    addChild(contentContainer);
    _bullets = new AbstractBulletsContainerView(detail->bulletList);
    _bullets->setPosition(BULLETS_X, BULLETS_Y);
    _bullets->selectSig.add([this](const QString& id) { _bullets->setToggleBtn(id); }, this);
    addChild(_bullets);
    // The first bullet starts out selected. The check is needed because front() on an empty list
    // is undefined.
    if (!detail->bulletList.empty())
        _bullets->setToggleBtn(detail->bulletList.front().id);
    _bullets->animateIn(BULLETS_IN_DELAY);
    AbstractPageView::setDetailsTo(detail);
}

AbstractBulletsContainerView* PlainSectionView::bullets() const
{
    return _bullets;
}

DetailsContentContainer* PlainSectionView::panel() const
{
    return contentContainer;
}
