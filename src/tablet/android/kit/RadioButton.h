#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;

/// A radio dot: the ring, with the dot above it shown or hidden by toggle().
class RadioButton : public AbstractSprite {
    Q_OBJECT
public:
    RadioButton() = default;

    /// Shows or hides the dot. Before the button is on the stage the choice is kept and
    /// shown once it builds.
    void toggle(bool on);
    bool isOn() const { return _on; }

protected:
    void onAddedToStage() override;

private:
    ChildPtr<Bitmap> _ring;
    ChildPtr<Bitmap> _dot;
    bool _on = false;
};
