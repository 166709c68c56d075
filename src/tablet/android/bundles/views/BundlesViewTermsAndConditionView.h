#pragma once

#include "abstracts/AbstractSprite.h"
#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/page/BackBtn.h"

#include <functional>
#include <memory>

class AbstractScrollView;
class BackBtn;
class Bitmap;
class BundlesViewModel;
class PictureLoader;
class ScrollSliderView;
class TermsAndCondsBtn;

/// The terms panel along the bottom of the bundles overlay. Down, only its link shows, in
/// the overlay's bottom band; up, it covers the screen with the current sub-view's terms
/// document (scrolling when allowed and taller than the window) and its own back button.
/// A press on the link or on that back button fires `toggle`; the overlay then calls
/// doToggle(). The panel itself takes no presses; its children do.
class BundlesViewTermsAndConditionView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double BAND_HEIGHT = 115;
    static constexpr double LINK_RIGHT = 30;
    static constexpr quint32 FILL_COLOR = 0xECEDEF;
    static constexpr double FADE_HEIGHT = BAND_HEIGHT + 100;
    static constexpr double FADE_RAMP = BAND_HEIGHT + 10;
    static constexpr double SLIDER_Y = 20;
    static constexpr double BACK_X = 80;
    static constexpr double BACK_BOTTOM = 80;
    static constexpr double SHADOW_OVERLAP = 9;
    static constexpr double SLIDE = 0.4;
    static constexpr double SLIDER_FADE = 0.5;
    static constexpr double SLIDER_FADE_DELAY = 0.4;
    static inline const QString SHADOW_PICTURE = QStringLiteral("bundlesBottomShadow.png");

    explicit BundlesViewTermsAndConditionView(std::shared_ptr<BundlesViewModel> model);

    /// Replaces the document by the picture at `src`; `noScroll` keeps it still whatever
    /// its height. Until the picture has loaded the panel shows the previous link, if any.
    void load(const QString& src, bool noScroll);
    /// Slides the panel up when it is down and down when it is up; `callback` runs once, when
    /// the movement has ended (at once for a still document going up).
    void doToggle(std::function<void()> callback);
    bool isUp() const { return y() <= 0; }
    /// Whether the document on hand scrolls.
    bool scrolls() const { return _showScroll; }

    PictureLoader* document() const { return _loader; }
    TermsAndCondsBtn* link() const { return _cta; }
    BackBtn* backButton() const { return _backBtn; }
    AbstractScrollView* scrollView() const { return _scrollView; }
    ScrollSliderView* slider() const { return _slider; }
    DisplayObject* fadeBand() const { return _gradientBottom; }

    Signal<> toggle;
    /// A document has loaded and its link is in place.
    Signal<> documentReady;

private:
    void onDocumentLoaded();
    void clearDocumentFrame();
    double documentHeight() const;
    void makeFadeBand();
    void makeSlider();
    void open(const std::function<void()>& callback);
    void close(const std::function<void()>& callback);

    std::shared_ptr<BundlesViewModel> _model;
    ChildPtr<PictureLoader> _loader;
    std::unique_ptr<ScrollModel> _scrollModel;
    ChildPtr<AbstractScrollView> _scrollView;
    std::unique_ptr<ScrollController> _scrollController;
    ChildPtr<ScrollSliderView> _slider;
    ChildPtr<TermsAndCondsBtn> _cta;
    ChildPtr<BackBtn> _backBtn;
    ChildPtr<DisplayObject> _gradientBottom;
    ChildPtr<Bitmap> _bottomShadow;
    bool _noScroll = false;
    bool _showScroll = false;
    Signal<PointerEvent&>::Id _backSubscription = 0;
};
