#pragma once

#include "components/ScrollMVC/AbstractScrollView.h"

#include <QStringList>

#include <functional>
#include <vector>

class ChannelModel;
class ChannelOverviewModel;

/// The scrolling channel list: one row picture per channel of the active filters, 52 px
/// apart, from y 0 of the view.
class ChannelsOverviewGridView : public AbstractScrollView {
    Q_OBJECT
public:
    static constexpr double JUMP_DURATION = 0.4;

    ChannelsOverviewGridView(const ChannelOverviewModel* model, ScrollModel* scrollModel);

    /// Shows the channels of `filters` and returns them: all channels for the all-channels
    /// filter alone, otherwise each filter's channels in turn, in configured order.
    const std::vector<const ChannelModel*>& refreshGrid(const QStringList& filters);
    const std::vector<const ChannelModel*>& channels() const { return _shown; }
    /// The height of the rows shown.
    double gridHeight() const;
    /// Moves to the first shown channel whose name begins with `letter` over 0.4 s, never
    /// past the list's ends; `onUpdate` runs on every step. Nothing for a letter no shown
    /// channel begins with.
    void scrollTo(const QString& letter, std::function<void()> onUpdate);
    /// The y at which the list's bottom meets the window's bottom, or the top when the list
    /// is shorter than the window.
    double lowestY() const;
    /// 0 at the top, 1 at the lowest position; 0 when the list does not scroll.
    double jumpFraction() const;

    /// The channels of `filters` among `all` (letter case ignored), without showing them.
    static std::vector<const ChannelModel*> filtered(const std::vector<ChannelModel>& all,
                                                     const QStringList& filters);

private:
    const ChannelOverviewModel* _model;
    std::vector<const ChannelModel*> _shown;
};
