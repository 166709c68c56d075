#pragma once

#include "abstracts/AbstractSprite.h"

#include <QStringList>

#include <vector>

class BundlesOffersToggleBtn;
class ChannelOverviewModel;

/// The filter bar of the channel overview: the all-channels switch (on, and not switched
/// off by a tap while on), a divider, then one switch per channel group (off).
///
/// Turning a group on turns all-channels off; turning all-channels on turns every group
/// off; turning the last group off turns all-channels back on. Each change fires
/// `toggleSig` with the labels of the switches that are on, in display order.
class ChannelOverviewTogglesContainer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double DIVIDER_GAP = 40;
    static constexpr double DIVIDER_WIDTH = 2;
    static constexpr double DIVIDER_HEIGHT = 65;
    static constexpr quint32 DIVIDER_COLOR = 0xE9E9E9;
    static constexpr double TOGGLE_GAP = 20;

    explicit ChannelOverviewTogglesContainer(const ChannelOverviewModel& model);

    BundlesOffersToggleBtn* allChannelsToggle() const { return _all; }
    const std::vector<BundlesOffersToggleBtn*>& toggles() const { return _toggles; }

    Signal<const QStringList&> toggleSig;

private:
    void onToggle(BundlesOffersToggleBtn* tapped);
    void track(const BundlesOffersToggleBtn* tapped);

    /// Every switch in display order, all-channels first.
    std::vector<BundlesOffersToggleBtn*> _toggles;
    BundlesOffersToggleBtn* _all = nullptr;
    /// The switch counted as on for the all-channels rule: all-channels or none.
    BundlesOffersToggleBtn* _counted = nullptr;
};
