#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QString>

class Stage;
class StageView;

/// Watches, in a real window, that what the window shows is what the stage holds: every
/// few frames and after every tap it lets the window finish the repaints it has pending,
/// takes the pixels the window system shows for it, renders the whole stage at the same
/// moment with the window's own renderer, and compares the two. A difference beyond a
/// small tolerance is a repaint fault: it is logged with its region, and both pictures are
/// saved in the given folder. Made only when asked for (--check-paint).
class PaintCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int DEFAULT_EVERY_FRAMES = 12;
    /// A pixel differs when one of its channels differs by more than this (anti-aliased
    /// edges and filtering may differ by a few steps between two renders of one scene).
    static constexpr int CHANNEL_TOLERANCE = 24;
    /// A square of the picture counts as different once this many of its pixels differ.
    static constexpr int TILE = 16;
    static constexpr int PIXELS_PER_TILE = 8;

    PaintCheck(Stage* stage, StageView* view, int everyFrames, const QString& folder);
    ~PaintCheck() override;

    /// Finishes the pending repaints and compares the window with the stage now; returns
    /// whether they matched.
    bool checkNow();

    int checks() const { return _checks; }
    int mismatches() const { return _mismatches; }

    /// The squares of TILE pixels in which `shown` and `expected` (of one size) differ.
    static QRegion differences(const QImage& shown, const QImage& expected);

private:
    void onFrame();
    void scheduleCheck();
    QImage windowPixels() const;
    void report(const QRegion& region, const QImage& shown, const QImage& expected);

    Stage* _stage;
    StageView* _view;
    int _everyFrames;
    QString _folder;
    int _frames = 0;
    int _checks = 0;
    int _mismatches = 0;
    bool _scheduled = false;
    bool _tapped = false;
};
