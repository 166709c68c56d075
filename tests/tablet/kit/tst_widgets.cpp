#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "support/StandInPictures.h"
#include "support/TestEnvironment.h"
#include "support/TestFonts.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/kit/ButtonStyles.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/kit/RadioButton.h"
#include "tablet/android/kit/SpinLoader.h"
#include "utils/MathUtil.h"

#include <QTest>

#include <memory>
#include <numbers>

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestFonts::ensureRegistered(), QStringList());
        StandInPictures::provideMissing();
    }
    void init() { _env = std::make_unique<TestEnvironment>(); }
    void cleanup() { _env.reset(); }

    void closeButtonReportsThePictureOnly();
    void closeButtonTouchArea_data();
    void closeButtonTouchArea();
    void closeButtonReleasesOnRemoval();
    void spinLoaderTurnsEveryFrame();
    void spinLoaderStopsWhenRemoved();
    void radioButtonToggles();
    void radioButtonKeepsAnEarlyChoice();
    void termsLinkTouchArea_data();
    void termsLinkTouchArea();
    void degreesToRadians();

private:
    std::unique_ptr<TestEnvironment> _env;
};

void TestWidgets::closeButtonReportsThePictureOnly()
{
    const QSizeF picture = BuiltinPictures::get(ButtonStyles::CLOSE_PICTURE).deviceIndependentSize();
    QVERIFY(!picture.isEmpty());
    CloseBtn button;
    QCOMPARE(button.width(), picture.width());
    QCOMPARE(button.height(), picture.height());
    QCOMPARE(button.touchRadius(), picture.width());
    // The touch disc reaches about one picture width beyond the picture on each side.
    QCOMPARE(button.getBounds(&button).width(), 2 * picture.width());
}

void TestWidgets::closeButtonTouchArea_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("angleDegrees");
    QTest::addColumn<bool>("fires");
    QTest::newRow("centre") << 0.0 << 0.0 << true;
    QTest::newRow("just inside, right") << 0.95 << 0.0 << true;
    QTest::newRow("just inside, above") << 0.95 << -90.0 << true;
    QTest::newRow("just inside, diagonal") << 0.95 << 135.0 << true;
    QTest::newRow("just outside, right") << 1.05 << 0.0 << false;
    QTest::newRow("just outside, diagonal") << 1.05 << 45.0 << false;
}

void TestWidgets::closeButtonTouchArea()
{
    QFETCH(double, distance);
    QFETCH(double, angleDegrees);
    QFETCH(bool, fires);
    Stage stage;
    auto* button = new CloseBtn;
    button->setPosition(600, 400);
    stage.addChild(button);
    int clicks = 0;
    button->click.add([&](PointerEvent&) { ++clicks; });

    const QPointF centre = QPointF(600, 400) + QPointF(button->width() / 2, button->height() / 2);
    const double r = distance * button->width();
    const double a = MathUtil::degreeToRadian(angleDegrees);
    stage.pointerPress(centre + QPointF(r * std::cos(a), r * std::sin(a)));
    QCOMPARE(clicks, fires ? 1 : 0);
}

void TestWidgets::closeButtonReleasesOnRemoval()
{
    Stage stage;
    auto* button = new CloseBtn;
    stage.addChild(button);
    int clicks = 0;
    button->click.add([&](PointerEvent&) { ++clicks; });
    QPointer<DisplayObject> picture = button->getChildAt(0);
    QVERIFY(picture);
    stage.removeChild(button);
    TestEnvironment::flushDeletes();
    QVERIFY(!picture);
    QCOMPARE(clicks, 0);
}

void TestWidgets::spinLoaderTurnsEveryFrame()
{
    Stage stage;
    auto* loader = new SpinLoader;
    Clock::instance().advanceFrames(3);
    QCOMPARE(loader->angle(), 0.0); // nothing before it is on the stage
    loader->setPosition(640, 400);
    stage.addChild(loader);

    const QSizeF picture = BuiltinPictures::get(ButtonStyles::LOADER_PICTURE).deviceIndependentSize();
    QVERIFY(!picture.isEmpty());
    QCOMPARE(loader->getBounds().center(), QPointF(640, 400)); // centred on its origin

    Clock::instance().advanceFrames(1);
    QCOMPARE(loader->angle(), 5.0);
    Clock::instance().advance(1);
    QCOMPARE(loader->angle(), 5.0 + 5 * Clock::FRAME_RATE); // 120 degrees a second
}

void TestWidgets::spinLoaderStopsWhenRemoved()
{
    Stage stage;
    auto* loader = new SpinLoader;
    stage.addChild(loader);
    Clock::instance().advanceFrames(4);
    QCOMPARE(loader->angle(), 20.0);
    const QPointer<DisplayObject> turning = loader->getChildAt(0);
    const int handlers = Clock::instance().frame.numListeners();
    stage.takeChild(loader);
    QCOMPARE(Clock::instance().frame.numListeners(), handlers - 1);
    Clock::instance().advanceFrames(4);
    QVERIFY(turning);
    QCOMPARE(turning->rotationZ(), 20.0);
    delete loader;
    QVERIFY(!turning);
}

void TestWidgets::radioButtonToggles()
{
    Stage stage;
    auto* radio = new RadioButton;
    QCOMPARE(radio->numChildren(), 0); // builds only when added
    stage.addChild(radio);
    QCOMPARE(radio->numChildren(), 2);
    auto* ring = qobject_cast<Bitmap*>(radio->getChildAt(0));
    auto* dot = qobject_cast<Bitmap*>(radio->getChildAt(1));
    QVERIFY(ring && dot);
    QCOMPARE(ring->image(), BuiltinPictures::get(ButtonStyles::RADIO_OFF_PICTURE));
    QCOMPARE(dot->image(), BuiltinPictures::get(ButtonStyles::RADIO_ON_PICTURE));
    QVERIFY(!dot->isVisible());

    radio->toggle(true);
    QVERIFY(dot->isVisible());
    QVERIFY(radio->isOn());
    radio->toggle(false);
    QVERIFY(!dot->isVisible());

    QPointer<Bitmap> gone = dot;
    stage.takeChild(radio);
    radio->toggle(true); // off the stage: no crash
    delete radio;
    QVERIFY(!gone);
}

void TestWidgets::radioButtonKeepsAnEarlyChoice()
{
    Stage stage;
    auto* radio = new RadioButton;
    radio->toggle(true);
    stage.addChild(radio);
    QVERIFY(radio->getChildAt(1)->isVisible());
}

void TestWidgets::termsLinkTouchArea_data()
{
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("fires");
    QTest::newRow("on the text") << 0.5 << true;
    QTest::newRow("8 px above") << -8.0 << true;
    QTest::newRow("12 px above") << -12.0 << false;
    QTest::newRow("8 px below") << 8.0 << true;
    QTest::newRow("12 px below") << 12.0 << false;
}

void TestWidgets::termsLinkTouchArea()
{
    QFETCH(double, dy);
    QFETCH(bool, fires);
    Stage stage;
    auto* link = new TermsAndCondsBtn(QStringLiteral("Terms and conditions"));
    link->setPosition(100, 200);
    stage.addChild(link);
    QList<DisplayObject*> targets;
    link->click.add([&](PointerEvent& e) { targets << e.target(); });

    const QRectF text = link->getChildAt(0)->getBounds();
    const double y = dy < 0 ? text.top() + dy : dy < 1 ? text.center().y() : text.bottom() + dy;
    stage.pointerPress(QPointF(text.center().x(), y));
    QCOMPARE(targets, fires ? QList<DisplayObject*>{link} : QList<DisplayObject*>{});
}

void TestWidgets::degreesToRadians()
{
    QCOMPARE(MathUtil::degreeToRadian(180), std::numbers::pi);
    QCOMPARE(MathUtil::degreeToRadian(-90), -std::numbers::pi / 2);
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
