#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "tablet/android/kit/BitmapDataDrawHelper.h"

#include <QTest>

namespace {
QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// What covers the red square beneath it.
enum class Cover {
    Opaque,
    Partial,
    HalfTransparent,
    Rotated,
    Below,
    Hidden,
    SeeThroughPicture,
    FractionalEdge
};
} // namespace

// A component completely under an opaque one is not painted; anything that lets it show
// through keeps it painted.
class TestOcclusion : public QObject {
    Q_OBJECT

private slots:
    void coveredComponentsAreNotPainted_data()
    {
        QTest::addColumn<Cover>("cover");
        QTest::addColumn<bool>("occluded");
        QTest::newRow("an opaque picture over all of it") << Cover::Opaque << true;
        QTest::newRow("over part of it") << Cover::Partial << false;
        QTest::newRow("at half opacity") << Cover::HalfTransparent << false;
        QTest::newRow("turned") << Cover::Rotated << false;
        QTest::newRow("beneath it") << Cover::Below << false;
        QTest::newRow("hidden") << Cover::Hidden << false;
        QTest::newRow("a picture with transparent pixels") << Cover::SeeThroughPicture << false;
        QTest::newRow("whose edge falls inside a pixel") << Cover::FractionalEdge << false;
    }

    void coveredComponentsAreNotPainted()
    {
        QFETCH(Cover, cover);
        QFETCH(bool, occluded);
        Stage stage(200, 100);
        auto* holder = stage.addChild(new DisplayObject);
        holder->setPosition(10, 10);
        auto* under = new Bitmap(filled({50, 40}, Qt::red));
        under->setPosition(20, 20);
        const QImage picture = cover == Cover::SeeThroughPicture
                                   ? filled({100, 80}, QColor(0, 0, 255, 128), QImage::Format_ARGB32)
                                   : filled({100, 80}, Qt::blue);
        auto* over = new Bitmap(picture);
        if (cover == Cover::Below) {
            holder->addChild(over);
            holder->addChild(under);
        } else {
            holder->addChild(under);
            stage.addChild(over);
        }
        over->setPosition(cover == Cover::Below ? 0 : 10, 10);
        if (cover == Cover::Partial)
            over->setX(50);
        if (cover == Cover::FractionalEdge)
            over->setPosition(29.5, 29.5);
        if (cover == Cover::HalfTransparent)
            over->setAlpha(0.5);
        if (cover == Cover::Rotated)
            over->setRotationZ(10);
        if (cover == Cover::Hidden)
            over->setVisible(false);
        if (cover == Cover::FractionalEdge)
            over->setScaleXY(50.5 / 100);

        QCOMPARE(under->isOccluded(), occluded);
        // What shows is what would show without culling.
        const QImage shot = stage.snapshot();
        const QRgb centre = shot.pixel(55, 50);
        switch (cover) {
        case Cover::Opaque:
            QCOMPARE(centre, qRgb(0, 0, 255));
            break;
        case Cover::Partial:
            QCOMPARE(shot.pixel(40, 40), qRgb(255, 0, 0));
            break;
        case Cover::HalfTransparent:
        case Cover::SeeThroughPicture:
            QVERIFY2(qRed(centre) > 0 && qBlue(centre) > 0, qPrintable(QString::number(centre, 16)));
            break;
        case Cover::Below:
        case Cover::Hidden:
            QCOMPARE(centre, qRgb(255, 0, 0));
            break;
        case Cover::Rotated:
        case Cover::FractionalEdge:
            break;
        }
    }

    void aCopyOfTheCoveredPartStillShowsIt()
    {
        Stage stage(200, 100);
        auto* holder = stage.addChild(new DisplayObject);
        holder->addChild(new Bitmap(filled({50, 40}, Qt::red)));
        stage.addChild(new Bitmap(filled({200, 100}, Qt::blue)));
        QVERIFY(holder->getChildAt(0)->isOccluded());
        const QImage copy = BitmapDataDrawHelper::makeCopy(holder);
        QCOMPARE(copy.pixel(25, 20), qRgb(255, 0, 0));
        QCOMPARE(stage.snapshot().pixel(25, 20), qRgb(0, 0, 255));
    }

    void aComponentUnderAnEffectIsPainted()
    {
        // A shadow is drawn from the pixels of the component it falls from.
        Stage stage(200, 100);
        auto* shadowed = stage.addChild(new DisplayObject);
        shadowed->addChild(new Bitmap(filled({50, 40}, Qt::red)));
        shadowed->setDropShadow(60, 0, 0x000000, 1, 0);
        stage.addChild(new Bitmap(filled({55, 45}, Qt::blue)));
        QVERIFY(!shadowed->getChildAt(0)->isOccluded());
    }
};

QTEST_MAIN(TestOcclusion)
#include "tst_occlusion.moc"
