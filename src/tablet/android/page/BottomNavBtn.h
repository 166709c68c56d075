#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"
#include <memory>

class BottomNavBtnLabel;
class ViewDetailsModel;

/// One entry of the bottom navigation: the detail's title over a touch area reaching
/// 10 px beyond it on every side. It reports the title's size.
class BottomNavBtn : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double TOUCH_MARGIN = 10;

    explicit BottomNavBtn(std::shared_ptr<ViewDetailsModel> model);

    const std::shared_ptr<ViewDetailsModel>& getModel() const { return _model; }
    double width() const override;
    double height() const override;

    Signal<PointerEvent&> click;

private:
    std::shared_ptr<ViewDetailsModel> _model;
    BottomNavBtnLabel* _label;
};
