#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"

class Bitmap;
class TvKeepSeriesModel;

/// One capacity on the keep-series bar: an off and an on picture centred on the button's
/// origin (off first) and, under them, the capacity with the record's unit word.
class TvKeepSeriesRadioButton : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double LABEL_SIZE = 20.69;

    TvKeepSeriesRadioButton(int index, const TvKeepSeriesModel& model);

    /// Swaps which picture shows.
    void toggle();
    bool isOn() const;
    const int id;

    /// A pointer press on the button.
    Signal<PointerEvent&> click;

private:
    Bitmap* _off;
    Bitmap* _on;
};
