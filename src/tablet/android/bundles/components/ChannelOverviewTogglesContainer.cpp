#include "tablet/android/bundles/components/ChannelOverviewTogglesContainer.h"

#include "tablet/android/bundles/components/BundlesOffersToggleBtn.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

ChannelOverviewTogglesContainer::ChannelOverviewTogglesContainer(const ChannelOverviewModel& model)
{
    const QStringList filters =
        model.vFilters.isEmpty() ? QStringList{BundlesGridConfigModel::ALL_CHANNELS_FILTER} : model.vFilters;
    _all = new BundlesOffersToggleBtn(filters.front(), true, false, true);
    _toggles.push_back(_all);
    addChild(_all);
    _counted = _all;

    auto* divider = addChild(new DisplayObject);
    divider->graphics().beginFill(DIVIDER_COLOR);
    divider->graphics().drawRect(0, 0, DIVIDER_WIDTH, DIVIDER_HEIGHT);
    divider->graphics().endFill();
    divider->graphicsChanged();
    divider->setPosition(_all->width() + DIVIDER_GAP, (_all->height() - DIVIDER_HEIGHT) / 2);

    double x = divider->x() + DIVIDER_WIDTH + DIVIDER_GAP;
    for (qsizetype i = 1; i < filters.size(); ++i) {
        auto* toggle = new BundlesOffersToggleBtn(filters[i], true, true);
        toggle->setX(x);
        x += toggle->width() + TOGGLE_GAP;
        _toggles.push_back(toggle);
        addChild(toggle);
    }
    for (BundlesOffersToggleBtn* toggle : _toggles)
        toggle->clickSig.add([this](BundlesOffersToggleBtn* t) { onToggle(t); }, this);
}

void ChannelOverviewTogglesContainer::onToggle(BundlesOffersToggleBtn* tapped)
{
    if (_counted == _all) {
        _all->setOff();
        _counted = nullptr;
    } else if (tapped == _all) {
        for (BundlesOffersToggleBtn* toggle : _toggles)
            if (toggle != _all)
                toggle->setOff();
        _counted = _all;
    }
    QStringList labels;
    for (const BundlesOffersToggleBtn* toggle : _toggles)
        if (toggle->isOn())
            labels.append(toggle->getLabel());
    if (labels.isEmpty()) {
        _all->setOn();
        _counted = _all;
        labels.append(_all->getLabel());
    }
    toggleSig.dispatch(labels);
    track(tapped);
}

void ChannelOverviewTogglesContainer::track(const BundlesOffersToggleBtn* tapped)
{
    static const QStringList tracked{QStringLiteral("all channels"), QStringLiteral("premium"),
                                     QStringLiteral("family"), QStringLiteral("sports")};
    const QString name = tapped->getLabel().toLower();
    if (!tracked.contains(name))
        return;
    QString key = name;
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key += tapped->isOn() ? QStringLiteral("_on") : QStringLiteral("_off");
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("bundles_channels")],
                                trackModel->eventActions[QStringLiteral("channel_overview")],
                                trackModel->eventLabels[key]);
}
