#pragma once

#include "abstracts/AbstractTextField.h"

#include <QPointer>

#include <memory>
#include <vector>

class Stage;
class Timer;

/// The diagnostic frame-rate overlay: frames counted in the last second, a running
/// average, the target rate, the screen size and the application version.
class fpsBox : public AbstractTextField {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND = 0x33CC00;
    static constexpr double FONT_SIZE = 12;
    static constexpr double MARGIN = 10;
    static constexpr int SAMPLES_PER_AVERAGE = 4;

    fpsBox(Stage* screen, const QString& versionText);
    ~fpsBox() override;

    /// Extra text appended to the display.
    void addInfo(const QString& text) { _info = text; }

private:
    void onSecond();

    QPointer<Stage> _screen;
    QString _version;
    QString _info;
    int _frames = 0;
    std::vector<double> _samples;
    std::unique_ptr<Timer> _timer;
};
