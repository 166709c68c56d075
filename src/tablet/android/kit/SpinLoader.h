#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;

/// A waiting indicator: the loader picture centred on the origin, turning a few degrees
/// every frame from when it joins the stage until it leaves.
class SpinLoader : public AbstractSprite {
    Q_OBJECT
public:
    SpinLoader() = default;

    /// The picture's current turn in degrees.
    double angle() const;

protected:
    void onAddedToStage() override;

private:
    void turn();

    ChildPtr<DisplayObject> _spinner;
    ChildPtr<Bitmap> _picture;
};
