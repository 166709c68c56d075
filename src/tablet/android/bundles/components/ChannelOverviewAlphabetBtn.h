#pragma once

#include "abstracts/AbstractSprite.h"

class ChannelOverviewAlphabetLabel;

/// One letter of the alphabet column. The label takes no presses; the touch area is the
/// label widened by 12 px on either side. `click` fires on a press while enabled.
class ChannelOverviewAlphabetBtn : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double TOUCH_WIDENING = 12;
    static constexpr double DISABLED_ALPHA = 0.25;

    explicit ChannelOverviewAlphabetBtn(const QString& letter);

    const QString& letter() const { return _letter; }
    ChannelOverviewAlphabetLabel* label() const { return _label; }
    /// Full opacity and reacting, or faint and ignoring presses.
    void setEnabled(bool on);
    bool isEnabled() const { return _enabled; }
    /// Red while selected, black otherwise.
    void setSelected(bool on);

    Signal<ChannelOverviewAlphabetBtn*> click;

private:
    QString _letter;
    ChannelOverviewAlphabetLabel* _label;
    bool _enabled = false;
};
