#include "tablet/android/page/DetailsToggleBtns.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/page/DetailsToggleBtn.h"

#include <cmath>

DetailsToggleBtns::DetailsToggleBtns(const std::vector<std::shared_ptr<ViewDetailsModel>>& details)
{
    _leftCap = new Bitmap;
    _rightCap = new Bitmap;
    addChild(_leftCap);
    setCaps(false, false);

    double x = std::floor(_leftCap->width());
    for (const auto& detail : details) {
        auto* button = new DetailsToggleBtn(detail);
        button->setX(x);
        if (!_buttons.empty()) {
            auto* divider = new DisplayObject;
            divider->graphics().beginFill(DIVIDER_COLOR);
            divider->graphics().drawRect(0, 0, 1, button->height());
            divider->graphicsChanged();
            divider->setX(x);
            addChild(button);
            addChild(divider);
        } else {
            addChild(button);
        }
        button->click.add([this, button](PointerEvent&) {
            if (!button->isSelected())
                toggleSig.dispatch(button->getModel());
        });
        _buttons.push_back(button);
        x += button->width();
    }
    _rightCap->setX(std::floor(x));
    addChild(_rightCap);
}

void DetailsToggleBtns::setCaps(bool leftPressed, bool rightPressed)
{
    _leftCap->setImage(BuiltinPictures::get(leftPressed ? QStringLiteral("detailsBtnLeftPressed.png")
                                                        : QStringLiteral("detailsBtnLeft.png")));
    _rightCap->setImage(BuiltinPictures::get(rightPressed ? QStringLiteral("detailsBtnRightPressed.png")
                                                          : QStringLiteral("detailsBtnRight.png")));
}

void DetailsToggleBtns::handleButtonToggle(const QString& id)
{
    for (DetailsToggleBtn* button : _buttons)
        if (button->isSelected())
            button->hideSelect();
    setCaps(false, false);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i]->getModel()->id != id)
            continue;
        _buttons[i]->showSelect();
        setCaps(i == 0, i + 1 == _buttons.size());
        return;
    }
}
