#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStream.h"
#include "support/HomeFixture.h"
#include "support/LogRecorder.h"
#include "support/SignalRecorder.h"
#include "support/StageQueries.h"
#include "tablet/android/config/TapCtaModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/internet/components/InternetDetailsContentContainer.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/AbstractBulletsContainerView.h"
#include "tablet/android/page/AbstractPageInteractiveView.h"
#include "tablet/android/page/AbstractPageView.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/page/BottomNavBtn.h"
#include "tablet/android/page/DetailsContentContainer.h"
#include "tablet/android/page/DetailsToggleBtn.h"
#include "tablet/android/page/DetailsToggleBtns.h"
#include "tablet/android/page/GenericBullet.h"
#include "tablet/android/page/TapCta.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"

#include <QtTest>

namespace {

/// Opens the frame's protected parts to the test.
class ProbePage : public AbstractPageView {
public:
    using AbstractPageView::AbstractPageView;
    BackBtn* back() const { return backBtn; }
    DetailsToggleBtns* toggle() const { return detailsToggle; }
    LegalLabel* legal() const { return legalLabel; }
};

/// The skeleton of a new screen: it builds in its join hook (a tween on a plain child, a
/// delayed call, a frame handler and a video child with its stream) and releases nothing
/// itself. The stream is given its clip but not started: tearing down a player that is
/// still opening its file costs about a second, too slow for a thousand rounds.
class SkeletonPage : public AbstractSprite {
public:
    SkeletonPage() = default;
    ChildPtr<DisplayObject> panel;
    ChildPtr<VideoDisplay> video;

protected:
    void onAddedToStage() override
    {
        panel = addChild(new DisplayObject);
        Tween::to(panel, 10, TweenVars().x(500));
        Tween::delayedCall(
            5, [this] { panel->setAlpha(0.5); }, this);
        Clock::instance().frame.add([this] { panel->setY(panel->y() + 1); }, this);
        auto* stream = new VideoStream(this);
        auto* display = new VideoDisplay(160, 90);
        display->attachStream(stream);
        video = display;
        addChild(display);
    }
};

/// An interactive view that keeps every base entry and exit method.
class PlainInteractiveView : public AbstractPageInteractiveView {
public:
    PlainInteractiveView() : AbstractPageInteractiveView(nullptr) {}
};

std::vector<ViewDetailsBulletModel> bulletModels(int n)
{
    std::vector<ViewDetailsBulletModel> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({QStringLiteral("b%1").arg(i), QStringLiteral("Bullet %1").arg(i),
                       QStringLiteral("Sub %1").arg(i)});
    return out;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    std::unique_ptr<Stage> stage;
    static NavigationController* nav() { return NavigationController::getInstance(); }

    ProbePage* open(int details, const QList<int>& withoutLegal = {})
    {
        auto* page = new ProbePage(HomeFixture::section(ViewIDs::CIRRA_TV, details, withoutLegal));
        stage->addChild(page);
        return page;
    }

private slots:
    void init()
    {
        fx = std::make_unique<HomeFixture>();
        stage = std::make_unique<Stage>();
        nav()->setViewId(ViewIDs::CIRRA_TV);
    }
    void cleanup()
    {
        stage.reset();
        fx.reset();
    }

    void theFrameSlidesIn()
    {
        ProbePage* page = open(2);
        BackBtn* back = page->back();
        QCOMPARE(back->x(), 45.0);
        const double backY = 800 - 65 - back->height();
        QCOMPARE(back->y(), backY);
        QCOMPARE(back->alpha(), 0.0);
        QVERIFY(page->toggle());
        QCOMPARE(page->toggle()->x(), (1280 - page->toggle()->width()) / 2);
        LegalLabel* legal = page->legal();
        QCOMPARE(legal->x(), 30.0);
        const double legalY = 800 - 15 - legal->height();
        QCOMPARE(legal->y(), legalY);

        bool done = false;
        page->animateIn(0.2, [&] { done = true; });
        QCOMPARE(back->y(), backY + 100);
        advance(0.2);
        QCOMPARE(back->alpha(), 0.0);
        advance(0.3);
        QCOMPARE(back->alpha(), 1.0);
        QCOMPARE(back->y(), backY);
        QCOMPARE(page->toggle()->alpha(), 1.0);
        QVERIFY(done);
        QVERIFY(legal->y() > legalY);
        advance(0.1);
        QCOMPARE(legal->y(), legalY);
        QCOMPARE(legal->alpha(), 1.0);
    }

    void oneDetailHasNoToggleAndNoneHasNoLegalLine()
    {
        ProbePage* one = open(1);
        QVERIFY(!one->toggle());
        QCOMPARE(one->currentDetailsModel()->id, QStringLiteral("tv_1"));
        bool done = false;
        one->animateIn(0.2, [&] { done = true; });
        advance(0.45);
        QVERIFY(!done);
        advance(0.1);
        QVERIFY(done);

        ProbePage* none = open(0);
        QVERIFY(!none->toggle());
        QVERIFY(!none->legal());
        QVERIFY(!none->currentDetailsModel());
    }

    void theToggleSwitchesDetailsAndKeepsALegalLineWhenTheDetailHasNone()
    {
        ProbePage* page = open(3, {2});
        page->animateIn(0, {});
        advance(0.3);
        const QList<DetailsToggleBtn*> buttons = childrenOf<DetailsToggleBtn>(page->toggle());
        QCOMPARE(buttons.size(), 3);
        QVERIFY(buttons[0]->isSelected());
        SignalRecorder<std::shared_ptr<ViewDetailsModel>> toggled(page->toggle()->toggleSig);
        stage->tap(centre(buttons[0]));
        QCOMPARE(toggled.count(), 0);

        stage->tap(centre(buttons[1]));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(page->currentDetailsModel()->id, QStringLiteral("tv_2"));
        QVERIFY(buttons[1]->isSelected());
        QVERIFY(!buttons[0]->isSelected());
        QCOMPARE(page->legal()->text(), QStringLiteral("Legal 1"));

        stage->tap(centre(buttons[2]));
        QCOMPARE(page->legal()->text(), QStringLiteral("Legal 3"));
        QVERIFY(HomeFixture::events().isEmpty());
    }

    void theBackSequenceWaitsTheInteractionDelay()
    {
        ProbePage* page = open(1);
        page->currentDetailsModel()->currentInteractionId = QStringLiteral("record_multiple_shows");
        page->animateIn(0, {});
        advance(0.3);
        SignalRecorder<> back(nav()->actionBackToHomeSig);
        stage->tap(centre(page->back()));
        QVERIFY(!stage->inputEnabled());
        advance(HomeFixture::INTERACTION_DELAY - 0.05);
        QCOMPARE(back.count(), 0);
        QVERIFY(HomeFixture::events().isEmpty());
        advance(0.1);
        QCOMPARE(back.count(), 1);
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("tv/record_multiple_shows/back")});
        QVERIFY(!stage->inputEnabled());
    }

    void theHintShowsOnlyOnTheSameViewAndGoesAtTheFirstPress()
    {
        auto* holder = stage->addChild(new DisplayObject);
        auto* page = new ProbePage(HomeFixture::section(ViewIDs::CIRRA_TV, 1));
        holder->addChild(page);
        auto hint = std::make_shared<TapCtaModel>();
        hint->copy = QStringLiteral("Tap");
        hint->xpos = 700;
        hint->ypos = 300;
        hint->showTapCtaDelay = 2;

        page->addTapCta(hint);
        advance(1.9);
        QVERIFY(childrenOf<TapCta>(holder).isEmpty());
        advance(0.1);
        const QList<TapCta*> shown = childrenOf<TapCta>(holder);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0]->pos(), QPointF(700, 300));
        QCOMPARE(holder->getChildIndex(shown[0]), holder->getChildIndex(page) + 1);
        stage->tap({5, 5});
        QVERIFY(childrenOf<TapCta>(holder).isEmpty());

        // Gone home before the delay ran out: nothing shows.
        page->addTapCta(hint);
        nav()->setViewId(ViewIDs::HOME);
        advance(3);
        QVERIFY(childrenOf<TapCta>(holder).isEmpty());

        // An overlay that keeps the view id does not stop it.
        nav()->setViewId(ViewIDs::CIRRA_TV);
        page->addTapCta(hint);
        advance(3);
        QCOMPARE(childrenOf<TapCta>(holder).size(), 1);
        page->animateOut();
        QVERIFY(childrenOf<TapCta>(holder).isEmpty());
    }

    void exitAndEntryMethodsCallTheirCallbackOnce()
    {
        ProbePage* page = open(2);
        int out = 0;
        page->animateOut([&] { ++out; });
        QCOMPARE(out, 0);
        advance(AbstractPageView::ANIM_DURATION);
        QCOMPARE(out, 1);
        advance(1);
        QCOMPARE(out, 1);

        // The interactive view's base versions have nothing to animate: at once.
        auto* view = new PlainInteractiveView;
        stage->addChild(view);
        int calls = 0;
        view->detailsAnimateOut([&] { ++calls; });
        view->detailsAnimateIn([&] { ++calls; });
        view->animateIn(0.5, [&] { ++calls; });
        view->animateOut(0.5, [&] { ++calls; });
        QCOMPARE(calls, 4);
        advance(1);
        QCOMPARE(calls, 4);
    }

    void aNewScreenJoinsAndLeavesAThousandTimesWithoutLeaks()
    {
        // Settle what the fixture and the stage start, then count.
        TestEnvironment::flushDeletes();
        const int tweens = Tween::activeCount(); // first: the tween engine hooks on first use
        const int nodes = DisplayObject::liveCount();
        const int frameHandlers = Clock::instance().frame.numListeners();
        const int tweenHandlers = Clock::instance().beforeFrame.numListeners();
        const int calls = Clock::instance().pendingCount();
        for (int i = 0; i < 1000; ++i) {
            auto* page = new SkeletonPage;
            stage->addChild(page);
            QVERIFY(page->panel && page->video);
            advance(Clock::FRAME_DURATION);
            QVERIFY(Tween::isTweening(page->panel));
            QPointer<DisplayObject> panel = page->panel.get();
            stage->removeChild(page);
            QVERIFY(!Tween::isTweening(panel));
            advance(Clock::FRAME_DURATION);
            TestEnvironment::flushDeletes();
            QVERIFY(!panel);
        }
        QCOMPARE(DisplayObject::liveCount(), nodes);
        QCOMPARE(Clock::instance().frame.numListeners(), frameHandlers);
        QCOMPARE(Clock::instance().beforeFrame.numListeners(), tweenHandlers);
        QCOMPARE(Clock::instance().pendingCount(), calls);
        QCOMPARE(Tween::activeCount(), tweens);
    }

    void theBottomNavTracksTheDetailLeftAndTheOneChosen()
    {
        auto section = HomeFixture::section(ViewIDs::INTERNET_VIEW, 3);
        auto* navBar = new BottomNav(section->id, section->vDetails);
        stage->addChild(navBar);
        const QList<BottomNavBtn*> buttons = childrenOf<BottomNavBtn>(navBar);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.last()->x() + buttons.last()->width(), BottomNav::NAV_WIDTH);
        QCOMPARE(buttons[1]->x(), buttons[0]->x() + buttons[0]->width() + 40);
        QCOMPARE(buttons[0]->y(), 30.0);
        SignalRecorder<std::shared_ptr<ViewDetailsModel>> toggled(navBar->toggleSig);

        stage->tap(centre(buttons[0]));
        QCOMPARE(toggled.count(), 0);
        stage->tap(centre(buttons[2]));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(navBar->previousId(), QStringLiteral("internet_3"));
        stage->tap(centre(buttons[2]));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("internet/internet_1/internet_3")});
    }

    void bulletsSelectOnlyThroughThePage()
    {
        auto* list = new AbstractBulletsContainerView(bulletModels(4));
        stage->addChild(list);
        list->animateIn(0.5);
        const auto& bullets = list->bullets();
        advance(0.5);
        QVERIFY(!bullets[0]->isVisible() || bullets[0]->alpha() < 0.01);
        advance(0.4);
        QCOMPARE(bullets[0]->alpha(), 1.0);
        QVERIFY(bullets[3]->alpha() < 1.0);
        advance(0.15);
        QCOMPARE(bullets[3]->alpha(), 1.0);
        QCOMPARE(bullets[1]->y(), bullets[0]->y() + bullets[0]->height() + 5);

        SignalRecorder<const QString&> selected(list->selectSig);
        stage->tap(centre(bullets[1]));
        QCOMPARE(selected.firstArguments(), std::vector<QString>{QStringLiteral("b2")});
        QVERIFY(!bullets[1]->isOn());
        list->setToggleBtn(QStringLiteral("b2"));
        QVERIFY(bullets[1]->isOn());
        stage->tap(centre(bullets[1]));
        QCOMPARE(selected.count(), 1);
        list->setToggleBtn(QStringLiteral("b2"));
        QVERIFY(bullets[1]->isOn());
        list->setToggleBtn(QStringLiteral("nope"));
        for (GenericBullet* b : bullets)
            QVERIFY(!b->isOn());
        QVERIFY(!list->selected());
    }

    void bulletsLeaveBottomFirst()
    {
        auto* list = new AbstractBulletsContainerView(bulletModels(4));
        stage->addChild(list);
        list->animateIn();
        advance(1);
        const auto& bullets = list->bullets();
        list->animateOut();
        advance(0.4 + 0.001);
        QVERIFY(!bullets[3]->isVisible());
        QVERIFY(bullets[0]->isVisible());
        advance(0.15);
        QVERIFY(!bullets[0]->isVisible());
        SignalRecorder<const QString&> selected(list->selectSig);
        stage->tap(centre(bullets[0]));
        QCOMPARE(selected.count(), 0);
    }

    void aPanelWithoutLogoShowsItsTextsAtOnce()
    {
        auto detail = HomeFixture::section(ViewIDs::CIRRA_TV, 1)->vDetails.front();
        auto* panel = new DetailsContentContainer(detail);
        stage->addChild(panel);
        QCOMPARE(panel->numChildren(), 3);
        QCOMPARE(panel->getChildAt(0)->y(), 0.0);
        DisplayObject* title = panel->getChildAt(0);
        QCOMPARE(panel->getChildAt(1)->y(), title->y() + title->height() + 70);
    }

    void panelsWithAMissingOrNoLogoShowNoText()
    {
        auto detail = HomeFixture::section(ViewIDs::CIRRA_TV, 1)->vDetails.front();
        detail->detailsLogo = QStringLiteral("/nowhere/logo.png");
        LogRecorder log;
        auto* panel = new DetailsContentContainer(detail);
        stage->addChild(panel);
        // The logo's load is handed over at the end of the next step.
        Clock::instance().advanceFrames(1);
        QCOMPARE(
            log.messages(QStringLiteral("PictureLoader")).filter(QStringLiteral("/nowhere/logo.png")).size(),
            1);
        QCOMPARE(panel->numChildren(), 0);

        auto internet = HomeFixture::section(ViewIDs::INTERNET_VIEW, 1)->vDetails.front();
        auto* plain = new InternetDetailsContentContainer(internet);
        stage->addChild(plain);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(plain->numChildren(), 0);
    }

    void aLogoComesWithItsTexts()
    {
        const QString logo = fx ? QDir::temp().filePath(QStringLiteral("cirra_logo_test.png")) : QString();
        QImage image(120, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));
        auto detail = HomeFixture::section(ViewIDs::CIRRA_TV, 1)->vDetails.front();
        detail->detailsLogo = logo;
        auto* panel = new DetailsContentContainer(detail);
        stage->addChild(panel);
        QCOMPARE(panel->numChildren(), 0);
        QTRY_COMPARE(panel->numChildren(), 4);
        QCOMPARE(panel->getChildAt(1)->y(), 40.0 + 5);
        QFile::remove(logo);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
