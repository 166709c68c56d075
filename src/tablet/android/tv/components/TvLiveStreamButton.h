#pragma once

#include "abstracts/AbstractSprite.h"

class PictureLoader;

/// A channel button of the live-streaming demonstration: a normal and a pressed
/// picture, loaded from the content. A press shows the pressed picture until the next
/// pointer release anywhere on the stage; that release shows the normal one again and
/// fires `click` once.
class TvLiveStreamButton : public AbstractSprite {
    Q_OBJECT
public:
    TvLiveStreamButton(const QString& picture, const QString& pressedPicture);

    bool isPressed() const;

    Signal<TvLiveStreamButton*> click;

protected:
    void onAddedToStage() override;

private:
    void showPressed(bool pressed);

    QString _pictureSource;
    QString _pressedSource;
    PictureLoader* _picture = nullptr;
    PictureLoader* _pressed = nullptr;
};
