#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"
#include <memory>

class Bitmap;
class DetailsToggleBtnLabel;
class ViewDetailsModel;

/// One segment of the details toggle: the detail's title centred on a background that
/// shows whether the segment is selected.
class DetailsToggleBtn : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double EXTRA_WIDTH = 60;
    static constexpr double MIN_WIDTH = 145;

    explicit DetailsToggleBtn(std::shared_ptr<ViewDetailsModel> model);

    void showSelect();
    void hideSelect();
    bool isSelected() const { return _selected; }
    const std::shared_ptr<ViewDetailsModel>& getModel() const { return _model; }

    Signal<PointerEvent&> click;

protected:
private:
    void showBackground(bool selected);

    std::shared_ptr<ViewDetailsModel> _model;
    ChildPtr<Bitmap> _bg;
    ChildPtr<DetailsToggleBtnLabel> _label;
    bool _selected = false;
};
