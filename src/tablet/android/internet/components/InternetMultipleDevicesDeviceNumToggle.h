#pragma once

#include "abstracts/AbstractSprite.h"

class InternetDeviceNumToggleLabel;

/// A device's counter: the count centred on the counter's origin between a minus disc
/// and a plus disc. A disc darkens on a press and acts on the next release anywhere on
/// the screen, so a finger that slides off still counts.
class InternetMultipleDevicesDeviceNumToggle : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double DISC_RADIUS = 15;
    /// Left edges of the discs from the count's left edge, measured on the count "0".
    static constexpr double MINUS_LEFT = -55;
    static constexpr double PLUS_LEFT = 42;
    static constexpr double MINUS_DROP = 2;
    static constexpr quint32 DISC_COLOR = 0xFFFFFF;
    static constexpr quint32 SIGN_COLOR = 0x4F4F4F;
    static constexpr double COUNT_SIZE = 27;
    static constexpr double SIGN_SIZE = 23;

    explicit InternetMultipleDevicesDeviceNumToggle(int count = 0);

    void setNum(int n);
    int num() const { return _num; }
    DisplayObject* minusDisc() const { return _minus; }
    DisplayObject* plusDisc() const { return _plus; }

    Signal<> minusSig;
    Signal<> plusSig;

private:
    DisplayObject* makeDisc(const QString& sign, double left, double drop);
    void paintDisc(DisplayObject* disc, bool pressed);
    void press(DisplayObject* disc, Signal<>& signal);

    InternetDeviceNumToggleLabel* _count;
    DisplayObject* _minus = nullptr;
    DisplayObject* _plus = nullptr;
    int _num = 0;
};
