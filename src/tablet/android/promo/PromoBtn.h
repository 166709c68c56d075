#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/promo/PromoCtaBtn.h"

/// The promotion in the home screen's top right corner: the configured picture, a line of
/// description and, when there is a description, a call to action, on a light panel that
/// starts under the middle of the picture. It stays empty (and cannot be pressed) until
/// its picture has loaded; then it builds and places itself.
class PromoBtn : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TAG = QStringLiteral("PromoBtn");
    static constexpr double LABEL_GAP = 40;
    static constexpr double LABEL_TOP = 25;
    /// The call to action's top lies this far above the description's bottom edge.
    static constexpr double CTA_OVERLAP = 10;
    static constexpr quint32 PANEL_COLOR = 0xF6F6F6;
    static constexpr double PANEL_EXTRA_HEIGHT = 50;
    static constexpr double RIGHT_MARGIN = 30;
    static constexpr double TOP = 25;

    PromoBtn();

    /// The description's right edge (0 until built): the panel and the picture around it
    /// do not count, so the component is placed by its text.
    double width() const override;
    bool isBuilt() const;
    PromoCtaBtn* ctaBtn() const { return _ctaBtn; }
    CornerPromoDescLabel* descLabel() const { return _descLabel; }

    /// Every press anywhere on the built component.
    Signal<PointerEvent&> click;

protected:
    void onAddedToStage() override;

private:
    void onLoadComplete();
    void build();
    void drawPanel();
    void place();

    ChildPtr<PictureLoader> _picture;
    ChildPtr<CornerPromoDescLabel> _descLabel;
    ChildPtr<PromoCtaBtn> _ctaBtn;
    ChildPtr<DisplayObject> _panel;
};
