#pragma once

#include "tablet/android/page/AbstractPageMediaView.h"

/// The internet page's media band: the frame's 460-px band with its muted looping video.
class InternetMediaView : public AbstractPageMediaView {
    Q_OBJECT
public:
    using AbstractPageMediaView::AbstractPageMediaView;
};
