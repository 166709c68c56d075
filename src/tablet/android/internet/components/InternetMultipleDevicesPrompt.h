#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/Tween.h"

class Bitmap;
class InternetMultipleDevicesPromptCopy;

/// The device total near the top of the many-devices detail: shown on every change, then
/// faded out after a moment. Nothing shows before the first show().
class InternetMultipleDevicesPrompt : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double NUMBER_SIZE = 59;
    static constexpr double CAPTION_SIZE = 15;
    static constexpr double CAPTION_GAP = 10;
    static constexpr double HOLD = 1;
    static constexpr double FADE = 0.4;

    void show(int total, const QString& copy);
    /// Takes the prompt away at once (its fade stopped).
    void hide();
    QString number() const;
    QString caption() const;

private:
    void centre();

    Bitmap* _bg = nullptr;
    InternetMultipleDevicesPromptCopy* _number = nullptr;
    InternetMultipleDevicesPromptCopy* _caption = nullptr;
    Tween::Handle _fade = 0;
};
