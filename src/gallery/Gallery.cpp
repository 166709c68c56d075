#include "gallery/Gallery.h"

#include "gallery/GalleryCaption.h"
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoPlayer.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"

#include <QPointer>

#include <cmath>

namespace {
namespace Style {
constexpr int COLUMNS = 4;
constexpr double CELL_WIDTH = 296;
constexpr double CELL_HEIGHT = 236;
constexpr double GAP = 16;
// Centres the columns in a width of 1280: 4 × 296 plus 3 × 16 is 1232, which leaves 24 on each
// side.
constexpr double LEFT = (1280 - COLUMNS * CELL_WIDTH - (COLUMNS - 1) * GAP) / 2;
constexpr double TOP = 30;
constexpr double PADDING = 8;
constexpr double CAPTION_HEIGHT = 30;
constexpr double CORNER = 14;
constexpr quint32 CELL_COLOUR = 0x1C1C1C;
constexpr quint32 CAPTION_COLOUR = 0xE0E0E0;
constexpr int CAPTION_PIXEL_SIZE = 15;
constexpr quint32 RED = 0xCE2127;
constexpr quint32 DARK_RED = 0x5A0A0E;
constexpr quint32 BLUE = 0x2266CC;
constexpr quint32 DARK_BLUE = 0x0B1F44;
constexpr quint32 GOLD = 0xF2B632;
constexpr quint32 LIGHT = 0xE8E8E8;
constexpr quint32 WHITE = 0xFFFFFF;
constexpr quint32 BLACK = 0x000000;
} // namespace Style

// The middle of the content area, (140, 85), in the coordinates of a section's holder.
constexpr double CENTRE_X = Gallery::CONTENT_WIDTH / 2;
constexpr double CENTRE_Y = Gallery::CONTENT_HEIGHT / 2;
constexpr double COPY_AT_SECONDS = 1.5;

const QString PICTURE = QStringLiteral(CIRRA_GALLERY_MEDIA_DIR "/picture.png");
const QString CLIP = QStringLiteral(CIRRA_GALLERY_MEDIA_DIR "/loop.mp4");

// A rounded card of w × h centred on its origin, filled top to bottom from `top` to `bottom`.
DisplayObject* gradientCard(double w, double h, quint32 top, quint32 bottom)
{
    auto* card = new DisplayObject;
    // The box is centred on the origin so that position and rotation apply to the card's middle.
    // The quarter turn below makes the gradient run downwards instead of from left to right.
    const QRectF box(-w / 2, -h / 2, w, h);
    card->graphics().beginGradientFill(Graphics::GradientType::Linear, {top, bottom}, {1, 1}, {0, 255}, box,
                                       M_PI / 2);
    card->graphics().drawRoundRect(box.x(), box.y(), w, h, 24);
    card->graphicsChanged();
    return card;
}

PictureLoader* picture(double x, double y, double scale = 1)
{
    auto* loader = new PictureLoader(true);
    loader->load(PICTURE);
    loader->setPosition(x, y);
    loader->setScaleXY(scale);
    return loader;
}

// The offset goes on the child, since addSection() sets the holder's own position and would
// overwrite it there.
DisplayObject* centred(DisplayObject* child)
{
    auto* holder = new DisplayObject;
    holder->addChild(child)->setPosition(CENTRE_X, CENTRE_Y);
    return holder;
}
} // namespace

Gallery::Gallery()
{
    addSection(QStringLiteral("Rotation about the vertical axis"), rotatedPanel());
    addSection(QStringLiteral("Depth with perspective"), panelsAtDepth());
    addSection(QStringLiteral("Linear and radial gradients"), gradients());
    addSection(QStringLiteral("Masked picture"), maskedPicture());
    addSection(QStringLiteral("Tinted picture"), tintedPicture());
    addSection(QStringLiteral("Exposure 0.5 and 1.8"), exposedPicture());
    addSection(QStringLiteral("Drop shadow"), dropShadow());
    // The copy section needs the finished cell, so the video section has to be added first.
    DisplayObject* videoCell = addSection(QStringLiteral("Looping video"), loopingVideo());
    addSection(QStringLiteral("Copy of the video cell"), frozenCopyOf(videoCell));
}

DisplayObject* Gallery::addSection(const QString& title, DisplayObject* content)
{
    const int index = _sections++;
    auto* cell = new DisplayObject;
    // The remainder gives the column and the integer quotient the row: index 5 is column 1, row 1,
    // at x 24 + 312 = 336 and y 30 + 252 = 282.
    cell->setPosition(Style::LEFT + (index % Style::COLUMNS) * (Style::CELL_WIDTH + Style::GAP),
                      Style::TOP + (index / Style::COLUMNS) * (Style::CELL_HEIGHT + Style::GAP));
    cell->graphics().beginFill(Style::CELL_COLOUR);
    cell->graphics().drawRoundRect(0, 0, Style::CELL_WIDTH, Style::CELL_HEIGHT, Style::CORNER);
    cell->graphicsChanged();

    QFont font;
    font.setPixelSize(Style::CAPTION_PIXEL_SIZE);
    auto* caption = new GalleryCaption(title, font, Style::CAPTION_COLOUR);
    caption->setPosition(Style::PADDING + 4, Style::PADDING + 2);
    cell->addChild(caption);

    // Content starts at (8, 38) in the cell, below the caption strip. The 280 px of content width
    // are the cell's 296 less the padding on both sides.
    content->setPosition(Style::PADDING, Style::PADDING + Style::CAPTION_HEIGHT);
    cell->addChild(content);
    addChild(cell);
    return cell;
}

DisplayObject* Gallery::rotatedPanel()
{
    DisplayObject* panel = gradientCard(200, 130, Style::RED, Style::DARK_RED);
    panel->setRotationY(35);
    return centred(panel);
}

DisplayObject* Gallery::panelsAtDepth()
{
    auto* holder = new DisplayObject;
    DisplayObject* near = gradientCard(120, 80, Style::RED, Style::DARK_RED);
    holder->addChild(near)->setPosition(CENTRE_X - 60, CENTRE_Y + 20);
    DisplayObject* far = gradientCard(120, 80, Style::BLUE, Style::DARK_BLUE);
    // The far card starts at depth 1500 and comes forward to 300 in two seconds. Both cards have
    // the same drawn size, so a difference on screen comes from depth alone.
    far->setZ(1500);
    holder->addChild(far)->setPosition(CENTRE_X + 60, CENTRE_Y - 10);
    Tween::to(far, 2, TweenVars().z(300).ease(Ease::quadInOut));
    return holder;
}

DisplayObject* Gallery::gradients()
{
    auto* holder = new DisplayObject;
    Graphics& g = holder->graphics();
    const QRectF left(10, 10, 125, 150);
    g.beginGradientFill(Graphics::GradientType::Linear, {Style::GOLD, Style::RED, Style::BLUE}, {1, 1, 1},
                        {0, 128, 255}, left, M_PI / 4);
    g.drawRoundRect(left.x(), left.y(), left.width(), left.height(), 16);
    // The last stop has alpha 0, so the radial fill fades out towards its rim and the cell's
    // colour shows through.
    const QRectF right(145, 10, 125, 150);
    g.beginGradientFill(Graphics::GradientType::Radial, {Style::WHITE, Style::BLUE, Style::DARK_BLUE},
                        {1, 1, 0}, {0, 110, 255}, right);
    g.drawRect(right.x(), right.y(), right.width(), right.height());
    g.endFill();
    holder->graphicsChanged();
    return holder;
}

DisplayObject* Gallery::maskedPicture()
{
    auto* holder = new DisplayObject;
    auto* masked = new DisplayObject;
    masked->addChild(picture(20, 10));
    // Both shapes go into one mask object, so the picture shows through the circle and the rounded
    // square alike. Mask and masked content share a holder, which lets the shapes use the same
    // coordinates as the picture.
    auto* mask = new DisplayObject;
    mask->graphics().beginFill(Style::WHITE);
    mask->graphics().drawCircle(CENTRE_X - 45, CENTRE_Y, 70);
    mask->graphics().drawRoundRect(CENTRE_X + 5, CENTRE_Y - 55, 110, 110, 30);
    mask->graphicsChanged();
    holder->addChild(mask);
    holder->addChild(masked);
    masked->setMask(mask);
    return holder;
}

DisplayObject* Gallery::tintedPicture()
{
    auto* holder = new DisplayObject;
    holder->addChild(picture(20, 10))->setTint(Style::RED, 0.7);
    return holder;
}

DisplayObject* Gallery::exposedPicture()
{
    auto* holder = new DisplayObject;
    // The same picture appears twice at the same scale, 140 px apart, so that the darker and the
    // brighter exposure can be compared directly.
    holder->addChild(picture(4, 40, 0.55))->setExposure(0.5);
    holder->addChild(picture(144, 40, 0.55))->setExposure(1.8);
    return holder;
}

DisplayObject* Gallery::dropShadow()
{
    auto* holder = new DisplayObject;
    // A light panel lies under the card because a black shadow would hardly show against the dark
    // cell.
    holder->graphics().beginFill(Style::LIGHT);
    holder->graphics().drawRoundRect(0, 0, CONTENT_WIDTH, CONTENT_HEIGHT, 10);
    holder->graphicsChanged();
    auto* card = new DisplayObject;
    card->graphics().beginFill(Style::WHITE);
    card->graphics().drawRoundRect(-80, -45, 160, 90, 16);
    card->graphicsChanged();
    card->setDropShadow(10, 45, Style::BLACK, 0.7, 12);
    holder->addChild(card)->setPosition(CENTRE_X - 6, CENTRE_Y - 6);
    return holder;
}

DisplayObject* Gallery::loopingVideo()
{
    // Keeps a 384 to 216 shape at full content width: 280 × 216 / 384 = 157.5. Centring it in the
    // 170 px of height then puts the container at y 6.25.
    constexpr double height = CONTENT_WIDTH * 216 / 384;
    // A child of the gallery: disposed with it.
    auto* video = new VideoPlayer(CONTENT_WIDTH, height, this);
    video->setVolume(0);
    video->setLoop(true);
    video->setSource(CLIP);
    video->play();
    video->container()->setY((CONTENT_HEIGHT - height) / 2);
    auto* holder = new DisplayObject;
    holder->addChild(video->container());
    return holder;
}

DisplayObject* Gallery::frozenCopyOf(DisplayObject* cell)
{
    // The bitmap starts empty and gets its image when the delay ends. Its scale fits the full cell
    // height of 236 into 170, about 0.72. It has to be set before x, which is worked out from the
    // scaled width: 296 × 0.72 is about 213, so x is about 33.
    auto* copy = new Bitmap({}, true);
    copy->setScaleXY(CONTENT_HEIGHT / Style::CELL_HEIGHT);
    copy->setX((CONTENT_WIDTH - Style::CELL_WIDTH * copy->scaleX()) / 2);
    // Once the video shows frames, the whole cell is frozen into a picture.
    const QPointer<DisplayObject> source(cell);
    // The cell may be gone when the delay ends, so it is held through a QPointer and tested. In
    // that case the copy stays empty.
    Clock::instance().callLater(
        COPY_AT_SECONDS,
        [source, copy] {
            if (source)
                copy->setImage(BitmapDataDrawHelper::makeCopy(source));
        },
        copy);
    auto* holder = new DisplayObject;
    holder->addChild(copy);
    return holder;
}
