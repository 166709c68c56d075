#include "content/ZipUtil.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "support/ContentServer.h"
#include "support/PartialServer.h"
#include "support/SignalRecorder.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"
#include "tablet/android/kit/labels/StyledLabel.h"
#include "tablet/android/shell/ZippedAssetDownloadView.h"

#include <QDir>
#include <QtTest>

#include <cmath>

namespace {
QByteArray archiveFor(int version, int padding = 0)
{
    return ZipBuilder()
        .file(QStringLiteral("cirra_assets/document.json"), QByteArray::number(version))
        .file(QStringLiteral("cirra_assets/videos/home.mp4"), QByteArray(padding, char('a' + version)))
        .build();
}

/// The view's labels, in the order it adds them: the status text, then the failure text.
std::vector<AbstractTextField*> labels(const DisplayObject* view)
{
    std::vector<AbstractTextField*> found;
    for (DisplayObject* child : view->children())
        if (auto* label = qobject_cast<AbstractTextField*>(child))
            found.push_back(label);
    return found;
}

QString line(const QString& version)
{
    return QStringLiteral("\nDownloading content version: %1... ").arg(version);
}
} // namespace

class TestZippedAssetDownloadView : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<ContentServer> server;
    StandInBackend* backend = nullptr;
    ZippedAssetDownloadView* view = nullptr;

    QString src(int version) const
    {
        return ZipUtil::withExpected(server->url(server->archiveName(version)),
                                     {archiveFor(version).size(), {}})
            .toString();
    }

    /// One load of the version; waits until the view reports.
    void loadAndWait(bool isNewInstall, int current, int version, int latest)
    {
        SignalRecorder<> complete(view->completeSig);
        SignalRecorder<const QString&> failed(view->failedSig);
        view->load(isNewInstall, src(version), QString::number(current), QString::number(version),
                   QString::number(latest));
        QTRY_VERIFY(view->statusText().endsWith(ZippedAssetDownloadView::FINISHED_TEXT) ||
                    failed.count() == 1);
        // The bar catches up with the download on the clock.
        Clock::instance().advance(ZippedAssetDownloadView::FILL_SECONDS + 2 * Clock::FRAME_DURATION);
        QCOMPARE(complete.count() + failed.count(), 1);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        backend = StandInBackend::install();
        stage = std::make_unique<Stage>();
        server = std::make_unique<ContentServer>();
        for (int v = 1; v <= 5; ++v)
            server->publish(v, archiveFor(v));
        view = new ZippedAssetDownloadView;
        stage->addChild(view);
    }

    void cleanup()
    {
        server.reset();
        stage.reset();
        env.reset();
    }

    void statusTexts_data()
    {
        QTest::addColumn<bool>("isNewInstall");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("latest");
        QTest::addColumn<QString>("text");
        QTest::newRow("a new install over two versions")
            << true << 0 << 2
            << ZippedAssetDownloadView::WELCOME_TEXT + QStringLiteral("finished.") +
                   line(QStringLiteral("2")) + QStringLiteral("finished.");
        QTest::newRow("an update from 3 through 4 to 5")
            << false << 3 << 5
            << QStringLiteral("Current content version: 3, latest content version: 5. ") +
                   line(QStringLiteral("4")) + QStringLiteral("finished.") + line(QStringLiteral("5")) +
                   QStringLiteral("finished.");
        QTest::newRow("an update of one version")
            << false << 4 << 5
            << QStringLiteral("Current content version: 4, latest content version: 5. ") +
                   line(QStringLiteral("5")) + QStringLiteral("finished.");
    }

    void statusTexts()
    {
        QFETCH(bool, isNewInstall);
        QFETCH(int, current);
        QFETCH(int, latest);
        QFETCH(QString, text);
        for (int version = current + 1; version <= latest; ++version)
            loadAndWait(isNewInstall, version - 1, version, latest);
        QCOMPARE(view->statusText(), text);
        QCOMPARE(labels(view).front()->text(), text);
        QCOMPARE(backend->logLines.filter(QStringLiteral("ZippedAssetDownloadView: first load")).size(), 1);
        QCOMPARE(backend->logLines.filter(QStringLiteral("ZippedAssetDownloadView: subsequent load")).size(),
                 latest - current - 1);
        QCOMPARE(Storage::readFile(
                     QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets/document.json"))),
                 QByteArray::number(latest));
        QVERIFY(!view->isFailureShown());
    }

    void loadLogsItsArguments()
    {
        loadAndWait(false, 3, 4, 5);
        const QStringList lines = backend->logLines.filter(QStringLiteral("ZippedAssetDownloadView: "));
        QCOMPARE(lines.mid(0, 7), (QStringList{
                                      QStringLiteral("ZippedAssetDownloadView: load"),
                                      QStringLiteral("ZippedAssetDownloadView: isNewInstall: false"),
                                      QStringLiteral("ZippedAssetDownloadView: src: ") + src(4),
                                      QStringLiteral("ZippedAssetDownloadView: currentVersion: 3"),
                                      QStringLiteral("ZippedAssetDownloadView: newVersion: 4"),
                                      QStringLiteral("ZippedAssetDownloadView: latestVersion: 5"),
                                      QStringLiteral("ZippedAssetDownloadView: first load"),
                                  }));
        QVERIFY(lines.contains(QStringLiteral("ZippedAssetDownloadView: onZipLoaded")));
        QCOMPARE(lines.last(), QStringLiteral("ZippedAssetDownloadView: onAssetWriteComplete"));
    }

    void layout()
    {
        loadAndWait(true, 0, 1, 1);
        const std::vector<DisplayObject*> children = view->children();
        QCOMPARE(children.size(), size_t(4));
        const QRectF bar(320, 399, 640, 2);
        for (int i : {0, 1})
            QCOMPARE(children[size_t(i)]->getBounds(), bar);
        const QImage shot = stage->snapshot();
        QCOMPARE(QColor(shot.pixel(321, 399)).rgb() & 0xFFFFFF, ZippedAssetDownloadView::BAR_COLOR);
        const auto texts = labels(view);
        QCOMPARE(texts.size(), size_t(2));
        QCOMPARE(texts[0]->pos(), QPointF(320, 399 + 2 + 5));
        QCOMPARE(texts[0]->textFormatAt(0).size, std::optional<double>(18));
        QCOMPARE(texts[0]->textFormatAt(0).color, std::optional<quint32>(0x0099CC));
        QCOMPARE(texts[1]->text(), ZippedAssetDownloadView::FAILURE_TEXT);
        QCOMPARE(texts[1]->textFormatAt(0).size, std::optional<double>(22));
        QCOMPARE(texts[1]->textFormatAt(0).color, std::optional<quint32>(0xCCCCCC));
        QCOMPARE(texts[1]->x() + texts[1]->width() / 2, 640.0);
        QCOMPARE(texts[1]->y() + texts[1]->height(), 399.0 - 2);
        QVERIFY(!texts[1]->isVisible());
    }

    void progressFillsTheBarInWholePercent()
    {
        view->load(true, src(1), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(view->progress(), 0.0);
        const struct {
            double total, loaded, expected;
        } steps[] = {
            {300, 100, 0.33}, {0, 200, 0.33}, {std::nan(""), 250, 0.33}, {1000, 999, 1.0}, {8, 1, 0.13}};
        for (const auto& step : steps) {
            ZipUtil::sigZipLoadProgress.dispatch(step.total, step.loaded);
            QCOMPARE(view->progress(), step.expected);
        }
        QTRY_VERIFY(
            backend->logLines.contains(QStringLiteral("ZippedAssetDownloadView: onAssetWriteComplete")));
        ZipUtil::sigZipLoadProgress.dispatch(10, 1);
        QCOMPARE(view->progress(), 1.0);
    }

    // The fill never holds up the next step: an update done before the bar has caught up
    // shows the bar full for a frame, then goes on.
    void aCopyFasterThanTheFillShowsTheFullBarForAFrame()
    {
        SignalRecorder<> complete(view->completeSig);
        view->load(true, src(1), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
        QTRY_VERIFY(view->statusText().endsWith(ZippedAssetDownloadView::FINISHED_TEXT));
        QCOMPARE(view->progress(), 1.0);
        QCOMPARE(view->shownProgress(), 1.0);
        QCOMPARE(complete.count(), 0);
        Clock::instance().advanceFrames(2);
        QCOMPARE(complete.count(), 1);
        // The next version's bar starts empty.
        view->load(true, src(2), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"));
        QCOMPARE(view->shownProgress(), 0.0);
        QVERIFY(TestEnvironment::stepUntil([&] { return complete.count() == 2; }));
        QCOMPARE(view->shownProgress(), 1.0);
    }

    void aStalledDownloadShowsHowFarItGot()
    {
        const QByteArray archive = archiveFor(1, 300 * 1024);
        PartialServer stalling(archive, archive.size() / 4, PartialServer::Ending::Hold);
        view->load(true, stalling.url().toString(), QStringLiteral("0"), QStringLiteral("1"),
                   QStringLiteral("1"));
        QTRY_COMPARE(view->progress(), 0.25);
        QVERIFY(!view->isFailureShown());
        Clock::instance().advance(ZippedAssetDownloadView::FILL_SECONDS * 0.25 + Clock::FRAME_DURATION);
        QCOMPARE(view->shownProgress(), 0.25);
    }

    void aFailedDownloadShowsTheFailureText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("server drops the connection") << QStringLiteral("drop");
        QTest::newRow("checksum differs") << QStringLiteral("checksum");
    }

    void aFailedDownloadShowsTheFailureText()
    {
        QFETCH(QString, kind);
        const QByteArray archive = archiveFor(1, 100 * 1024);
        PartialServer dropping(archive, archive.size() / 2, PartialServer::Ending::Close);
        const QString location =
            kind == QLatin1String("drop")
                ? dropping.url().toString()
                : ZipUtil::withExpected(server->url(server->archiveName(1)), {{}, QByteArray(64, 'a')})
                      .toString();
        SignalRecorder<> complete(view->completeSig);
        SignalRecorder<const QString&> failed(view->failedSig);
        view->load(true, location, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(view->isFailureShown());
        // The reason goes under the status text, for staff.
        QCOMPARE(view->failureReason(), std::get<0>(failed.last()));
        const auto texts = labels(view);
        QCOMPARE(texts.size(), size_t(3));
        QVERIFY(texts[2]->y() > texts[0]->y() + texts[0]->height());
        // Within the bar's width, on a few lines.
        QVERIFY(texts[2]->width() > 320 && texts[2]->x() + texts[2]->width() <= 960.5);
        QVERIFY(texts[2]->height() < 4 * 14 * 1.5);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(view->statusText(), ZippedAssetDownloadView::WELCOME_TEXT);
        QVERIFY(!QFileInfo::exists(QDir(env->storageRoot()).filePath(QStringLiteral("cirra_assets"))));
        // Nothing more happens: no retry.
        Clock::instance().advance(60);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(server->requests(server->archiveName(1)), kind == QLatin1String("drop") ? 0 : 1);
    }
};

QTEST_MAIN(TestZippedAssetDownloadView)
#include "tst_zippedassetdownloadview.moc"
