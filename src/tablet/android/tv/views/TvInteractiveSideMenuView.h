#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;

/// The phone app's side menu, beneath the screen content at the screen's left edge: it
/// shows when the content slides aside. One of two pictures shows at a time: the default
/// menu, or the menu with its live-stream entry chosen.
class TvInteractiveSideMenuView : public AbstractSprite {
    Q_OBJECT
public:
    void showLiveStream();
    void reset();
    bool showsLiveStream() const;

protected:
    void onAddedToStage() override;

private:
    Bitmap* _default = nullptr;
    Bitmap* _liveStream = nullptr;
};
