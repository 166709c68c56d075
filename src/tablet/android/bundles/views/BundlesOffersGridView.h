#pragma once

#include "components/ScrollMVC/AbstractGridView.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/bundles/components/BundlesOfferGridContainer.h"

#include <memory>

class BundlesAndOffersModel;
class BundlesOfferGridContainer;
class BundlesPackageComboModel;
class PictureLoader;

/// The offers sub-view: a price grid made of the content package's pictures, a header
/// bar, the tall grid that scrolls beneath it and the phone switch placed on the grid. A
/// press on the switch shows the other package from its top.
///
/// Each package loads in three stages (header, then grid, then the switch); a stage that
/// finishes after the next switch, or after the view left the stage, is dropped.
class BundlesOffersGridView : public AbstractGridView {
    Q_OBJECT
public:
    static constexpr quint32 TITLE_COLOR = 0x454545;
    static constexpr double TITLE_X = 15;
    static constexpr double TITLE_Y = 20;
    static constexpr double BAR_BELOW_TITLE = 20;
    static constexpr double SLIDER_BELOW_BAR = 20;
    static constexpr double SLIDER_SHORTER = 40;

    explicit BundlesOffersGridView(std::shared_ptr<BundlesAndOffersModel> model);

    /// The pictures the first package's grid is built from (the view is built once they are
    /// decoded, so its frame does not wait for them).
    static QStringList picturesOf(const BundlesAndOffersModel& offers);
    static QStringList picturesOf(const BundlesPackageComboModel& package);

    double width() const override { return 1280; }
    const std::shared_ptr<BundlesPackageComboModel>& currentPackage() const { return _currentPackage; }
    /// The scrolling grid once its picture has loaded; null before.
    BundlesOfferGridContainer* grid() const { return _grid; }
    PictureLoader* toggleLoader() const { return _toggleLoader; }
    ScrollSliderView* slider() const { return sliderView; }

protected:
    void onAddedToStage() override;

private:
    void showPackage(const std::shared_ptr<BundlesPackageComboModel>& package);
    void clearPackage();
    void onTopBarLoaded();
    void onGridLoaded();
    void onSwitch();
    /// Runs `step` when `loader` completes, unless another package was shown meanwhile or
    /// the view has left the stage.
    void whenLoaded(PictureLoader* loader, std::function<void()> step);

    std::shared_ptr<BundlesAndOffersModel> _offers;
    std::shared_ptr<BundlesPackageComboModel> _currentPackage;
    ChildPtr<PictureLoader> _gridTopBarLoader;
    ChildPtr<PictureLoader> _gridLoader;
    ChildPtr<PictureLoader> _toggleLoader;
    ChildPtr<BundlesOfferGridContainer> _grid;
    quint64 _generation = 0;
    /// The latest press on the switch; a package whose pictures come after a later press is
    /// not shown.
    quint64 _switchTicket = 0;
};
