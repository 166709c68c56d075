#pragma once

#include "abstracts/AbstractSprite.h"

class AbstractTextField;

/// One cell of a channel row. A cell without title and info is a package cell: a 1-px
/// divider at its left edge and, when marked, the availability dot. Any other cell is the
/// name cell: the title at the name inset. Its width is the given one, whatever it draws.
class ChannelOverviewGridCell : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 MARK_COLOR = 0x626467;
    static constexpr double MARK_RADIUS = 9;
    /// The dot's centre: this far left of the cell's middle, at this height.
    static constexpr double MARK_LEFT_OF_MIDDLE = 9;
    static constexpr double MARK_Y = 23;

    ChannelOverviewGridCell(double width, const QString& title = {}, const QString& channelInfo = {},
                            bool mark = false);

    double width() const override { return _width; }
    /// The name label of a name cell; null in a package cell.
    AbstractTextField* titleLabel() const { return _title; }

    /// Shortens `label`'s text until the label is no wider than `limit`: the longest start of
    /// the name that fits with "..." after it, as cutting one character at a time would
    /// leave (found by halving, so a very long name costs a few layouts). Characters are cut
    /// whole (a surrogate pair stays together); when nothing of the name is left the text is
    /// "..." alone, however wide that is.
    static void shortenToWidth(AbstractTextField* label, double limit);

private:
    double _width;
    AbstractTextField* _title = nullptr;
};
