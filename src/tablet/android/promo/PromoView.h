#pragma once

#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/page/AbstractPageView.h"

class PromoModel;

/// The promotion overlay: the offer picture centred on the screen with a close button in
/// its top right corner and, when the promotion has a call to action, an invisible tap
/// area over the rest of the picture that leads to the bundles overlay. The root screen
/// hosts it over a dim layer. Until the picture has loaded it shows nothing and has no
/// close button (the dim layer still closes it).
class PromoView : public AbstractPageView {
    Q_OBJECT
public:
    static constexpr double CLOSE_MARGIN = 15;
    static constexpr double FADE_IN = 0.5;
    static constexpr double FADE_OUT = 0.3;

    explicit PromoView(std::shared_ptr<PromoModel> promoModel);

    /// The picture's size (0 until it has loaded).
    double width() const override;
    double height() const override;

    /// Fades in from transparent over 0.5 s, then calls `callback`; `delay` is not used.
    void animateIn(double delay = 0, std::function<void()> callback = {}) override;
    /// Fades out over 0.3 s, then runs the frame's exit, which calls `callback`.
    void animateOut(std::function<void()> callback = {}) override;

    CloseBtn* closeBtn() const { return _closeBtn; }
    /// The invisible tap area over the picture (null without a call to action); it acts once.
    DisplayObject* tapArea() const { return _tapArea; }
    PictureLoader* picture() const { return _picture; }

    /// The shopper closed the promotion with its close button.
    Signal<> removePromoViewSig;
    /// The shopper tapped the promotion to see the bundles.
    Signal<> launchBundles;

protected:
    void onAddedToStage() override;

private:
    void onPictureLoaded();
    void addTapArea();
    void onTap();
    void onClose();
    void track(const QString& labelKey);

    std::shared_ptr<PromoModel> _promoModel;
    ChildPtr<PictureLoader> _picture;
    ChildPtr<CloseBtn> _closeBtn;
    ChildPtr<DisplayObject> _tapArea;
};
