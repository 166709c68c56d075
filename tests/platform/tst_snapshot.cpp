#include "abstracts/AbstractTextField.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "support/TestEnvironment.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {
// The alpha byte is part of each constant because QImage::pixel returns it too: a half-transparent
// red would not equal RED.
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;
constexpr QRgb GREEN = 0xFF00FF00;

QImage solid(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill has to cover them before the picture is
    // used.
    picture.fill(colour);
    return picture;
}

// Draws its own content in paintContent, as text fields and videos do.
class PaintedContent : public DisplayObject {
public:
    explicit PaintedContent(QRectF box) : _box(box) {}

protected:
    QRectF contentBounds() const override { return _box; }
    // QColor::fromRgb ignores the alpha of its argument and gives an opaque colour. The fill
    // covers exactly the box that contentBounds reports.
    void paintContent(QPainter* painter) override { painter->fillRect(_box, QColor::fromRgb(GREEN)); }

private:
    QRectF _box;
};

// A 100 × 60 red rectangle with a 20 × 10 blue picture at (30, 40).
DisplayObject* makePanel()
{
    auto* panel = new DisplayObject;
    panel->graphics().beginFill(0xFF0000);
    panel->graphics().drawRect(0, 0, 100, 60);
    panel->graphicsChanged();
    auto* picture = new Bitmap(solid({20, 10}, BLUE));
    picture->setPosition(30, 40);
    panel->addChild(picture);
    return panel;
}
} // namespace

class TestSnapshot : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void copyHasTheComponentsSizeAndPixels()
    {
        Stage stage;
        DisplayObject* panel = stage.addChild(makePanel());
        // Its own placement and opacity stay out of the copy.
        panel->setPosition(500, 300);
        panel->setAlpha(0.5);

        const QImage copy = BitmapDataDrawHelper::makeCopy(panel);
        // The blue picture covers columns 30 to 49 and rows 40 to 49. So (49, 49) is its last
        // pixel, while (50, 49) and (29, 45) lie just outside it and must be red. (99, 59) is the
        // last pixel of the 100 × 60 panel.
        QCOMPARE(copy.size(), QSize(100, 60));
        QVERIFY(copy.hasAlphaChannel());
        QCOMPARE(copy.pixel(5, 5), RED);
        QCOMPARE(copy.pixel(99, 59), RED);
        QCOMPARE(copy.pixel(30, 40), BLUE);
        QCOMPARE(copy.pixel(49, 49), BLUE);
        QCOMPARE(copy.pixel(50, 49), RED);
        QCOMPARE(copy.pixel(29, 45), RED);
    }

    void copyIsTransparentWhereNothingIsDrawn()
    {
        DisplayObject holder;
        auto* picture = new Bitmap(solid({10, 10}, BLUE));
        picture->setPosition(20, 0);
        holder.addChild(picture);
        auto* below = new Bitmap(solid({10, 10}, RED));
        below->setPosition(0, 20);
        holder.addChild(below);

        const QImage copy = BitmapDataDrawHelper::makeCopy(&holder);
        // Blue covers 20 to 29 across and 0 to 9 down, red the reverse, so together they span 30 ×
        // 30. (5, 5) and (25, 25) fall in the two empty corners.
        QCOMPARE(copy.size(), QSize(30, 30));
        QCOMPARE(qAlpha(copy.pixel(5, 5)), 0);
        QCOMPARE(copy.pixel(25, 5), BLUE);
        QCOMPARE(copy.pixel(5, 25), RED);
        QCOMPARE(qAlpha(copy.pixel(25, 25)), 0);
    }

    void copyKeepsChildrensTransformsAndOpacity()
    {
        DisplayObject holder;
        // A fill with opacity 0 gives the holder its 40 × 40 size without colouring a pixel.
        holder.graphics().beginFill(0x000000, 0);
        holder.graphics().drawRect(0, 0, 40, 40);
        holder.graphicsChanged();
        auto* picture = new Bitmap(solid({10, 10}, BLUE));
        picture->setPosition(10, 10);
        picture->setScaleXY(2);
        picture->setAlpha(0.5);
        holder.addChild(picture);
        auto* hidden = new Bitmap(solid({40, 40}, RED));
        // This picture would cover the whole copy with red, so the transparent pixel at (5, 5)
        // also proves that hidden children are left out.
        hidden->setVisible(false);
        holder.addChild(hidden);

        const QImage copy = BitmapDataDrawHelper::makeCopy(&holder);
        QCOMPARE(copy.size(), QSize(40, 40));
        QCOMPARE(qAlpha(copy.pixel(5, 5)), 0);
        // Scaled by 2, the 10 px picture reaches from 10 to 29, so (28, 28) is inside and (31, 31)
        // outside. Half of 255 is 127.5; the tolerance of 2 allows for rounding.
        const QRgb half = copy.pixel(28, 28);
        QVERIFY2(qAbs(qAlpha(half) - 128) <= 2, qPrintable(QString::number(qAlpha(half))));
        QCOMPARE(qAlpha(copy.pixel(31, 31)), 0);
    }

    void copyIncludesPaintedContentAndMasks()
    {
        DisplayObject holder;
        holder.addChild(new PaintedContent(QRectF(0, 0, 50, 20)));
        auto* masked = new Bitmap(solid({50, 20}, BLUE));
        masked->setPosition(0, 20);
        auto* mask = new DisplayObject;
        mask->graphics().beginFill(0xFFFFFF);
        // The mask covers only the left half of the blue picture, columns 0 to 24. (10, 30) stays
        // blue, which also shows that the mask's white is not painted, and (40, 30) is cut away.
        mask->graphics().drawRect(0, 20, 25, 20);
        mask->graphicsChanged();
        holder.addChild(mask);
        holder.addChild(masked);
        masked->setMask(mask);

        const QImage copy = BitmapDataDrawHelper::makeCopy(&holder);
        QCOMPARE(copy.size(), QSize(50, 40));
        QCOMPARE(copy.pixel(10, 10), GREEN);
        QCOMPARE(copy.pixel(10, 30), BLUE);
        QCOMPARE(qAlpha(copy.pixel(40, 30)), 0);
    }

    void copyIncludesTextFields()
    {
        DisplayObject holder;
        auto* field = new AbstractTextField(QStringLiteral("<b>Copied text</b>"));
        field->setTextColor(0xFFFFFF);
        holder.addChild(field);

        const QImage copy = BitmapDataDrawHelper::makeCopy(&holder);
        QCOMPARE(copy.size(), QSize(int(std::ceil(field->width())), int(std::ceil(field->height()))));
        // Glyph shapes depend on the font, so the test only asks for more than 30 pixels that are
        // over half opaque.
        int inked = 0;
        for (int y = 0; y < copy.height(); ++y)
            for (int x = 0; x < copy.width(); ++x)
                inked += qAlpha(copy.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(inked > 30, qPrintable(QString::number(inked)));
    }

    void copyRoundsPartialPixelsUp()
    {
        DisplayObject holder;
        holder.graphics().beginFill(0xFF0000);
        holder.graphics().drawRect(0, 0, 10.5, 4.25);
        holder.graphicsChanged();
        QCOMPARE(BitmapDataDrawHelper::makeCopy(&holder).size(), QSize(11, 5));
    }

    void copyOfNothingIsNull()
    {
        DisplayObject empty;
        // Neither an object without content nor a null pointer is an error: both give a null
        // image, which callers can test with isNull.
        QVERIFY(BitmapDataDrawHelper::makeCopy(&empty).isNull());
        QVERIFY(BitmapDataDrawHelper::makeCopy(nullptr).isNull());
    }

    void copyIsIndependentOfTheComponent()
    {
        DisplayObject* panel = makePanel();
        const QImage copy = BitmapDataDrawHelper::makeCopy(panel);
        // The copy is read only after its source is gone, so it must hold its own pixels.
        delete panel;
        QCOMPARE(copy.pixel(5, 5), RED);
    }
};

QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
