/*
 * Passes a fixed prompt style to StyledLabel, together with a TextFormat carrying the caller's
 * font, size and letter spacing.
 */
#include "tablet/android/components/labels/TvRecordShowPromptCopy.h"

TvRecordShowPromptCopy::TvRecordShowPromptCopy(const QString& s, const QString& font, double size,
                                               double letterSpacing, double w, double h)
    : StyledLabel(LabelStyles::TV_RECORD_SHOW_PROMPT_COPY, s, w, h,
                  TextFormat().withFont(font).withSize(size).withLetterSpacing(letterSpacing))
{
}
