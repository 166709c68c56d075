#include "support/StandInPictures.h"

#include "platform/DisplayObject.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"
#include "tablet/android/kit/ButtonStyles.h"

#include <QPainterPath>

#include <functional>

namespace {

QImage draw(const std::function<void(Graphics&)>& paint)
{
    DisplayObject shape;
    paint(shape.graphics());
    shape.graphicsChanged();
    return BitmapDataDrawHelper::makeCopy(&shape);
}

// A triangle 12 wide and 20 high; swapping 0 and 12 mirrors it, so the tip is at x = 12 when
// forward and at x = 0 otherwise.
QImage arrow(bool forward)
{
    return draw([forward](Graphics& g) {
        QPainterPath p;
        p.moveTo(forward ? 0 : 12, 0);
        p.lineTo(forward ? 12 : 0, 10);
        p.lineTo(forward ? 0 : 12, 20);
        p.closeSubpath();
        g.beginFill(0xFFFFFF);
        g.drawPath(p);
        g.endFill();
    });
}

QImage closeCross()
{
    return draw([](Graphics& g) {
        g.beginFill(0x333333);
        g.drawCircle(20, 20, 20);
        g.endFill();
        QPainterPath cross;
        for (double angle : {45.0, -45.0}) {
            QPainterPath bar;
            bar.addRect(-12, -2, 24, 4);
            // The bar is centred on the origin, so it turns about its own middle and is then moved
            // to the disc's centre at (20, 20).
            cross.addPath(QTransform().translate(20, 20).rotate(angle).map(bar));
        }
        g.beginFill(0xFFFFFF);
        g.drawPath(cross);
        g.endFill();
    });
}

QImage radio(bool dot)
{
    return draw([dot](Graphics& g) {
        // Both pictures are the same size, so the dot sits over the ring at the same origin.
        g.beginFill(0, 0);
        g.drawRect(0, 0, 22, 22);
        g.endFill();
        if (dot) {
            g.beginFill(0xCE2127);
            g.drawCircle(11, 11, 6);
        } else {
            g.lineStyle(2, 0x888888);
            g.beginFill(0xFFFFFF);
            // Radius 10 plus half of the line width of 2 reaches 11 from the centre, which just
            // fills the 22-pixel square.
            g.drawCircle(11, 11, 10);
        }
        g.endFill();
    });
}

QImage loader()
{
    return draw([](Graphics& g) {
        g.beginFill(0, 0);
        g.drawRect(0, 0, 40, 40);
        g.endFill();
        QPainterPath ring;
        ring.arcMoveTo(2, 2, 36, 36, 90);
        // Starts at the top and sweeps 270 degrees anticlockwise to the right-hand side, leaving
        // the upper right quarter open.
        ring.arcTo(2, 2, 36, 36, 90, 270);
        g.lineStyle(5, 0xED1C24);
        g.drawPath(ring);
    });
}

} // namespace

void StandInPictures::provideMissing()
{
    // Holds functions instead of images, so a picture is drawn only if it is needed.
    const std::pair<QLatin1String, std::function<QImage()>> pictures[] = {
        {ButtonStyles::FORWARD_ARROW, [] { return arrow(true); }},
        {ButtonStyles::BACK_ARROW, [] { return arrow(false); }},
        {ButtonStyles::CLOSE_PICTURE, closeCross},
        {ButtonStyles::RADIO_OFF_PICTURE, [] { return radio(false); }},
        {ButtonStyles::RADIO_ON_PICTURE, [] { return radio(true); }},
        {ButtonStyles::LOADER_PICTURE, loader},
    };
    for (const auto& [name, make] : pictures)
        if (!BuiltinPictures::isEmbedded(name))
            BuiltinPictures::provide(name, make());
}
