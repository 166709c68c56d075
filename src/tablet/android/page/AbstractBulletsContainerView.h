#pragma once

#include "abstracts/AbstractSprite.h"

#include <vector>

class GenericBullet;
#include "tablet/android/config/ViewDetailsBulletModel.h"

/// A detail's bullets stacked top to bottom, ready to slide in. A press on a bullet other
/// than the selected one asks for it through selectSig; the page decides and selects it
/// with setToggleBtn().
class AbstractBulletsContainerView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double GAP = 5;
    static constexpr double RISE = 30;
    static constexpr double SINK = 50;
    static constexpr double DURATION = 0.4;
    static constexpr double STAGGER = 1.0 / 20;

    explicit AbstractBulletsContainerView(const std::vector<ViewDetailsBulletModel>& bullets);

    virtual void animateIn(double delay = 0);
    virtual void animateOut(double delay = 0);
    virtual void setToggleBtn(const QString& id);
    const std::vector<GenericBullet*>& bullets() const { return _bullets; }
    GenericBullet* selected() const;

    Signal<const QString&> selectSig;

protected:
private:
    std::vector<GenericBullet*> _bullets;
    std::vector<double> _restY;
    ChildPtr<GenericBullet> _selected;
};
