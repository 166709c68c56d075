#include "tablet/android/page/AbstractBulletsContainerView.h"

#include "platform/Tween.h"
#include "tablet/android/config/ViewDetailsBulletModel.h"
#include "tablet/android/page/GenericBullet.h"

AbstractBulletsContainerView::AbstractBulletsContainerView(const std::vector<ViewDetailsBulletModel>& bullets)
{
    double y = 0;
    for (const ViewDetailsBulletModel& model : bullets) {
        auto* bullet = new GenericBullet(model);
        _restY.push_back(y);
        bullet->setY(y + RISE);
        bullet->setAlpha(0);
        bullet->setVisible(false);
        y += bullet->height() + GAP;
        addChild(bullet);
        bullet->click.add([this, bullet](PointerEvent&) {
            if (bullet != _selected)
                selectSig.dispatch(bullet->getModel().id);
        });
        _bullets.push_back(bullet);
    }
}

void AbstractBulletsContainerView::animateIn(double delay)
{
    for (size_t i = 0; i < _bullets.size(); ++i)
        Tween::to(
            _bullets[i], DURATION,
            TweenVars().autoAlpha(1).y(_restY[i]).delay(delay + double(i) * STAGGER).ease(Ease::quadOut));
}

void AbstractBulletsContainerView::animateOut(double delay)
{
    const size_t n = _bullets.size();
    for (size_t i = 0; i < n; ++i)
        Tween::to(_bullets[i], DURATION,
                  TweenVars()
                      .autoAlpha(0)
                      .y(_bullets[i]->y() + SINK)
                      .delay(delay + double(n - 1 - i) * STAGGER)
                      .ease(Ease::quadOut));
}

void AbstractBulletsContainerView::setToggleBtn(const QString& id)
{
    if (_selected && _selected->isOn())
        _selected->toggle();
    _selected = nullptr;
    for (GenericBullet* bullet : _bullets) {
        if (bullet->getModel().id != id)
            continue;
        if (!bullet->isOn())
            bullet->toggle();
        _selected = bullet;
        return;
    }
}

GenericBullet* AbstractBulletsContainerView::selected() const
{
    return _selected;
}
