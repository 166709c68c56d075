// The promotion button, the promotion overlay, and how the root screen hosts them: the dim
// layer, opening, closing, the hand-over to the bundles overlay and the tracking.

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "support/ConfigFixture.h"
#include "support/HomeFixture.h"
#include "support/ShellFixture.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "support/TestEnvironment.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"
#include "tablet/android/HomePageView.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/home/HomePageFeatureVideoPlayer.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/promo/PromoBtn.h"
#include "tablet/android/promo/PromoModel.h"
#include "tablet/android/promo/PromoView.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QtTest>

namespace {
const QString OPEN = QStringLiteral("home/home/promo");
const QString TO_BUNDLES = QStringLiteral("promo/promo/bundles_channels");
const QString CLOSE = QStringLiteral("promo/promo/close");
} // namespace

class TestPromotion : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    static NavigationController* nav() { return NavigationController::getInstance(); }

    Cirra_Vedezoror_Rarizedeza* startUp(const QString& path = {}, const QJsonValue& value = {})
    {
        QJsonObject document = ConfigFixture::document();
        if (!path.isEmpty())
            document = ConfigFixture::edited(document, path, value);
        return ShellFixture::start(*env, *stage, document);
    }

    // Taps the badge and lets the offer picture load and the overlay fade in.
    PromoView* openPromo(Cirra_Vedezoror_Rarizedeza* root)
    {
        stage->tap(centre(root->promoBtn()));
        ShellFixture::deliverLoads();
        advance(0.5);
        return root->promoView();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        env.reset();
    }

    void theButtonBuildsOnceItsPictureHasLoaded_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("hasCta");
        QTest::newRow("description") << QStringLiteral("Get <b>Cirra</b> today") << true;
        QTest::newRow("empty description") << QString() << false;
    }

    void theButtonBuildsOnceItsPictureHasLoaded()
    {
        QFETCH(QString, description);
        QFETCH(bool, hasCta);
        Cirra_Vedezoror_Rarizedeza* root = startUp(QStringLiteral("global.promoButtonDescCopy"), description);
        PromoBtn* btn = root->promoBtn();
        QVERIFY(btn->isBuilt());
        QCOMPARE(root->getChildIndex(btn), root->getChildIndex(root->home()) + 1);
        QVERIFY(root->getChildIndex(btn) < root->getChildIndex(root->bundlesBtn()));

        const double pictureWidth = ShellFixture::PROMO_BUTTON.width();
        DisplayObject* label = btn->descLabel();
        QCOMPARE(label->pos(), QPointF(pictureWidth + 40, 25));
        QVERIFY(!label->mouseEnabled());
        QCOMPARE(btn->width(), label->x() + label->width());
        QCOMPARE(btn->pos(), QPointF(1280 - btn->width() - 30, 25));
        QCOMPARE(bool(btn->ctaBtn()), hasCta);
        if (hasCta)
            QCOMPARE(btn->ctaBtn()->pos(), QPointF(label->x(), label->y() + label->height() - 10));

        // The panel lies beneath everything, from the middle of the picture, 50 px below the content.
        DisplayObject* panel = btn->getChildAt(0);
        const QRectF content = QRectF(0, 0, pictureWidth, ShellFixture::PROMO_BUTTON.height())
                                   .united(QRectF(label->pos(), QSizeF(label->width(), label->height())))
                                   .united(hasCta ? btn->ctaBtn()->getBounds(btn) : QRectF());
        QCOMPARE(panel->getBounds(btn), QRectF(pictureWidth / 2, 0, btn->width(), content.bottom() + 50));
        QCOMPARE(stage->snapshot().pixelColor(btn->localToGlobal(QPointF(btn->width(), 5)).toPoint()),
                 QColor(0xF6F6F6));
    }

    // Until its picture has loaded the button is empty and a press there reaches nothing.
    void aButtonWithoutPictureCannotBePressed()
    {
        Cirra_Vedezoror_Rarizedeza* root =
            startUp(QStringLiteral("global.promoImage"), QStringLiteral("missing.png"));
        QVERIFY(!root->promoBtn()->isBuilt());
        SignalRecorder<PointerEvent&> clicks(root->promoBtn()->click);
        stage->tap(QPointF(1280 - 60, 60));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!root->promoView());
    }

    void everyPartOfTheButtonOpensThePromotion_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("picture") << QStringLiteral("picture");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("call to action") << QStringLiteral("cta");
        QTest::newRow("panel") << QStringLiteral("panel");
    }

    void everyPartOfTheButtonOpensThePromotion()
    {
        QFETCH(QString, part);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        PromoBtn* btn = root->promoBtn();
        const QPointF at = part == u"picture" ? btn->localToGlobal(QPointF(30, 30))
                           : part == u"text"  ? centre(btn->descLabel())
                           : part == u"cta"   ? centre(btn->ctaBtn())
                                              : btn->localToGlobal(QPointF(btn->width() - 5, 170));
        stage->pointerPress(at);
        QVERIFY(root->promoView());
        QCOMPARE(HomeFixture::events(), QStringList{OPEN});
    }

    void openingDimsTheHomeScreenAndShowsTheOffer()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QVERIFY(root->home()->backgroundVideo()->isPlaying());
        stage->tap(centre(root->promoBtn()));
        DisplayObject* modal = root->homeModal();
        PromoView* view = root->promoView();
        QVERIFY(modal && view);
        QCOMPARE(root->getChildIndex(view), root->numChildren() - 1);
        QCOMPARE(root->getChildIndex(modal), root->numChildren() - 2);
        QCOMPARE(modal->getBounds(), QRectF(0, 0, 1280, 800));
        QVERIFY(!modal->mouseChildren());
        QVERIFY(!root->promoBtn()->isVisible());
        QVERIFY(!root->home()->backgroundVideo()->isPlaying());
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::PROMO);
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(modal->alpha(), 0.0);
        QCOMPARE(view->alpha(), 0.0);

        ShellFixture::deliverLoads();
        advance(0.3);
        QCOMPARE(modal->alpha(), 1.0);
        QCOMPARE(stage->snapshot().pixelColor(5, 5).alpha(), 255);
        QVERIFY(view->alpha() < 1);
        QVERIFY(!stage->inputEnabled());
        advance(0.2);
        QCOMPARE(view->alpha(), 1.0);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::events(), QStringList{OPEN});
    }

    void theOfferIsCentredWithItsCloseButtonAndTapArea()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        PromoView* view = openPromo(root);
        const QSize size = ShellFixture::PROMO_FEATURE;
        QCOMPARE(view->width(), double(size.width()));
        QCOMPARE(view->height(), double(size.height()));
        const QRectF picture = view->picture()->getBounds();
        QCOMPARE(picture,
                 QRectF((1280 - size.width()) / 2, (800 - size.height()) / 2, size.width(), size.height()));
        CloseBtn* close = view->closeBtn();
        QCOMPARE(close->x() + close->width(), picture.right() - 15);
        QCOMPARE(close->y(), picture.top() + 15);
        QCOMPARE(view->tapArea()->getBounds(), QRectF(picture.left(), picture.top() + close->height(),
                                                      size.width(), size.height() - close->height()));
        QVERIFY(view->getChildIndex(close) > view->getChildIndex(view->tapArea()));
    }

    // The tap area takes a press and a release, and only with a call to action.
    void theCallToActionHandsOverToTheBundles_data()
    {
        QTest::addColumn<bool>("ctaON");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("handsOver");
        QTest::newRow("off") << false << true << false;
        QTest::newRow("on") << true << true << true;
        QTest::newRow("press only") << true << false << false;
    }

    void theCallToActionHandsOverToTheBundles()
    {
        QFETCH(bool, ctaON);
        QFETCH(bool, release);
        QFETCH(bool, handsOver);
        Cirra_Vedezoror_Rarizedeza* root = startUp(QStringLiteral("sections.promo.ctaON"), ctaON);
        PromoView* view = openPromo(root);
        QCOMPARE(bool(view->tapArea()), ctaON);
        const QPointF at = centre(view->picture());
        stage->pointerPress(at);
        if (release)
            stage->pointerRelease(at);
        QCOMPARE(bool(root->bundlesView()), handsOver);
        QCOMPARE(bool(root->promoView()), !handsOver);
        QCOMPARE(bool(root->homeModal()), !handsOver);
        QCOMPARE(HomeFixture::events(), handsOver ? (QStringList{OPEN, TO_BUNDLES}) : QStringList{OPEN});
        // The view id stays "promo" for the bundles overlay; the videos stay stopped.
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::PROMO);
        QVERIFY(!root->home()->backgroundVideo()->isPlaying());
    }

    // Closing the bundles overlay that the promotion opened goes home: the promotion button
    // fades back and a later bundles tap on the home screen is tracked.
    void closingTheHandedOverBundlesGoesHome()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        stage->tap(centre(openPromo(root)->picture()));
        BundlesView* bundles = root->bundlesView();
        QVERIFY(bundles);
        advance(1.5);
        ShellFixture::deliverLoads();
        stage->tap(centre(bundles->backButton()));
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        advance(1.5);
        HomeFixture::flushDeletes();
        QVERIFY(!root->bundlesView());
        QVERIFY(stage->inputEnabled());
        QVERIFY(root->promoBtn()->isVisible());
        QCOMPARE(root->promoBtn()->alpha(), 1.0);
        QVERIFY(root->home()->backgroundVideo()->isPlaying());
        stage->tap(centre(root->bundlesBtn()));
        QVERIFY(HomeFixture::events().contains(QStringLiteral("home/home/bundles_channels")));
    }

    // Alone on the stage: a second tap on the same overlay never hands over again.
    void theTapAreaActsOnce()
    {
        ShellFixture::writePicture(*env, QStringLiteral("offer.png"), {400, 300}, 0x123456);
        auto model = std::make_shared<PromoModel>();
        model->featureImage = ConfigFixture::installedPath(*env, QStringLiteral("offer.png"));
        model->ctaON = true;
        auto* view = new PromoView(model);
        SignalRecorder<> launches(view->launchBundles);
        stage->addChild(view);
        ShellFixture::deliverLoads();
        QVERIFY(view->tapArea());
        stage->tap(centre(view->tapArea()));
        stage->tap(centre(view->tapArea()));
        QCOMPARE(launches.count(), 1);
    }

    void closingFadesTheDimLayerAndResumesTheVideos_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("close button") << true;
        QTest::newRow("dim layer") << false;
    }

    void closingFadesTheDimLayerAndResumesTheVideos()
    {
        QFETCH(bool, byCloseButton);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QPointer<PromoView> view = openPromo(root);
        QPointer<DisplayObject> modal = root->homeModal();
        // The close button reacts on press; the dim layer is pressed beside the picture.
        stage->pointerPress(byCloseButton ? centre(view->closeBtn()) : QPointF(40, 400));
        QCOMPARE(nav()->getCurrentViewId(), ViewIDs::HOME);
        QVERIFY(!stage->inputEnabled());
        QCOMPARE(root->promoBtn()->alpha(), 0.0);
        stage->pointerRelease(QPointF(40, 400));
        advance(0.2);
        QVERIFY(modal->alpha() > 0 && modal->alpha() < 1);
        QVERIFY(!root->home()->backgroundVideo()->isPlaying());
        advance(0.2);
        QVERIFY(!root->promoView() && !root->homeModal());
        QVERIFY(stage->inputEnabled());
        QVERIFY(root->home()->backgroundVideo()->isPlaying());
        QVERIFY(root->promoBtn()->isVisible());
        advance(0.1);
        QVERIFY(root->promoBtn()->alpha() > 0 && root->promoBtn()->alpha() < 1);
        advance(0.1);
        QCOMPARE(root->promoBtn()->alpha(), 1.0);
        HomeFixture::flushDeletes();
        QVERIFY(!view && !modal);
        QVERIFY(!root->bundlesView());
        QCOMPARE(HomeFixture::events(), byCloseButton ? (QStringList{OPEN, CLOSE}) : QStringList{OPEN});

        // It opens again, tracked again.
        QVERIFY(openPromo(root));
        QCOMPARE(HomeFixture::events().count(OPEN), 2);
    }

    // An offer whose picture cannot be loaded has no close button: the dim layer closes it.
    void anOfferWithoutPictureClosesOnTheDimLayer()
    {
        Cirra_Vedezoror_Rarizedeza* root =
            startUp(QStringLiteral("sections.promo.featureImage"), QStringLiteral("missing.png"));
        PromoView* view = openPromo(root);
        QVERIFY(!view->closeBtn() && !view->tapArea());
        QVERIFY(stage->inputEnabled());
        stage->tap(QPointF(640, 400));
        advance(0.4);
        QVERIFY(!root->promoView());
        QVERIFY(stage->inputEnabled());
    }

    void pagesHideTheButtonAndTheWayHomeFadesItBack()
    {
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        PromoBtn* btn = root->promoBtn();
        nav()->showView(ViewIDs::CIRRA_TV);
        QVERIFY(!btn->isVisible());
        advance(1);
        nav()->backToHome();
        QCOMPARE(btn->alpha(), 0.0);
        advance(0.5);
        QCOMPARE(btn->alpha(), 0.0);
        advance(0.2);
        QVERIFY(btn->isVisible());
        QVERIFY(btn->alpha() > 0 && btn->alpha() < 1);
        advance(0.2);
        QCOMPARE(btn->alpha(), 1.0);
    }

    void theOpenPathOpensThePromotionAsATapWould_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("promo") << QStringLiteral("promo") << true;
        QTest::newRow("unknown segment") << QStringLiteral("promo/more") << false;
    }

    void theOpenPathOpensThePromotionAsATapWould()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        Settings::instance().set(QStringLiteral("open"), path);
        Cirra_Vedezoror_Rarizedeza* root = startUp();
        QCOMPARE(bool(root->promoView()), opens);
        QCOMPARE(HomeFixture::events(), opens ? QStringList{OPEN} : QStringList{});
        QCOMPARE(nav()->getCurrentViewId(), opens ? ViewIDs::PROMO : ViewIDs::HOME);
    }
};

QTEST_MAIN(TestPromotion)
#include "tst_promotion.moc"
