#include "abstracts/AbstractTextField.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "support/StandInPictures.h"
#include "support/TestEnvironment.h"
#include "support/TestFonts.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/home/HomePageMenuTextBtn.h"
#include "tablet/android/internet/components/CompareItCtaBtn.h"
#include "tablet/android/kit/AbstractBtnBackground.h"
#include "tablet/android/kit/ButtonStyles.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/promo/PromoCtaBtn.h"
#include "tablet/android/shell/UpgradeAppViewBtn.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

enum class Kind { Back, BundlesAvailability, CompareItCta, Flat, HomePageMenuText, PromoCta, UpgradeAppView };

AbstractButton* makeButton(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Back:
        return new BackBtn(text);
    case Kind::BundlesAvailability:
        return new BundlesAvailabilityBtn(text);
    case Kind::CompareItCta:
        return new CompareItCtaBtn(text);
    case Kind::Flat:
        return new FlatButton(text, AbstractBtnBackground::TYPE_RED_FLAT);
    case Kind::HomePageMenuText:
        return new HomePageMenuTextBtn(text);
    case Kind::PromoCta:
        return new PromoCtaBtn(text);
    case Kind::UpgradeAppView:
        return new UpgradeAppViewBtn(text);
    }
    return nullptr;
}

/// The width of the kind's label for `text`, measured on a label of the same class.
double labelWidth(Kind kind, const QString& text)
{
    std::unique_ptr<AbstractTextField> label;
    switch (kind) {
    case Kind::Back:
        label = std::make_unique<BackBtnLabel>(text);
        break;
    case Kind::BundlesAvailability:
    case Kind::PromoCta:
        label = std::make_unique<BundlesBtnLabel>(text, -1, -1, 0x000000);
        break;
    case Kind::UpgradeAppView:
        label = std::make_unique<UpgradeViewCtaButtonLabel>(text);
        break;
    default:
        label = std::make_unique<HomePageMenuButtonLabel>(text);
    }
    return label->width();
}

const ButtonStyles::Kind& styleOf(Kind kind)
{
    switch (kind) {
    case Kind::Back:
        return ButtonStyles::BACK;
    case Kind::BundlesAvailability:
        return ButtonStyles::BUNDLES_AVAILABILITY;
    case Kind::CompareItCta:
        return ButtonStyles::COMPARE_IT_CTA;
    case Kind::Flat:
        return ButtonStyles::FLAT;
    case Kind::HomePageMenuText:
        return ButtonStyles::HOME_PAGE_MENU_TEXT;
    case Kind::PromoCta:
        return ButtonStyles::PROMO_CTA;
    case Kind::UpgradeAppView:
        return ButtonStyles::UPGRADE_APP_VIEW;
    }
    return ButtonStyles::FLAT;
}

QSizeF pictureSize(QLatin1String name)
{
    return BuiltinPictures::get(name).deviceIndependentSize();
}

/// The button's parts, in the order it stacks them: bar, then the group of label and arrow.
DisplayObject* group(AbstractButton* b)
{
    return b->getChildAt(1);
}
AbstractTextField* labelOf(AbstractButton* b)
{
    return qobject_cast<AbstractTextField*>(group(b)->getChildAt(0));
}
Bitmap* arrowOf(AbstractButton* b)
{
    return qobject_cast<Bitmap*>(group(b)->getChildAt(1));
}

const QString SHORT = QStringLiteral("Go");
const QString LONG = QStringLiteral("Check availability at your address today");

} // namespace

class TestButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { _env = std::make_unique<TestEnvironment>(); }
    void cleanup() { _env.reset(); }

    void backgroundStyles_data();
    void backgroundStyles();
    void backgroundReleasesItsPicture();
    void widths_data();
    void widths();
    void forwardLayout_data();
    void forwardLayout();
    void backwardLayoutSitsLeftOfCentre();
    void groupAtLeftEdge_data();
    void groupAtLeftEdge();
    void arrowTints_data();
    void arrowTints();
    void flatButtonWithoutArrow_data();
    void flatButtonWithoutArrow();
    void flatButtonPressTargetsTheButton();
    void pressOnTransparentPartFiresClick();
    void removalReleasesParts();

private:
    std::unique_ptr<TestEnvironment> _env;
};

void TestButtons::initTestCase()
{
    QCOMPARE(TestFonts::ensureRegistered(), QStringList());
    StandInPictures::provideMissing();
}

void TestButtons::backgroundStyles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QColor>("pixel");
    QTest::newRow("grey flat") << QString(AbstractBtnBackground::TYPE_GREY_FLAT) << QColor(0xCC, 0xCC, 0xCC);
    QTest::newRow("red flat") << QString(AbstractBtnBackground::TYPE_RED_FLAT) << QColor(0xCE, 0x21, 0x27);
    QTest::newRow("transparent") << QString(AbstractBtnBackground::TYPE_TRANSPARENT) << QColor(0, 0, 0, 0);
    QTest::newRow("any other value") << QStringLiteral("btn_bg_gold") << QColor(0, 0, 0, 0);
}

void TestButtons::backgroundStyles()
{
    QFETCH(QString, type);
    QFETCH(QColor, pixel);
    AbstractBtnBackground bg(type, 200);
    QCOMPARE(bg.width(), 200.0);
    QCOMPARE(bg.height(), ButtonStyles::BAR_HEIGHT);
    const QImage& image = bg.picture()->image();
    QCOMPARE(image.size(), QSize(200, 75));
    for (QPoint p : {QPoint(0, 0), QPoint(199, 74), QPoint(100, 37)})
        QCOMPARE(image.pixelColor(p).rgba(), pixel.rgba());

    Stage stage;
    auto* holder = new DisplayObject;
    stage.addChild(holder);
    auto* onStage = new AbstractBtnBackground(type, 200);
    holder->addChild(onStage);
    QCOMPARE(stage.hitTarget(QPointF(5, 70)), onStage->picture()); // even when invisible
}

void TestButtons::backgroundReleasesItsPicture()
{
    Stage stage;
    auto* bg = new AbstractBtnBackground(AbstractBtnBackground::TYPE_RED_FLAT, 120);
    stage.addChild(bg);
    QPointer<Bitmap> picture = bg->picture();
    QVERIFY(picture);
    stage.removeChild(bg);
    TestEnvironment::flushDeletes();
    QVERIFY(!picture);
}

void TestButtons::widths_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char*, Kind>> kinds = {
        {"BackBtn", Kind::Back},
        {"BundlesAvailabilityBtn", Kind::BundlesAvailability},
        {"CompareItCtaBtn", Kind::CompareItCta},
        {"FlatButton", Kind::Flat},
        {"HomePageMenuTextBtn", Kind::HomePageMenuText},
        {"PromoCtaBtn", Kind::PromoCta},
        {"UpgradeAppViewBtn", Kind::UpgradeAppView},
    };
    for (const auto& [name, kind] : kinds) {
        // The back button's extra space alone nearly reaches its minimum: only an empty label stays below.
        QTest::addRow("%s at its minimum", name) << kind << (kind == Kind::Back ? QString() : SHORT);
        QTest::addRow("%s above its minimum", name) << kind << LONG;
    }
}

void TestButtons::widths()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    const ButtonStyles::Kind& style = styleOf(kind);
    const double wanted = labelWidth(kind, text) + style.space;
    std::unique_ptr<AbstractButton> button(makeButton(kind, text));

    if (text != LONG) {
        QVERIFY(wanted < style.minWidth);
        QCOMPARE(button->barWidth(), style.minWidth);
    } else {
        QVERIFY(wanted > style.minWidth);
        // The bar is a picture of whole pixels.
        QCOMPARE(button->barWidth(), std::ceil(wanted));
    }
    QCOMPARE(button->height(), ButtonStyles::BAR_HEIGHT);
}

void TestButtons::forwardLayout_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("BundlesAvailabilityBtn") << Kind::BundlesAvailability;
    QTest::newRow("CompareItCtaBtn") << Kind::CompareItCta;
    QTest::newRow("FlatButton") << Kind::Flat;
    QTest::newRow("HomePageMenuTextBtn") << Kind::HomePageMenuText;
}

void TestButtons::forwardLayout()
{
    QFETCH(Kind, kind);
    std::unique_ptr<AbstractButton> button(makeButton(kind, QStringLiteral("Compare")));
    AbstractTextField* label = labelOf(button.get());
    Bitmap* arrow = arrowOf(button.get());
    QCOMPARE(arrow->image().size(), pictureSize(ButtonStyles::FORWARD_ARROW).toSize());
    QCOMPARE(label->x(), 0.0);
    QCOMPARE(arrow->x(), label->width() + ButtonStyles::ARROW_GAP);
    QCOMPARE(arrow->y() + arrow->height() / 2, label->height() / 2);
    const QRectF groupBox = group(button.get())->getBounds(button.get());
    QCOMPARE(groupBox.center().x(), button->barWidth() / 2);
    QCOMPARE(group(button.get())->y(), (ButtonStyles::BAR_HEIGHT - group(button.get())->height()) / 2);
    QCOMPARE(button->width(), button->barWidth());
}

void TestButtons::backwardLayoutSitsLeftOfCentre()
{
    BackBtn button(QStringLiteral("Back"));
    AbstractTextField* label = labelOf(&button);
    Bitmap* arrow = arrowOf(&button);
    QCOMPARE(arrow->image().size(), pictureSize(ButtonStyles::BACK_ARROW).toSize());
    QCOMPARE(arrow->x() + arrow->width(), label->x() - ButtonStyles::ARROW_GAP);
    QCOMPARE(arrow->y() + arrow->height() / 2, label->height() / 2);
    // Centred as if the group began at the label: left of centre by the arrow and the gap.
    const double groupWidth = group(&button)->width();
    QCOMPARE(group(&button)->x(), (button.barWidth() - groupWidth) / 2);
    const QRectF groupBox = group(&button)->getBounds(&button);
    QCOMPARE(groupBox.center().x(), button.barWidth() / 2 - arrow->width() - ButtonStyles::ARROW_GAP);
}

void TestButtons::groupAtLeftEdge_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("PromoCtaBtn") << Kind::PromoCta;
    QTest::newRow("UpgradeAppViewBtn") << Kind::UpgradeAppView;
}

void TestButtons::groupAtLeftEdge()
{
    QFETCH(Kind, kind);
    std::unique_ptr<AbstractButton> button(makeButton(kind, SHORT));
    QCOMPARE(group(button.get())->x(), 0.0);
    QCOMPARE(group(button.get())->y(), (ButtonStyles::BAR_HEIGHT - group(button.get())->height()) / 2);
}

void TestButtons::arrowTints_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("tint");
    QTest::newRow("BackBtn") << Kind::Back << 0xFF0000u;
    QTest::newRow("BundlesAvailabilityBtn") << Kind::BundlesAvailability << 0xFF0000u;
    QTest::newRow("CompareItCtaBtn") << Kind::CompareItCta << 0xFFFFFFu;
    QTest::newRow("FlatButton") << Kind::Flat << 0xFFFFFFu;
    QTest::newRow("HomePageMenuTextBtn") << Kind::HomePageMenuText << 0xFFFFFFu;
    QTest::newRow("PromoCtaBtn") << Kind::PromoCta << 0xFF0000u;
    QTest::newRow("UpgradeAppViewBtn") << Kind::UpgradeAppView << 0xCD040Bu;
}

void TestButtons::arrowTints()
{
    QFETCH(Kind, kind);
    QFETCH(quint32, tint);
    Stage stage;
    AbstractButton* button = makeButton(kind, SHORT);
    stage.addChild(button);
    Bitmap* arrow = arrowOf(button);
    QCOMPARE(arrow->tintColor(), tint);
    QCOMPARE(arrow->tintAmount(), 1.0);

    // Every pixel inside the arrow's opaque area shows the tint, whatever the picture's own colours.
    const QImage shot = stage.snapshot();
    const QPointF origin = arrow->getBounds().topLeft();
    const QImage picture = arrow->image();
    auto opaqueAround = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!picture.valid(x + dx, y + dy) || picture.pixelColor(x + dx, y + dy).alpha() < 255)
                    return false;
        return true;
    };
    int checked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!opaqueAround(x, y))
                continue;
            const QPoint at = (origin + QPointF(x + 0.5, y + 0.5)).toPoint();
            QCOMPARE(QColor(shot.pixel(at)).rgb() & 0xFFFFFF, tint);
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

void TestButtons::flatButtonWithoutArrow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("space");
    QTest::newRow("at the minimum") << SHORT << 38.0;
    QTest::newRow("above the minimum, wide space") << LONG << 72.0;
}

void TestButtons::flatButtonWithoutArrow()
{
    QFETCH(QString, text);
    QFETCH(double, space);
    const double arrowWidth = pictureSize(ButtonStyles::FORWARD_ARROW).width();
    QVERIFY(arrowWidth > 0);
    FlatButton with(text, AbstractBtnBackground::TYPE_GREY_FLAT, space, true);
    FlatButton without(text, AbstractBtnBackground::TYPE_GREY_FLAT, space, false);
    QCOMPARE(without.barWidth(), with.barWidth() - arrowWidth);
    QVERIFY(without.barWidth() >= ButtonStyles::FLAT.minWidth - arrowWidth);
    QVERIFY(!arrowOf(&without)->isVisible());
    QCOMPARE(group(&without)->x(), group(&with)->x());
    QCOMPARE(without.width(), without.barWidth());
}

void TestButtons::flatButtonPressTargetsTheButton()
{
    Stage stage;
    auto* button = new FlatButton(QStringLiteral("Verify"), AbstractBtnBackground::TYPE_RED_FLAT, 70);
    button->setPosition(100, 100);
    stage.addChild(button);
    QList<DisplayObject*> targets;
    button->click.add([&](PointerEvent& e) { targets << e.target(); });
    const QPointF onLabel = labelOf(button)->getBounds().center();
    stage.pointerPress(onLabel);
    stage.pointerPress(QPointF(102, 102));
    QCOMPARE(targets, (QList<DisplayObject*>{button, button}));
}

void TestButtons::pressOnTransparentPartFiresClick()
{
    Stage stage;
    auto* button = new BackBtn(QStringLiteral("Back"));
    button->setPosition(200, 300);
    stage.addChild(button);
    int clicks = 0;
    button->click.add([&](PointerEvent&) { ++clicks; });

    stage.pointerPress(QPointF(202, 302)); // a corner of the invisible bar, away from label and arrow
    QCOMPARE(clicks, 1);                   // on the press, before any release
    stage.pointerRelease(QPointF(202, 302));
    QCOMPARE(clicks, 1);
    stage.tap(labelOf(button)->getBounds().center());
    QCOMPARE(clicks, 2);
    stage.tap(QPointF(200 + button->barWidth() + 2, 302)); // beside the bar
    QCOMPARE(clicks, 2);
}

void TestButtons::removalReleasesParts()
{
    Stage stage;
    auto* button = new HomePageMenuTextBtn(QStringLiteral("TV"));
    stage.addChild(button);
    QPointer<DisplayObject> label = labelOf(button);
    QPointer<Bitmap> arrow = arrowOf(button);
    QVERIFY(label && arrow);
    stage.removeChild(button);
    TestEnvironment::flushDeletes();
    QVERIFY(!label);
    QVERIFY(!arrow);
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
