#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;
class BundlesOffersToggleBtnLabel;

/// A labelled on/off switch: the label, then the on or the off picture. A press anywhere on
/// it (a margin around it included) swaps the pictures and fires `clickSig`, except that a
/// switch made disabled-when-on ignores presses while on (and shows a grey on picture).
/// Owners report tracking.
class BundlesOffersToggleBtn : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double PICTURE_GAP = 25;
    static constexpr double TOUCH_MARGIN = 10;
    static inline const QString ON_PICTURE = QStringLiteral("bundlesOffersToggleBtnON.png");
    static inline const QString ON_GREY_PICTURE = QStringLiteral("bundlesOffersToggleBtnONGrey.png");
    static inline const QString OFF_PICTURE = QStringLiteral("bundlesOffersToggleBtnOFF.png");

    explicit BundlesOffersToggleBtn(const QString& label, bool showLabel = true, bool offOnInit = false,
                                    bool isDisabledWhenOn = false);

    const QString& getLabel() const { return _labelText; }
    /// Show the matching picture; nothing fires.
    void setOn() { show(true); }
    void setOff() { show(false); }
    bool isOn() const { return _isOn; }

    Signal<BundlesOffersToggleBtn*> clickSig;

private:
    void onPress();
    void show(bool on);

    QString _labelText;
    bool _isDisabledWhenOn;
    bool _isOn = true;
    BundlesOffersToggleBtnLabel* _label;
    Bitmap* _on;
    Bitmap* _off;
};
