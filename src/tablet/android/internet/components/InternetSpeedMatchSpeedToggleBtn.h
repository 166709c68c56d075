#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"

class Bitmap;
class InternetSpeedMatchSpeedToggleBtnLabel;

/// A radio button of the speed selector with its label centred under it. Its width runs
/// to the end of the label's text, its height is the radio picture's.
class InternetSpeedMatchSpeedToggleBtn : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double LABEL_GAP = 5;
    static constexpr double TOUCH_MARGIN = 10;

    explicit InternetSpeedMatchSpeedToggleBtn(const QString& label);

    /// Swaps which radio picture shows.
    void toggle();
    bool isOn() const;
    InternetSpeedMatchSpeedToggleBtnLabel* label() const { return _label; }
    /// The radio picture's height.
    double radioHeight() const;

    double width() const override;
    double height() const override;

    Signal<PointerEvent&> click;

private:
    Bitmap* _radioOff;
    Bitmap* _radioOn;
    InternetSpeedMatchSpeedToggleBtnLabel* _label;
};
