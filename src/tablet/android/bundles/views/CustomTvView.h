#pragma once

#include "components/ScrollMVC/AbstractGridView.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/BundlesOfferGridContainer.h"

#include <memory>
#include <vector>

class BundlesOfferGridContainer;
class CustomTvFeatureImage;
class CustomTvModel;
class PictureLoader;

/// The custom TV sub-view: a scrolling page of feature cards under the title, a column of
/// wide cards, then a sub-heading and two columns of narrow cards. Cards below a card that
/// unfolds move along; when it has finished, the scrolling adapts to the new height.
class CustomTvView : public AbstractGridView {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND = 0xF6F6F6;
    static constexpr quint32 TITLE_COLOR = 0x454545;
    static constexpr double TITLE_X = 15;
    static constexpr double TITLE_Y = 20;
    static constexpr double NARROW_WIDTH = 484;
    static constexpr double GAP = 15;
    static constexpr double FIRST_CARD_Y = 190;
    static constexpr double SUBHEADER_BELOW = 30;
    static constexpr double BLOCK_BELOW = 68;
    /// The two-column block's distance once any card has moved.
    static constexpr double BLOCK_BELOW_AFTER_TOGGLE = 88;
    static constexpr double SLIDER_Y = 20;
    static constexpr double SLIDER_SHORTER = 40;
    static constexpr double SETTLE = 0.4;

    explicit CustomTvView(std::shared_ptr<CustomTvModel> model);

    /// The pictures the view is built from: the background, the cards and the subheader
    /// (the view is built once they are decoded, so its frame does not wait for them).
    static QStringList picturesOf(const CustomTvModel& custom);

    double width() const override { return 1280; }
    BundlesOfferGridContainer* scrollContent() const { return _container; }
    const std::vector<CustomTvFeatureImage*>& cards() const { return _cards; }
    PictureLoader* subheader() const { return _subheader; }
    ScrollSliderView* slider() const { return sliderView; }
    double contentHeight() const { return _contentHeight; }

protected:
    void onAddedToStage() override;

private:
    void onBackgroundLoaded();
    void makeCards();
    void layout(double blockBelow);
    void onToggleEnd(int n, bool folding);
    void moveSliderAlong();
    void track(int n, bool folding);

    std::shared_ptr<CustomTvModel> _custom;
    ChildPtr<PictureLoader> _bgLoader;
    ChildPtr<PictureLoader> _subheader;
    ChildPtr<BundlesOfferGridContainer> _container;
    std::vector<CustomTvFeatureImage*> _cards;
    size_t _wideCount = 0;
    size_t _leftCount = 0;
    double _contentHeight = 0;
};
