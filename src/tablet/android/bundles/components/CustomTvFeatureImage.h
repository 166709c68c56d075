#pragma once

#include "abstracts/AbstractSprite.h"

class Bitmap;
class PictureLoader;

/// One feature card of the custom TV view: a 74-px strip of its picture with a see-all
/// mark. A tap (a release less than 3 px below or above the press) unfolds it to the
/// picture's full height over 0.2 s, the mark turning to see-less; a second tap folds it.
/// Input is switched off while it moves. `toggle` fires on every step, `toggleEnd` at the
/// end with the card's number and whether it was folding.
class CustomTvFeatureImage : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double FOLDED_HEIGHT = 74;
    static constexpr double SEE_ALL_RIGHT = 15;
    static constexpr double SEE_LESS_RIGHT = 12;
    static constexpr double TAP_TOLERANCE = 3;
    static constexpr double FOLD_DURATION = 0.2;
    static inline const QString SEE_ALL = QStringLiteral("spring_hd_see_all.png");
    static inline const QString SEE_LESS = QStringLiteral("spring_hd_see_less.png");

    CustomTvFeatureImage(int n, const QString& picture, double width);

    int number() const { return _n; }
    double width() const override { return _width; }
    /// The strip's current height.
    double height() const override { return _clipHeight; }
    bool isUnfolded() const { return _unfolded; }
    PictureLoader* picture() const { return _picture; }

    Signal<> toggle;
    Signal<int, bool> toggleEnd;

private:
    void onRelease(PointerEvent& e);
    void fold();
    void setClipHeight(double h);

    int _n;
    double _width;
    double _clipHeight = FOLDED_HEIGHT;
    bool _unfolded = false;
    double _pressY = 0;
    PictureLoader* _picture;
    DisplayObject* _clip;
    Bitmap* _seeAll;
    Bitmap* _seeLess;
};
