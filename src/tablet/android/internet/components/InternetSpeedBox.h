#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"

#include <vector>

class SpeedBoxSpeedBoxItem;

/// The recommended-speed scale: one cell per entry, left to right, each overlapping the
/// one before it. A cell covers the totals from its own count up to one below the next
/// cell's; the first also every total below that, the last only its exact count.
class InternetSpeedBox : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double OVERLAP = 16;

    explicit InternetSpeedBox(const std::shared_ptr<InternetMultipleDevicesModel>& model);

    void update(int total);
    /// The index of the cell a total highlights; -1 for none.
    static int cellFor(const std::vector<InternetMultipleDevicesRecommenededSpeedModel>& scale, int total);
    const std::vector<SpeedBoxSpeedBoxItem*>& items() const { return _items; }
    SpeedBoxSpeedBoxItem* selected() const { return _selected; }

protected:
    void onAddedToStage() override;

private:
    std::vector<InternetMultipleDevicesRecommenededSpeedModel> _speeds;
    std::vector<SpeedBoxSpeedBoxItem*> _items;
    SpeedBoxSpeedBoxItem* _selected = nullptr;
};
