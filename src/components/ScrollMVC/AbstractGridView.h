#pragma once

#include "abstracts/AbstractSprite.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"

#include <memory>

class BundlesGridTopBar;
class BundlesViewTitleLabel;
class ScrollSliderView;
class ViewDetailsModel;

/// The base of the bundles overlay's grid screens: a heading, an optional column title
/// bar and a scrolled content holder under a clip, with its scroll model, controller and
/// slider. Subclasses build all of it when they join the stage.
class AbstractGridView : public AbstractSprite {
    Q_OBJECT
public:
    explicit AbstractGridView(ViewDetailsModel* model);
    ~AbstractGridView() override;

    /// The scroll area's width and the window's height, shared by every grid view and set
    /// by the one that builds.
    static int SCROLL_VIEW_W;
    static int VIEWPORT_H;

protected:
    ViewDetailsModel* _model;
    ChildPtr<DisplayObject> _bg;
    ChildPtr<BundlesViewTitleLabel> _titleLabelWhite;
    ChildPtr<BundlesGridTopBar> _gridTopBar;
    ChildPtr<DisplayObject> _gridContentContainer;
    ChildPtr<DisplayObject> coontainerMask;
    std::unique_ptr<ScrollModel> scrollModel;
    std::unique_ptr<ScrollController> scrollController;
    ChildPtr<ScrollSliderView> sliderView;
};
