#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// A letter of the channel overview's alphabet index.
class ChannelOverviewAlphabetLabel : public StyledLabel {
public:
    explicit ChannelOverviewAlphabetLabel(const QString& s = {}, double w = -1, double h = -1);
    /// The colour of a letter that is not highlighted.
    quint32 defaultColor() const { return LabelStyles::CHANNEL_OVERVIEW_ALPHABET.color; }
};
