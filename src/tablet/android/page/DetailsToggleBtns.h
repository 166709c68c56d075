#pragma once

#include "abstracts/AbstractSprite.h"
#include <memory>

#include <vector>

class Bitmap;
class DetailsToggleBtn;
class ViewDetailsModel;

/// The segmented switch between a section's details: a left cap, one segment per detail
/// with thin dividers, and a right cap. The selection follows handleButtonToggle(), not
/// the press.
class DetailsToggleBtns : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 DIVIDER_COLOR = 0x94979C;

    explicit DetailsToggleBtns(const std::vector<std::shared_ptr<ViewDetailsModel>>& details);

    void handleButtonToggle(const QString& id);

    /// A segment other than the selected one was pressed.
    Signal<std::shared_ptr<ViewDetailsModel>> toggleSig;

protected:
private:
    void setCaps(bool leftPressed, bool rightPressed);

    ChildPtr<Bitmap> _leftCap;
    ChildPtr<Bitmap> _rightCap;
    std::vector<DetailsToggleBtn*> _buttons;
};
