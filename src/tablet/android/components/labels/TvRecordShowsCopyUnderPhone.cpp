/*
 * Forwards the text and dimensions to StyledLabel with one fixed style.
 */
#include "tablet/android/components/labels/TvRecordShowsCopyUnderPhone.h"

TvRecordShowsCopyUnderPhone::TvRecordShowsCopyUnderPhone(const QString& s, double w, double h)
    : StyledLabel(LabelStyles::TV_RECORD_SHOWS_COPY_UNDER_PHONE, s, w, h)
{
}
