#pragma once

#include "abstracts/AbstractSprite.h"

#include <QPointer>

#include <vector>

class ChannelModel;
class ChannelOverviewAlphabetBtn;

/// The alphabet column at the left of the channel grid: the letters A to Z, each enabled
/// while a listed channel's name begins with it (letter case counts). A press on an
/// enabled letter selects it (red) and fires `selectSig` with it.
class ChannelOverviewAlphabetMenu : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double COLUMN_WIDTH = 40;
    static constexpr quint32 COLUMN_COLOR = 0xCCCCCC;
    static constexpr double FIRST_TOP = 5;
    static constexpr double STEP_EXTRA = 13;

    ChannelOverviewAlphabetMenu(const std::vector<const ChannelModel*>& channels, double height);

    void enableButtonIfAvailable(const std::vector<const ChannelModel*>& channels);
    /// The selected letter returns to black.
    void reset();
    /// Presses `letter` if it is enabled; false otherwise.
    bool select(const QString& letter);
    const std::vector<ChannelOverviewAlphabetBtn*>& buttons() const { return _buttons; }

    Signal<const QString&> selectSig;

private:
    void onPress(ChannelOverviewAlphabetBtn* button);

    std::vector<ChannelOverviewAlphabetBtn*> _buttons;
    QPointer<ChannelOverviewAlphabetBtn> _selected;
};
