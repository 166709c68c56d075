#include "platform/PaintCheck.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/media/Bitmap.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

DisplayObject* rectangle(double w, double h, quint32 rgb)
{
    auto* shape = new DisplayObject;
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    shape->graphicsChanged();
    return shape;
}

// What changes on a stage that the window has already shown.
enum class Change {
    MaskedChildScrolls,
    MaskedChildRepaints,
    MaskedChildOutsideOwnBoundsRepaints,
    SiblingMaskMoves,
    MaskedContainerMovesUnderItsMask,
    OccluderLeaves,
    OccluderFades,
    TurnedContainerFades
};
} // namespace

// The window repaints only what it is told changed; the paint check compares what it shows
// with a full render of the stage. After each change the two must agree.
class TestRepaint : public QObject {
    Q_OBJECT

private slots:
    void windowShowsWhatTheStageHolds_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a list scrolled inside its mask") << Change::MaskedChildScrolls;
        QTest::newRow("a picture replaced inside a mask") << Change::MaskedChildRepaints;
        QTest::newRow("a picture replaced below the masked container's own drawing")
            << Change::MaskedChildOutsideOwnBoundsRepaints;
        QTest::newRow("a mask beside its container moved") << Change::SiblingMaskMoves;
        QTest::newRow("a masked container moved under a mask that stays")
            << Change::MaskedContainerMovesUnderItsMask;
        QTest::newRow("an opaque picture over others removed") << Change::OccluderLeaves;
        QTest::newRow("an opaque picture over others faded") << Change::OccluderFades;
        QTest::newRow("a container turned in perspective faded") << Change::TurnedContainerFades;
    }

    void windowShowsWhatTheStageHolds()
    {
        QFETCH(Change, change);
        QTemporaryDir folder;
        Stage stage(320, 240);
        StageView view(&stage);
        view.present(true);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintCheck check(&stage, &view, 1000, folder.path());

        // A masked container at y 100 that draws only a thin bar itself, holding a tall
        // list: what it shows lies mostly outside what it draws.
        auto* container = stage.addChild(new DisplayObject);
        container->setPosition(20, 100);
        container->addChild(rectangle(200, 4, 0x333333));
        auto* list = container->addChild(new DisplayObject);
        auto* top = new Bitmap(filled({200, 60}, Qt::red));
        list->addChild(top);
        auto* below = new Bitmap(filled({200, 60}, Qt::green));
        list->addChild(below);
        below->setY(60);
        auto* mask = rectangle(200, 100, 0xFFFFFF);
        if (change == Change::SiblingMaskMoves || change == Change::MaskedContainerMovesUnderItsMask) {
            stage.addChild(mask);
            mask->setPosition(20, 100);
        } else {
            container->addChild(mask);
        }
        container->setMask(mask);
        // An opaque picture over a red one.
        auto* hidden = stage.addChild(new Bitmap(filled({40, 40}, Qt::red)));
        hidden->setPosition(260, 10);
        auto* cover = stage.addChild(new Bitmap(filled({50, 50}, Qt::blue)));
        cover->setPosition(255, 5);
        // A container turned about its vertical axis, drawn flat and then warped.
        auto* turned = stage.addChild(new DisplayObject);
        turned->setPosition(260, 180);
        turned->setRotationY(30);
        turned->addChild(new Bitmap(filled({50, 40}, Qt::white)))->setPosition(-25, -20);
        QTRY_VERIFY(check.checkNow());

        switch (change) {
        case Change::MaskedChildScrolls:
            list->setY(-50);
            break;
        case Change::MaskedChildRepaints:
            top->setImage(filled({200, 60}, Qt::yellow));
            break;
        case Change::MaskedChildOutsideOwnBoundsRepaints:
            below->setImage(filled({200, 60}, Qt::magenta));
            break;
        case Change::SiblingMaskMoves:
            mask->setY(140);
            break;
        case Change::MaskedContainerMovesUnderItsMask:
            container->setY(60);
            break;
        case Change::OccluderLeaves:
            stage.removeChild(cover);
            break;
        case Change::OccluderFades:
            cover->setAlpha(0.5);
            break;
        case Change::TurnedContainerFades:
            turned->setAlpha(0.5);
            break;
        }
        QVERIFY(check.checkNow());
        QCOMPARE(check.mismatches(), 0);
    }

    void differencesBeyondTheToleranceAreFound()
    {
        const QImage grey = filled({64, 48}, QColor(128, 128, 128));
        QImage nearly = filled({64, 48}, QColor(128 + PaintCheck::CHANNEL_TOLERANCE, 128, 128));
        QVERIFY(PaintCheck::differences(grey, nearly).isEmpty());
        QImage off = grey;
        for (int y = 20; y < 24; ++y)
            for (int x = 40; x < 42; ++x)
                off.setPixel(x, y, qRgb(255, 255, 255));
        QCOMPARE(PaintCheck::differences(grey, off), QRegion(32, 16, 16, 16));
        off.setPixel(10, 10, qRgb(255, 255, 255));
        QCOMPARE(PaintCheck::differences(grey, off), QRegion(32, 16, 16, 16));
    }
};

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
