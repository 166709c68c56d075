#include "gallery/Gallery.h"

#include "platform/Tween.h"

Gallery::Gallery()
{
    auto* panel = new DisplayObject;
    panel->graphics().beginGradientFill(Graphics::GradientType::Linear, {0xCE2127, 0x5A0A0E}, {1, 1}, {0, 255},
                                        QRectF(-150, -90, 300, 180), M_PI / 2);
    panel->graphics().drawRoundRect(-150, -90, 300, 180, 24);
    panel->graphicsChanged();
    panel->setPosition(220, 200);
    panel->setRotationY(30);
    addChild(panel);

    auto* far = new DisplayObject;
    far->graphics().beginFill(0x2266CC);
    far->graphics().drawRect(-150, -90, 300, 180);
    far->graphicsChanged();
    far->setPosition(640, 200);
    far->setZ(1500);
    addChild(far);
    Tween::to(far, 2, TweenVars().z(0).ease(Ease::quadInOut));
}
