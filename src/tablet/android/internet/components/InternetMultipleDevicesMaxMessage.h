#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class InternetMultipleDevicesModel;

/// The red disc shown when a shopper adds a device beyond the maximum: two lines of copy
/// and a reset button, centred on the message's origin.
class InternetMultipleDevicesMaxMessage : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double RADIUS = 160;
    static constexpr quint32 COLOR = 0xED1C24;
    static constexpr double OPACITY = 0.85;
    static constexpr double COPY_TOP = -100;
    static constexpr double COPY_SIZE = 20;
    static constexpr double SPEED_SIZE = 40;
    static constexpr double RESET_GAP = 10;

    explicit InternetMultipleDevicesMaxMessage(const std::shared_ptr<InternetMultipleDevicesModel>& model);

    DisplayObject* resetBtn() const { return _resetBtn; }

    Signal<> resetClick;

private:
    DisplayObject* _resetBtn;
};
