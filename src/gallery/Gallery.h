#pragma once

#include "platform/DisplayObject.h"

/// A demonstration stage (--gallery) that shows the display layer and the toolkit at work.
class Gallery : public DisplayObject {
    Q_OBJECT
public:
    Gallery();
};
