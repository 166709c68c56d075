#pragma once

#include "abstracts/AbstractSprite.h"

#include <vector>

class TvKeepSeriesModel;
class TvKeepSeriesRadioButton;

/// The capacities of the keep-series demonstration as radio buttons on a 500 px line.
/// A press on a button other than the selected one asks for it through selectSig; the
/// view decides and marks it with select().
class TvKeepSeriesSelectBar : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double TOTAL_LENGTH = 500;
    static constexpr quint32 LINE_COLOR = 0xCBCBCB;

    explicit TvKeepSeriesSelectBar(const TvKeepSeriesModel& model);

    /// Turns the previous button off and button `index` on.
    void select(int index);
    int selectedIndex() const;
    const std::vector<TvKeepSeriesRadioButton*>& buttons() const { return _buttons; }

    /// The capacity index asked for.
    Signal<int> selectSig;

private:
    std::vector<TvKeepSeriesRadioButton*> _buttons;
    TvKeepSeriesRadioButton* _selected = nullptr;
};
