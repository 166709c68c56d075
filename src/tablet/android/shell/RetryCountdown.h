#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/LabelStyle.h"

#include <functional>

class StyledLabel;

/// "Trying again in M:SS." centred near the bottom of the screen, counting down each
/// second on the application clock; at zero it calls `retry` once. What it schedules
/// goes with it, so a screen that leaves takes its countdown along.
class RetryCountdown : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TEXT = QStringLiteral("Trying again in %1.");
    /// Space between the text's bottom edge and the bottom of the screen.
    static constexpr double BOTTOM = 90;
    static constexpr LabelStyle STYLE{.font = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN,
                                      .size = 18,
                                      .color = 0xCCCCCC,
                                      .mode = LabelStyle::Mode::Preset};

    RetryCountdown(double seconds, std::function<void()> retry);

    /// Whole seconds left, rounded up.
    int secondsLeft() const { return _left; }
    QString text() const;

protected:
    void onAddedToStage() override;

private:
    void tick();
    void show();

    int _left;
    std::function<void()> _retry;
    StyledLabel* _label = nullptr;
};
