#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QTest>

namespace {

DisplayObject* rectangle(double x, double y, double w, double h, quint32 rgb, double alpha = 1.0)
{
    auto* shape = new DisplayObject;
    shape->graphics().beginFill(rgb, alpha);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    shape->graphicsChanged();
    return shape;
}

// What changes inside a turned component between two frames.
enum class Change { ChildRecoloured, TranslucentChildRedrawn, ChildGrowsTheBounds, SubtreeFades };

/// A component turned about its vertical axis (so it is flattened and warped) holding a
/// frame and a translucent picture, as a home panel holds its frame and video.
struct TurnedPanel {
    DisplayObject* panel;
    DisplayObject* picture;
};

TurnedPanel addPanel(Stage& stage, quint32 pictureRgb)
{
    auto* panel = stage.addChild(new DisplayObject);
    panel->setPosition(160, 120);
    panel->setRotationY(30);
    panel->addChild(rectangle(-80.5, -60.5, 161, 121, 0x202020));
    auto* picture = panel->addChild(rectangle(-60, -40, 120, 80, pictureRgb, 0.5));
    return {panel, picture};
}

/// The stage as the view draws it once a turned component's map has rested: the first
/// frame of a map is drawn by Qt, the later ones by the warp.
QImage settledFrame(StageView& view)
{
    view.grabFrame();
    return view.grabFrame();
}

} // namespace

/// A turned subtree is drawn flat into a picture kept from frame to frame; each frame must
/// show the subtree as it is now, exactly as a stage built that way from the start does.
class TstDisplayEffect : public QObject {
    Q_OBJECT

private slots:
    void flattenedSubtreeShowsItsLatestState_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a child recoloured") << Change::ChildRecoloured;
        QTest::newRow("a translucent child drawn again unchanged") << Change::TranslucentChildRedrawn;
        QTest::newRow("a child added beyond the bounds") << Change::ChildGrowsTheBounds;
        QTest::newRow("the subtree faded") << Change::SubtreeFades;
    }

    void flattenedSubtreeShowsItsLatestState()
    {
        QFETCH(Change, change);
        // The change made after frames were shown, against the same change made before the
        // first frame of a stage of its own.
        const QImage after = frameWith(change, true);
        QCOMPARE(after, frameWith(change, false));
    }

private:
    static QImage frameWith(Change change, bool afterShown)
    {
        Stage stage(320, 240);
        StageView view(&stage);
        TurnedPanel p = addPanel(stage, 0xff0000);
        if (afterShown)
            settledFrame(view);
        switch (change) {
        case Change::ChildRecoloured:
            p.picture->graphics().clear();
            p.picture->graphics().beginFill(0x00ff00, 0.5);
            p.picture->graphics().drawRect(-60, -40, 120, 80);
            p.picture->graphics().endFill();
            p.picture->graphicsChanged();
            break;
        case Change::TranslucentChildRedrawn:
            p.picture->update();
            break;
        case Change::ChildGrowsTheBounds:
            p.panel->addChild(rectangle(-100, 50, 200, 30, 0x0000ff));
            break;
        case Change::SubtreeFades:
            p.panel->setAlpha(0.5);
            break;
        }
        return settledFrame(view);
    }
};

QTEST_MAIN(TstDisplayEffect)
#include "tst_displayeffect.moc"
