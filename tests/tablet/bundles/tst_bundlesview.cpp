// The bundles overlay: its frame, sub-view switching, the terms panel, and the three
// sub-views (offers grid, channel overview, custom TV) on real pictures, stepped on the
// application clock.

#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/PictureLoader.h"
#include "support/BundlesFixture.h"
#include "support/ConfigFixture.h"
#include "support/StageQueries.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/bundles/components/BundlesOfferGridContainer.h"
#include "tablet/android/bundles/components/BundlesOffersToggleBtn.h"
#include "tablet/android/bundles/components/ChannelOverviewAlphabetBtn.h"
#include "tablet/android/bundles/components/ChannelOverviewAlphabetMenu.h"
#include "tablet/android/bundles/components/ChannelOverviewTogglesContainer.h"
#include "tablet/android/bundles/components/ChannelsOverviewGridView.h"
#include "tablet/android/bundles/components/CustomTvFeatureImage.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/views/BundlesOffersGridView.h"
#include "tablet/android/bundles/views/BundlesView.h"
#include "tablet/android/bundles/views/BundlesViewTermsAndConditionView.h"
#include "tablet/android/bundles/views/ChannelsOverviewView.h"
#include "tablet/android/bundles/views/CustomTvView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/page/BottomNav.h"
#include "tablet/android/page/BottomNavBtn.h"

#include <QJsonArray>
#include <QtTest>

namespace {

template <typename T> QList<T*> descendants(DisplayObject* root)
{
    QList<T*> out;
    for (DisplayObject* c : root->children()) {
        if (auto* t = qobject_cast<T*>(c))
            out << t;
        out << descendants<T>(c);
    }
    return out;
}

BottomNavBtn* navButton(BundlesView* view, int index)
{
    return descendants<BottomNavBtn>(view->bottomNav()).at(index);
}

void drag(Stage* stage, QPointF from, double dy, int steps = 4)
{
    stage->pointerPress(from);
    for (int i = 1; i <= steps; ++i)
        stage->pointerMove(from + QPointF(0, dy * i / steps));
    stage->pointerRelease(from + QPointF(0, dy));
}

} // namespace

class TestBundlesView : public QObject {
    Q_OBJECT
    std::unique_ptr<BundlesFixture> fixture;
    std::unique_ptr<Stage> stage;

    BundlesView* open(const QJsonObject& section = BundlesFixture::section(), double initAlpha = 0)
    {
        const QString fault = fixture->read(section);
        if (!fault.isEmpty())
            qFatal("%s", qPrintable(fault));
        BundlesViewInitPropModel init;
        init.initAlpha = initAlpha;
        auto* view = new BundlesView(fixture->model(), init, BundlesFixture::makeAddressCheck);
        stage->addChild(view);
        return view;
    }

    /// Opens the overlay, lets its entrance end and its pictures load.
    BundlesView* openSettled(const QJsonObject& section = BundlesFixture::section())
    {
        BundlesView* view = open(section);
        view->animateIn(0.5, [this] { stage->setInputEnabled(true, QStringLiteral("test")); });
        settle();
        return view;
    }

    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            BundlesFixture::deliverLoads();
            advance(0.3);
        }
    }

    BundlesView* openOn(int detail)
    {
        BundlesView* view = openSettled();
        if (detail > 0) {
            stage->tap(centre(navButton(view, detail)));
            settle();
        }
        return view;
    }

    static QJsonObject sectionWith(const QString& path, const QJsonValue& value)
    {
        return ConfigFixture::edited(BundlesFixture::section(), path, value);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<BundlesFixture>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        fixture.reset();
    }

    // --- the frame -----------------------------------------------------------------

    void buildsItsFrameAndFadesTheFirstSubViewIn_data()
    {
        QTest::addColumn<bool>("decodedBefore");
        QTest::newRow("its pictures decoded before: the sub-view comes at once") << true;
        QTest::newRow("its pictures decoded after: the sub-view comes during the entrance") << false;
    }

    void buildsItsFrameAndFadesTheFirstSubViewIn()
    {
        QFETCH(bool, decodedBefore);
        if (decodedBefore) {
            QVERIFY(fixture->read(BundlesFixture::section()).isEmpty());
            const auto& offers =
                static_cast<const BundlesAndOffersModel&>(*fixture->model()->vDetails.front());
            const QStringList pictures = BundlesOffersGridView::picturesOf(offers) << offers.legalSrc;
            for (const QString& picture : pictures)
                PictureDecoder::instance().prefetch(picture);
            BundlesFixture::deliverLoads();
        } else {
            PictureDecoder::instance().clearCache();
        }
        BundlesView* view = open();
        // The frame is there at once; a sub-view only with every picture it is drawn from.
        QCOMPARE(view->currentSubView() != nullptr, decodedBefore);
        QCOMPARE(view->termsPanel()->y(), 800.0 - 115);
        QCOMPARE(view->bottomNav()->y(), 800.0 - 115);
        QCOMPARE(view->backButton()->x(), 80.0);
        QCOMPARE(view->backButton()->y(), 800.0 - 115 + 10);
        QCOMPARE(view->legalMisc()->x(), 87.0);
        QVERIFY(!stage->inputEnabled());
        bool done = false;
        view->animateIn(0.5, [&] { done = true; });
        BundlesFixture::deliverLoads();
        QVERIFY(qobject_cast<BundlesOffersGridView*>(view->currentSubView()));
        QVERIFY(qobject_cast<BundlesOffersGridView*>(view->currentSubView())->grid());
        QCOMPARE(view->currentSubView()->alpha(), 0.0);
        advance(0.3);
        QCOMPARE(view->currentSubView()->alpha(), 1.0);
        QVERIFY(!done);
        advance(0.55);
        QVERIFY(done);
        QCOMPARE(view->bottomNav()->alpha(), 1.0);
        QCOMPARE(view->bottomNav()->y(), 800.0 - 115);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::pageViews(), QStringList{QStringLiteral("bundles_bundles_channels")});
    }

    void aLongLegalLineWrapsBeforeTheTermsLink()
    {
        QVERIFY(fixture->read(BundlesFixture::section()).isEmpty());
        GlobalModel* global = ConfigModel::getInstance()->getGlobalModel();
        global->legal =
            QStringLiteral("Offers for new residential customers in service areas only. ").repeated(4);
        auto* view =
            new BundlesView(fixture->model(), BundlesViewInitPropModel(), BundlesFixture::makeAddressCheck);
        stage->addChild(view);
        settle();
        const TermsAndCondsBtn* link = view->termsPanel()->link();
        QVERIFY(link);
        const BundlesMiscLegalLabel* legal = view->legalMisc();
        QCOMPARE(legal->x(), 87.0);
        QVERIFY2(
            legal->x() + legal->width() <= link->x() - 20,
            qPrintable(
                QStringLiteral("%1 + %2 against %3").arg(legal->x()).arg(legal->width()).arg(link->x())));
        QVERIFY(legal->y() + legal->height() <= 800);
    }

    void sectionWithoutDetailsShowsNavigationAndBackOnly()
    {
        BundlesView* view = openSettled(sectionWith(QStringLiteral("details"), QJsonArray()));
        QVERIFY(!view->currentSubView());
        QVERIFY(view->bottomNav()->isVisible());
        QVERIFY(view->backButton()->isVisible());
        QVERIFY(!view->termsPanel()->link());
        int closes = 0;
        view->removeBundlesViewSig.add([&] { ++closes; });
        stage->tap(centre(view->backButton()));
        QCOMPARE(closes, 1);
        QCOMPARE(HomeFixture::events(), QStringList{QStringLiteral("bundles_channels//back")});
    }

    void switchingMakesTheNewSubViewOpaqueAndLocksInputForHalfASecond()
    {
        BundlesView* view = openSettled();
        stage->tap(centre(navButton(view, 1)));
        QVERIFY(qobject_cast<ChannelsOverviewView*>(view->currentSubView()));
        QCOMPARE(view->currentSubView()->alpha(), 1.0);
        QVERIFY(!stage->inputEnabled());
        advance(0.45);
        QVERIFY(!stage->inputEnabled());
        advance(0.1);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::events(),
                 QStringList{QStringLiteral("bundles_channels/bundles/channel_overview")});
        stage->tap(centre(view->backButton()));
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("bundles_channels/channel_overview/back"));
    }

    void switchingSeveralTimesLeavesOneOfEachPanelPart()
    {
        BundlesView* view = openSettled();
        for (int detail : {1, 2, 0, 1, 2}) {
            stage->tap(centre(navButton(view, detail)));
            settle();
        }
        HomeFixture::flushDeletes();
        BundlesViewTermsAndConditionView* panel = view->termsPanel();
        QCOMPARE(descendants<TermsAndCondsBtn>(panel).size(), 1);
        QCOMPARE(descendants<AbstractScrollView>(panel).size(), 1);
        QCOMPARE(descendants<BackBtn>(panel).size(), 1);
        QCOMPARE(descendants<CustomTvView>(view).size(), 1);
        QCOMPARE(descendants<ChannelsOverviewView>(view).size(), 0);
    }

    // The address check has no document of its own: the panel keeps the channel overview's.
    void addressCheckKeepsThePreviousTermsDocument()
    {
        BundlesView* view = openOn(1);
        const QString document = view->termsPanel()->document()->source();
        QVERIFY(document.endsWith(QStringLiteral("images/short_terms.png")));
        stage->tap(centre(navButton(view, 3)));
        settle();
        QVERIFY(qobject_cast<AddressCheckPageView*>(view->currentSubView()));
        QCOMPARE(view->currentSubView()->alpha(), 1.0);
        QCOMPARE(view->termsPanel()->document()->source(), document);
        stage->tap(centre(view->termsPanel()->link()));
        QCOMPARE(HomeFixture::events().last(),
                 QStringLiteral("bundles_channels/can_i_get_cirra/terms_and_conditions"));
    }

    // --- the terms panel -----------------------------------------------------------

    void termsSlideUpScrollAndComeBackToTheirTop()
    {
        BundlesView* view = openSettled();
        BundlesViewTermsAndConditionView* panel = view->termsPanel();
        QVERIFY(panel->scrolls());
        QVERIFY(!panel->document()->isVisible());
        stage->tap(centre(panel->link()));
        QVERIFY(!view->bottomNav()->isVisible());
        QVERIFY(!view->backButton()->isVisible());
        QVERIFY(!stage->inputEnabled());
        advance(0.4);
        QCOMPARE(panel->y(), 0.0);
        QVERIFY(panel->document()->isVisible());
        QVERIFY(panel->fadeBand()->isVisible());
        QVERIFY(!stage->inputEnabled());
        advance(0.5);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(panel->slider()->alpha(), 1.0);
        QVERIFY(panel->backButton()->isVisible());
        QVERIFY(panel->backButton()->height() > 0);
        QCOMPARE(panel->backButton()->pos(), QPointF(80, 800 - 80 - panel->backButton()->height()));
        QVERIFY(!panel->link()->isVisible());
        QCOMPARE(HomeFixture::events().last(),
                 QStringLiteral("bundles_channels/bundles/terms_and_conditions"));
        QVERIFY(HomeFixture::pageViews().contains(QStringLiteral("bundles_terms_and_conditions")));

        drag(stage.get(), QPointF(640, 400), -300);
        advance(0.5);
        QVERIFY(panel->scrollView()->y() < -200);
        stage->tap(centre(panel->backButton()));
        QVERIFY(!panel->fadeBand()->isVisible());
        advance(0.2);
        QVERIFY(panel->scrollView()->y() < 0);
        QVERIFY(panel->y() > 0);
        advance(0.25);
        QCOMPARE(panel->scrollView()->y(), 0.0);
        QCOMPARE(panel->y(), 800.0 - 115);
        QVERIFY(!panel->document()->isVisible());
        QVERIFY(stage->inputEnabled());
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("bundles_channels/terms_and_conditions/back"));
        advance(0.9);
        QCOMPARE(view->bottomNav()->alpha(), 1.0);
        QVERIFY(view->backButton()->isVisible());
    }

    // A document that must not scroll: no slider and no fade band although it is taller
    // than the window; input comes back while the panel is still sliding up.
    void stillTermsGiveInputBackAtOnce()
    {
        BundlesView* view = openOn(2);
        BundlesViewTermsAndConditionView* panel = view->termsPanel();
        QVERIFY(panel->document()->height() > 800);
        QVERIFY(!panel->scrolls());
        QVERIFY(!panel->slider());
        QVERIFY(!panel->fadeBand());
        stage->tap(centre(panel->link()));
        QVERIFY(stage->inputEnabled());
        QVERIFY(panel->y() > 0);
        advance(0.4);
        QCOMPARE(panel->y(), 0.0);
    }

    // --- loads that finish late ----------------------------------------------------

    void loadsFinishingAfterASwitchOrAClosingAreDropped()
    {
        BundlesView* view = openSettled();
        stage->tap(centre(navButton(view, 2)));
        advance(0.6);
        QPointer<DisplayObject> custom = view->currentSubView();
        view->parentObject()->removeChild(view);
        BundlesFixture::deliverLoads();
        HomeFixture::flushDeletes();
        QVERIFY(!custom);
        // The offers grid's stages, cut short by a switch: nothing of the old package lands.
        BundlesView* again = openSettled();
        auto* offers = qobject_cast<BundlesOffersGridView*>(again->currentSubView());
        QPointer<PictureLoader> toggle = offers->toggleLoader();
        stage->tap(centre(toggle));
        stage->tap(centre(navButton(again, 1)));
        BundlesFixture::deliverLoads();
        advance(0.6);
        HomeFixture::flushDeletes();
        QVERIFY(qobject_cast<ChannelsOverviewView*>(again->currentSubView()));
    }

    // --- the offers grid -----------------------------------------------------------

    void offersSwitchShowsTheOtherPackageFromItsTop()
    {
        BundlesView* view = openSettled();
        auto* offers = qobject_cast<BundlesOffersGridView*>(view->currentSubView());
        QVERIFY(offers->grid());
        QVERIFY(offers->currentPackage()->gridImg.endsWith(BundlesFixture::TRIPLE_GRID));
        const double top = offers->grid()->y();
        drag(stage.get(), QPointF(640, 500), -100);
        advance(0.5);
        QVERIFY(offers->grid()->y() < top - 100);
        QVERIFY(offers->slider()->slider()->y() > 0);
        // The grid shown stays until the other package's pictures are decoded.
        stage->tap(centre(offers->toggleLoader()));
        QVERIFY(offers->grid());
        QVERIFY(offers->currentPackage()->gridImg.endsWith(BundlesFixture::TRIPLE_GRID));
        settle();
        QVERIFY(offers->currentPackage()->gridImg.endsWith(BundlesFixture::DOUBLE_GRID));
        QCOMPARE(offers->grid()->y(), top);
        QCOMPARE(offers->slider()->slider()->y(), 0.0);
        QCOMPARE(descendants<ScrollSliderView>(offers).size(), 1);
        stage->tap(centre(offers->toggleLoader()));
        settle();
        QCOMPARE(HomeFixture::events().mid(0, 2),
                 (QStringList{QStringLiteral("bundles_channels/bundles/phone_off"),
                              QStringLiteral("bundles_channels/bundles/phone_on")}));
    }

    void shortGridDoesNotScroll()
    {
        BundlesView* view = openSettled(
            sectionWith(QStringLiteral("details.0.triplePlay.gridImg"), BundlesFixture::SHORT_GRID));
        auto* offers = qobject_cast<BundlesOffersGridView*>(view->currentSubView());
        const double top = offers->grid()->y();
        drag(stage.get(), QPointF(640, 400), -150);
        advance(0.5);
        QCOMPARE(offers->grid()->y(), top);
        QCOMPARE(offers->slider()->slider()->y(), 0.0);
    }

    void toggleButtonRules()
    {
        auto* grey = new BundlesOffersToggleBtn(QStringLiteral("All"), true, false, true);
        auto* hidden = new BundlesOffersToggleBtn(QStringLiteral("Phone"), false, true);
        stage->addChild(grey);
        hidden->setX(400);
        stage->addChild(hidden);
        int clicks = 0;
        grey->clickSig.add([&](BundlesOffersToggleBtn*) { ++clicks; });
        stage->tap(centre(grey));
        QVERIFY(grey->isOn());
        QCOMPARE(clicks, 0);
        grey->setOff();
        stage->tap(centre(grey));
        QVERIFY(grey->isOn());
        QCOMPARE(clicks, 1);
        QVERIFY(!hidden->isOn());
        QCOMPARE(hidden->getLabel(), QStringLiteral("Phone"));
        // Without its label the pictures still stand at the label's width + 25.
        QVERIFY(hidden->localBounds().right() - 52 > 25 + 20);
    }

    // --- the channel overview ------------------------------------------------------

    void filterStateMachine_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<bool>>("states");
        QTest::addColumn<QString>("shownFilters");
        QTest::addColumn<QStringList>("events");
        const auto ev = [](const char* label) {
            return QStringLiteral("bundles_channels/channel_overview/") + QLatin1String(label);
        };
        QTest::newRow("all on, tapped again") << QList<int>{0} << QList<bool>{true, false, false, false}
                                              << QStringLiteral("all") << QStringList{};
        QTest::newRow("a group while all on") << QList<int>{1} << QList<bool>{false, true, false, false}
                                              << QStringLiteral("premium") << QStringList{ev("premium_on")};
        QTest::newRow("two groups in display order")
            << QList<int>{3, 1} << QList<bool>{false, true, false, true} << QStringLiteral("premium,sports")
            << QStringList{ev("sports_on"), ev("premium_on")};
        QTest::newRow("the last group off")
            << QList<int>{2, 2} << QList<bool>{true, false, false, false} << QStringLiteral("all")
            << QStringList{ev("family_on"), ev("family_off")};
        QTest::newRow("all back on") << QList<int>{1, 2, 0} << QList<bool>{true, false, false, false}
                                     << QStringLiteral("all")
                                     << QStringList{ev("premium_on"), ev("family_on"), ev("all_channels_on")};
    }
    void filterStateMachine()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QList<bool>, states);
        QFETCH(QString, shownFilters);
        QFETCH(QStringList, events);
        BundlesView* view = openOn(1);
        auto* overview = qobject_cast<ChannelsOverviewView*>(view->currentSubView());
        const QStringList before = HomeFixture::events();
        for (int t : taps)
            stage->tap(centre(overview->filters()->toggles().at(t)));
        QList<bool> on;
        for (const BundlesOffersToggleBtn* t : overview->filters()->toggles())
            on << t->isOn();
        QCOMPARE(on, states);
        // The groups of the rows shown, in row order ("all": every channel in configured order).
        QStringList shown;
        for (const ChannelModel* c : overview->grid()->channels())
            if (shown.isEmpty() || shown.last() != c->filterName)
                shown << c->filterName;
        if (shownFilters == QLatin1String("all"))
            QCOMPARE(overview->grid()->channels().size(), size_t(30));
        else
            QCOMPARE(shown.join(QLatin1Char(',')), shownFilters);
        QCOMPARE(HomeFixture::events().mid(before.size()), events);
    }

    void lettersFollowTheFilterAndJumpWithinBounds()
    {
        BundlesView* view = openOn(1);
        auto* overview = qobject_cast<ChannelsOverviewView*>(view->currentSubView());
        ChannelsOverviewGridView* grid = overview->grid();
        const auto& letters = overview->alphabet()->buttons();
        // 30 channels A..Z then A..D: every letter is on.
        for (ChannelOverviewAlphabetBtn* b : letters)
            QVERIFY(b->isEnabled());
        // Z is channel 25 of 30: the jump stops with the last row at the window's bottom.
        stage->tap(centre(letters.at(25)));
        advance(0.45);
        const double viewport = grid->scrollModel()->viewportHeight();
        QCOMPARE(grid->y(), viewport - 30 * 52);
        QCOMPARE(overview->slider()->slider()->y(), overview->slider()->travel());
        QCOMPARE(letters.at(25)->label()->textFormatAt(0).color, std::optional<quint32>(0xED1C24));
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("bundles_channels/channel_overview/Z"));
        // Premium: channels 0, 3, 6, ... (A, D, G, ...): only their letters stay on.
        stage->tap(centre(overview->filters()->toggles().at(1)));
        QCOMPARE(grid->y(), 0.0);
        QVERIFY(letters.at(0)->isEnabled());
        QVERIFY(!letters.at(2)->isEnabled());
        QCOMPARE(letters.at(2)->alpha(), 0.25);
        QCOMPARE(letters.at(25)->label()->textFormatAt(0).color, std::optional<quint32>(0x000000));
        const int eventCount = HomeFixture::events().size();
        stage->tap(centre(letters.at(2)));
        QCOMPARE(HomeFixture::events().size(), eventCount);
        // Ten premium rows fit the window: a jump does not move them and the slider stays.
        stage->tap(centre(letters.at(3 * 3)));
        advance(0.45);
        QCOMPARE(grid->y(), 0.0);
        QCOMPARE(grid->jumpFraction(), 0.0);
        QCOMPARE(overview->slider()->slider()->y(), 0.0);
    }

    void namesThatAreNotCapitalEnableNoLetter()
    {
        QJsonArray channels = BundlesFixture::channels(2);
        QJsonObject lower = channels[0].toObject();
        lower.insert(QStringLiteral("name"), QStringLiteral("a lower name"));
        channels[0] = lower;
        QJsonObject digit = channels[1].toObject();
        digit.insert(QStringLiteral("name"), QStringLiteral("1st Row"));
        channels[1] = digit;
        fixture->read(sectionWith(QStringLiteral("details.1.channels"), channels));
        std::vector<const ChannelModel*> list;
        for (const ChannelModel& c :
             dynamic_cast<ChannelOverviewModel&>(*fixture->model()->vDetails[1]).vChannels)
            list.push_back(&c);
        ChannelOverviewAlphabetMenu menu(list, 500);
        for (ChannelOverviewAlphabetBtn* b : menu.buttons())
            QVERIFY(!b->isEnabled());
    }

    void theLettersStayInsideTheirColumn_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("naturalSteps");
        QTest::newRow("the overlay's column, too short for the natural steps") << 554.0 << false;
        QTest::newRow("a tall column") << 800.0 << true;
    }
    void theLettersStayInsideTheirColumn()
    {
        QFETCH(double, height);
        QFETCH(bool, naturalSteps);
        ChannelOverviewAlphabetMenu menu({}, height);
        const auto& letters = menu.buttons();
        QCOMPARE(letters.size(), size_t(26));
        const double letterHeight = letters.back()->label()->textHeight();
        const double natural = letterHeight / 2 + ChannelOverviewAlphabetMenu::STEP_EXTRA;
        QCOMPARE(letters.front()->y(), ChannelOverviewAlphabetMenu::FIRST_TOP);
        QVERIFY(letters.back()->y() + letterHeight <=
                height - ChannelOverviewAlphabetMenu::FIRST_TOP + 0.001);
        QCOMPARE(qFuzzyCompare(letters[1]->y() - letters[0]->y(), natural), naturalSteps);
    }

    // --- custom TV -----------------------------------------------------------------

    void cardsFoldAndTheCardsBelowFollow()
    {
        BundlesView* view = openOn(2);
        auto* custom = qobject_cast<CustomTvView*>(view->currentSubView());
        const auto& cards = custom->cards();
        QCOMPARE(cards.size(), size_t(5));
        QCOMPARE(cards[0]->y(), 190.0);
        QCOMPARE(cards[1]->y(), 190.0 + 74 + 15);
        const double wideBottom = cards[1]->y() + 74;
        QCOMPARE(cards[2]->y(), wideBottom + 68);
        // Left column: short 0 and 2; right column: short 1.
        QCOMPARE(cards[3]->y(), wideBottom + 68 + 74 + 15);
        QCOMPARE(cards[4]->x(), cards[2]->x() + 484 + 15);
        QVERIFY(!custom->slider()->isVisible());

        stage->tap(centre(cards[0]));
        QVERIFY(!stage->inputEnabled());
        advance(0.25);
        QVERIFY(stage->inputEnabled());
        QCOMPARE(cards[0]->height(), 300.0);
        QCOMPARE(cards[1]->y(), 190.0 + 300 + 15);
        QCOMPARE(cards[2]->y(), cards[1]->y() + 74 + 88);
        QVERIFY(custom->slider()->isVisible());
        QCOMPARE(HomeFixture::events().last(),
                 QStringLiteral("bundles_channels/custom_tv/feature 0 see_all"));

        // Scroll to the end, unfold the last card, then fold it again there: the content
        // comes back to its new lowest position within 0.4 s.
        drag(stage.get(), QPointF(640, 600), -400);
        advance(0.5);
        CustomTvFeatureImage* last = cards[3];
        stage->tap(centre(last));
        advance(0.25);
        drag(stage.get(), QPointF(640, 600), -600);
        advance(0.5);
        const double viewport = 800 - 115;
        QCOMPARE(custom->scrollContent()->y(), viewport - custom->contentHeight());
        stage->tap(centre(last));
        advance(0.25);
        advance(0.4);
        QCOMPARE(custom->scrollContent()->y(), std::min(0.0, viewport - custom->contentHeight()));
        // Card 3 has no tracked name: its events go without a label.
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("bundles_channels/custom_tv/"));
    }

    void aDragOverACardDoesNotUnfoldIt()
    {
        BundlesView* view = openOn(2);
        auto* custom = qobject_cast<CustomTvView*>(view->currentSubView());
        CustomTvFeatureImage* card = custom->cards()[0];
        const QPointF p = centre(card);
        stage->pointerPress(p);
        stage->pointerMove(p + QPointF(0, 3));
        stage->pointerRelease(p + QPointF(0, 3));
        advance(0.3);
        QVERIFY(!card->isUnfolded());
        QCOMPARE(card->height(), 74.0);
        // All cards folded and the content fits: dragging does nothing.
        const double y = custom->scrollContent()->y();
        drag(stage.get(), QPointF(640, 500), -100);
        advance(0.5);
        QCOMPARE(custom->scrollContent()->y(), y);
    }
};

QTEST_MAIN(TestBundlesView)
#include "tst_bundlesview.moc"
