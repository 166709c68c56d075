#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>
#include <vector>

class InternetSpeedMatchModel;
class InternetSpeedMatchSpeedToggleBtn;

/// The row of radio buttons under the speed-match tablets, one per speed, joined by a
/// thin line. A choice reports (left index, right index), -1 for "keep".
class InternetSpeedMatchSpeedToggle : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double BUTTON_GAP = 90;
    static constexpr quint32 LINE_COLOR = 0x959595;

    explicit InternetSpeedMatchSpeedToggle(const std::shared_ptr<InternetSpeedMatchModel>& model);

    /// Switches button `n` on (clamped to the row; nothing without buttons) and reports
    /// (n, n).
    void toggleOnByDefault(int n);
    const std::vector<InternetSpeedMatchSpeedToggleBtn*>& buttons() const { return _buttons; }
    int selectedIndex() const;

    Signal<int, int> toggleSig;

private:
    void select(int index);

    std::vector<InternetSpeedMatchSpeedToggleBtn*> _buttons;
    InternetSpeedMatchSpeedToggleBtn* _selected = nullptr;
};
