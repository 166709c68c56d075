#pragma once

#include "tablet/android/components/labels/LabelStyles.h"
#include "tablet/android/components/labels/StyledLabel.h"

/// The copy and number of a prompt; centred paragraphs, left-anchored size.
class TvRecordShowPromptCopy : public StyledLabel {
public:
    explicit TvRecordShowPromptCopy(const QString& s = {},
                                    const QString& font = LabelStyles::TV_RECORD_SHOW_PROMPT_COPY.font,
                                    double size = LabelStyles::TV_RECORD_SHOW_PROMPT_COPY.size,
                                    double letterSpacing = 0, double w = -1, double h = -1);
};
