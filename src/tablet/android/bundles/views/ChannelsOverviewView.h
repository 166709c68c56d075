#pragma once

#include "components/ScrollMVC/AbstractGridView.h"
#include "tablet/android/bundles/components/ChannelOverviewAlphabetMenu.h"
#include "tablet/android/bundles/components/ChannelOverviewTogglesContainer.h"
#include "tablet/android/bundles/components/ChannelsOverviewGridView.h"

#include <QStringList>

#include <memory>

class ChannelOverviewAlphabetMenu;
class ChannelOverviewModel;
class ChannelOverviewTogglesContainer;
class ChannelsOverviewGridView;

/// The channel overview sub-view: the title and the filter bar, the column title bar, the
/// scrolling channel grid with its slider, and the alphabet column. Every filter change
/// rebuilds the rows and returns to the top with no letter selected.
class ChannelsOverviewView : public AbstractGridView {
    Q_OBJECT
public:
    static constexpr quint32 TITLE_COLOR = 0x454545;
    static constexpr double TITLE_X = 15;
    static constexpr double TITLE_Y = 20;
    static constexpr double FILTERS_RIGHT_OF_TITLE = 120;
    static constexpr double BAR_BELOW_TITLE = 20;
    static constexpr double SLIDER_BELOW_BAR = 20;
    static constexpr double SLIDER_SHORTER = 40;
    static constexpr quint32 GRID_BACKGROUND = 0xFFFFFF;

    explicit ChannelsOverviewView(std::shared_ptr<ChannelOverviewModel> model);

    double width() const override { return 1280; }
    ChannelsOverviewGridView* grid() const { return _grid; }
    ChannelOverviewTogglesContainer* filters() const { return _filters; }
    ChannelOverviewAlphabetMenu* alphabet() const { return _alphabet; }
    ScrollSliderView* slider() const { return sliderView; }
    /// Jumps to `letter` as a press on it would; false when the letter is not enabled.
    bool jumpTo(const QString& letter);

protected:
    void onAddedToStage() override;

private:
    void makeGridArea(double top);
    void onFiltersChanged(const QStringList& labels);
    void onLetter(const QString& letter);

    std::shared_ptr<ChannelOverviewModel> _overview;
    ChildPtr<ChannelOverviewTogglesContainer> _filters;
    ChildPtr<ChannelsOverviewGridView> _grid;
    ChildPtr<ChannelOverviewAlphabetMenu> _alphabet;
};
