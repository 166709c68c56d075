#include "tablet/android/bundles/components/ChannelsOverviewGridView.h"

#include "components/ScrollMVC/ScrollModel.h"
#include "platform/Tween.h"
#include "tablet/android/bundles/components/ChannelOverviewGridRow.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double ROW_HEIGHT = BundlesGridConfigModel::CHANNELS_OVERVIEW_ROW_HEIGHT;
}

ChannelsOverviewGridView::ChannelsOverviewGridView(const ChannelOverviewModel* model,
                                                   ScrollModel* scrollModel)
    : AbstractScrollView(scrollModel), _model(model)
{
}

std::vector<const ChannelModel*> ChannelsOverviewGridView::filtered(const std::vector<ChannelModel>& all,
                                                                    const QStringList& filters)
{
    std::vector<const ChannelModel*> list;
    if (filters.size() == 1 &&
        filters.front().compare(BundlesGridConfigModel::ALL_CHANNELS_FILTER, Qt::CaseInsensitive) == 0) {
        for (const ChannelModel& channel : all)
            list.push_back(&channel);
        return list;
    }
    for (const QString& filter : filters)
        for (const ChannelModel& channel : all)
            if (channel.filterName.compare(filter, Qt::CaseInsensitive) == 0)
                list.push_back(&channel);
    return list;
}

const std::vector<const ChannelModel*>& ChannelsOverviewGridView::refreshGrid(const QStringList& filters)
{
    Tween::killTweensOf(this);
    removeChildren();
    _shown = filtered(_model->vChannels, filters);
    for (size_t i = 0; i < _shown.size(); ++i) {
        auto* row = new ChannelOverviewGridRow(*_shown[i]);
        row->setY(ROW_HEIGHT * static_cast<double>(i));
        addChild(row);
    }
    return _shown;
}

double ChannelsOverviewGridView::gridHeight() const
{
    return ROW_HEIGHT * static_cast<double>(_shown.size());
}

double ChannelsOverviewGridView::lowestY() const
{
    const double viewport = scrollModel() ? scrollModel()->viewportHeight() : 0;
    return origY() + std::min(0.0, viewport - gridHeight());
}

double ChannelsOverviewGridView::jumpFraction() const
{
    const double distance = origY() - lowestY();
    return distance > 0 ? std::abs((y() - origY()) / distance) : 0;
}

void ChannelsOverviewGridView::scrollTo(const QString& letter, std::function<void()> onUpdate)
{
    const auto first = std::ranges::find_if(_shown, [&letter](const ChannelModel* c) {
        return !letter.isEmpty() && c->name.startsWith(letter, Qt::CaseSensitive);
    });
    if (first == _shown.end())
        return;
    const double index = static_cast<double>(first - _shown.begin());
    const double target = std::clamp(origY() - ROW_HEIGHT * index, lowestY(), origY());
    Tween::killTweensOf(this);
    Tween::to(this, JUMP_DURATION, TweenVars().y(target).onUpdate(std::move(onUpdate)));
}
