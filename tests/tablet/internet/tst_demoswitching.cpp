#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/InternetFixture.h"
#include "support/LogRecorder.h"
#include "support/StageQueries.h"
#include "support/TvFixture.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/internet/views/InternetView.h"
#include "tablet/android/shell/NavigationController.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"
#include "tablet/android/tv/views/TvPhoneDemonstrations.h"
#include "tablet/android/tv/views/TvViewInteractiveView.h"

#include <QtTest>

namespace {

const QString LIVE = QStringLiteral("live_streaming");
const QString GUIDE = QStringLiteral("record_shows");
const QString REMOTE = QStringLiteral("remote_control");

/// Steps the clock frame by frame for `seconds`, freeing what was removed after every
/// frame as the event loop does between two frames, so that work left behind by a freed
/// component meets freed memory (AddressSanitizer names it).
void runFrames(double seconds)
{
    const int frames = static_cast<int>(std::ceil(seconds * Clock::FRAME_RATE));
    for (int i = 0; i < frames; ++i) {
        Clock::instance().advanceFrames(1);
        HomeFixture::flushDeletes();
    }
}

int framesOf(double seconds)
{
    return static_cast<int>(std::ceil(seconds * Clock::FRAME_RATE));
}

/// What a host shows once a demonstration has settled: compared between a host that was
/// switched and one that set the demonstration up straight away.
struct Settled {
    int hostChildren = 0;
    double screenX = 0;
    bool menuOnLiveStream = false;
    bool hasFinger = false;

    bool operator==(const Settled&) const = default;
};

char* toString(const Settled& s)
{
    return qstrdup(QStringLiteral("children %1, screen x %2, menu %3, finger %4")
                       .arg(s.hostChildren)
                       .arg(s.screenX)
                       .arg(s.menuOnLiveStream ? QStringLiteral("live stream") : QStringLiteral("default"))
                       .arg(s.hasFinger)
                       .toUtf8()
                       .constData());
}

} // namespace

/// A shopper may choose another demonstration at any moment of one's introduction or
/// entrance. At every frame of each, a switch to every other demonstration ends in exactly
/// one ready call, in the state the new demonstration has when set up straight away, and
/// leaves no tween or delayed call behind once the host has gone. Every removed component
/// is freed after every frame, so nothing scheduled may touch one after it is gone (run
/// under AddressSanitizer).
class TestDemoSwitching : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeFixture> fx;
    QTemporaryDir files;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<LogRecorder> log;
    int tweensBefore = 0;
    int callsBefore = 0;

    /// The mobile-app detail with three channels and a guide of two cells.
    std::shared_ptr<ViewDetailsModel> mobileDetail()
    {
        auto d = TvFixture::mobileSection()->vDetails.front();
        for (int i = 0; i < 2; ++i) {
            TVLiveStreamingShowModel c;
            c.image1 = TvFixture::picture(files.path(), QStringLiteral("row%1.png").arg(i), 222, 88);
            c.image1Down = c.image1;
            c.image2 = TvFixture::picture(files.path(), QStringLiteral("info%1.png").arg(i), 202, 100);
            c.image3 = TvFixture::picture(files.path(), QStringLiteral("button%1.png").arg(i), 68, 56);
            c.image3Down = c.image3;
            c.videoSmall = HomeFixture::shortClip();
            d->tvLiveStreamingModel->vShows.push_back(c);
        }
        TvRecordShowsShowModel cell;
        cell.title = QStringLiteral("First");
        cell.isInteractable = true;
        cell.spaces = 2;
        cell.video = HomeFixture::shortClip();
        d->tvRecordShowsModel->vShows = {cell, cell};
        return d;
    }

    static Settled settled(TvViewInteractiveView* host)
    {
        Settled s;
        s.hostChildren = host->numChildren();
        if (host->screenContainer()) {
            s.screenX = host->screenContainer()->x();
            s.menuOnLiveStream = host->sideMenu()->showsLiveStream();
            s.hasFinger = host->phoneDemonstrations()->finger() != nullptr;
        }
        return s;
    }

    /// The state of a host that set `id` up straight away and let it settle.
    Settled straight(const std::shared_ptr<ViewDetailsModel>& detail, const QString& id, double settles)
    {
        auto* host = new TvViewInteractiveView(detail);
        stage->addChild(host);
        host->setInteractionFromBullet(id, [] {});
        runFrames(settles);
        const Settled s = settled(host);
        stage->removeChild(host);
        HomeFixture::flushDeletes();
        return s;
    }

    /// Sets `from` up, switches to `to` after `frame` frames and lets everything settle.
    void switchHostAt(const std::shared_ptr<ViewDetailsModel>& detail, const QString& from, const QString& to,
                      int frame, double settles, const Settled& expected)
    {
        auto* host = new TvViewInteractiveView(detail);
        stage->addChild(host);
        int fromReady = 0, toReady = 0;
        host->setInteractionFromBullet(from, [&] { ++fromReady; });
        runFrames(static_cast<double>(frame) / Clock::FRAME_RATE);
        const int readyBefore = fromReady;
        // The page locks input for a switch and unlocks it when the new one is ready.
        host->setInteractionFromBullet(to, [&] {
            ++toReady;
            stage->setInputEnabled(true, QStringLiteral("page"));
        });
        runFrames(settles);
        const QByteArray where = QStringLiteral("%1 to %2 at frame %3").arg(from, to).arg(frame).toUtf8();
        QVERIFY2(fromReady == readyBefore && fromReady <= 1, where.constData());
        QVERIFY2(toReady == 1, where.constData());
        QCOMPARE(settled(host), expected);
        stage->removeChild(host);
        HomeFixture::flushDeletes();
        QVERIFY2(Tween::activeCount() == tweensBefore, where.constData());
        QVERIFY2(Clock::instance().pendingCount() == callsBefore, where.constData());
    }

    void noteWhatRunsAlready()
    {
        tweensBefore = Tween::activeCount();
        callsBefore = Clock::instance().pendingCount();
    }

private slots:
    void init()
    {
        fx = std::make_unique<HomeFixture>();
        stage = std::make_unique<Stage>();
        log = std::make_unique<LogRecorder>();
    }
    void cleanup()
    {
        // No tween was asked for on a component that had gone.
        QCOMPARE(log->messages(QStringLiteral("Tween")), QStringList());
        log.reset();
        stage.reset();
        fx.reset();
    }

    void mobileDemosAtEveryFrameOfAnIntroduction_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("entrance");
        const QList<std::pair<QString, double>> demos{{LIVE, TvPhoneDemonstrations::INTRO_END},
                                                      {GUIDE, TvPhoneDemonstrations::READY_DELAY},
                                                      {REMOTE, TvPhoneDemonstrations::READY_DELAY}};
        for (const auto& [from, entrance] : demos)
            for (const auto& [to, unused] : demos)
                QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to << entrance;
    }

    void mobileDemosAtEveryFrameOfAnIntroduction()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, entrance);
        const auto detail = mobileDetail();
        // Long enough for the switched-to introduction and for every mark of the one left.
        const double settles = TvPhoneDemonstrations::INTRO_END + 0.5;
        const Settled expected = straight(detail, to, settles);
        noteWhatRunsAlready();
        for (int frame = 0; frame <= framesOf(entrance) + 1; ++frame) {
            switchHostAt(detail, from, to, frame, settles, expected);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void tvDemosAtEveryFrameOfAnEntrance_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("entrance");
        const QList<std::pair<QString, double>> demos{
            {TvFixture::RECORD, TvViewInteractiveView::RECORD_READY_DELAY},
            {TvFixture::SERIES, 0.75},
            {TvFixture::ROOMS, 0.4},
            {TvFixture::NO_DEMO, 0}};
        for (const auto& [from, entrance] : demos)
            for (const auto& [to, unused] : demos)
                QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to << entrance;
    }

    void tvDemosAtEveryFrameOfAnEntrance()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, entrance);
        const auto detail = TvFixture::tvSection(files.path())->vDetails.front();
        // The old demonstration's exit and the new one's entrance.
        const double settles = 3;
        const Settled expected = straight(detail, to, settles);
        noteWhatRunsAlready();
        for (int frame = 0; frame <= framesOf(entrance) + 1; ++frame) {
            switchHostAt(detail, from, to, frame, settles, expected);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void internetDemosAtEveryFrameOfAnEntrance_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QStringList names{QStringLiteral("uploads"), QStringLiteral("devices"), QStringLiteral("wifi")};
        for (int from = 0; from < names.size(); ++from)
            for (int to = 0; to < names.size(); ++to)
                if (from != to)
                    QTest::addRow("%s to %s", qPrintable(names[from]), qPrintable(names[to])) << from << to;
    }

    void internetDemosAtEveryFrameOfAnEntrance()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        fx.reset();
        fx = std::make_unique<InternetFixture>();
        NavigationController::getInstance()->setViewId(ViewIDs::INTERNET_VIEW);
        const auto section = InternetFixture::section();
        // The page opens on its first detail: put `from` there.
        std::swap(section->vDetails[0], section->vDetails[size_t(from)]);
        const auto next = section->vDetails[size_t(to == 0 ? from : to)];
        // The page's entrance: its frame and the first demonstration, until input is back.
        constexpr double entrance = 1.6;
        constexpr double settles = 2.5;
        noteWhatRunsAlready();
        for (int frame = 0; frame <= framesOf(entrance); ++frame) {
            auto* page = new InternetView(section);
            stage->addChild(page);
            page->animateIn(0.2);
            runFrames(static_cast<double>(frame) / Clock::FRAME_RATE);
            page->onDetailsToggle(next);
            runFrames(settles);
            const QByteArray where = QStringLiteral("at frame %1").arg(frame).toUtf8();
            QVERIFY2(stage->inputEnabled(), where.constData());
            QVERIFY2(page->demonstration() && page->demonstration()->isOnStage(), where.constData());
            stage->removeChild(page);
            HomeFixture::flushDeletes();
            QVERIFY2(Tween::activeCount() == tweensBefore, where.constData());
            QVERIFY2(Clock::instance().pendingCount() == callsBefore, where.constData());
        }
    }
};

QTEST_MAIN(TestDemoSwitching)
#include "tst_demoswitching.moc"
