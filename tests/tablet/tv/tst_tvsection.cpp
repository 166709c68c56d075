#include "support/ConfigFixture.h"
#include "support/TestEnvironment.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/tv/models/TVLiveStreamingModel.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"
#include "tablet/android/tv/models/TvMultiRoomViewingModel.h"
#include "tablet/android/tv/models/TvRecordMultiShowsModel.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tablet/android/tv/models/TvRemoteControlModel.h"

#include <QJsonArray>
#include <QtTest>

namespace {
const QString ASSETS = QStringLiteral("file:///kiosk/cirra_assets/");
const QString TV_DATA = QStringLiteral("sections.tv.details.0.interactionData");
const QString APP_DATA = QStringLiteral("sections.cirra_mobile_app.details.0.interactionData");

QJsonValue absent()
{
    return QJsonValue(QJsonValue::Undefined);
}

std::unique_ptr<ConfigModel> read(const QJsonObject& document, QString* fault = nullptr)
{
    auto model = std::make_unique<ConfigModel>(ASSETS, ConfigSections::all());
    return model->setConfigObj(document, fault) ? std::move(model) : nullptr;
}

std::unique_ptr<ConfigModel> readWith(const QString& dottedPath, const QJsonValue& value = absent())
{
    return read(ConfigFixture::edited(ConfigFixture::document(), dottedPath, value));
}

const ViewDetailsModel& tvDetail(const ConfigModel& model)
{
    return *model.getTvModel()->vDetails.at(0);
}

const ViewDetailsModel& appDetail(const ConfigModel& model)
{
    return *model.getCirraMobileAppModel()->vDetails.at(0);
}
} // namespace

class TestTvSection : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void readsTheThreeTvDemonstrations()
    {
        const auto model = read(ConfigFixture::document());
        QVERIFY(model);
        const ViewDetailsModel& d = tvDetail(*model);

        const TvRecordMultiShowsModel& record = *d.tvRecordMultiShowsModel;
        QCOMPARE(record.id, QStringLiteral("record_multiple_shows"));
        QCOMPARE(record.promptCopy, QStringLiteral("shows recording"));
        QCOMPARE(record.promptCopySingle, QStringLiteral("show recording"));
        QCOMPARE(record.recordUpTo, QStringLiteral("Record up to"));
        // A number where text is expected is kept as its text; the real maximum is the list.
        QCOMPARE(record.maxNumOfShows, QStringLiteral("4"));
        QCOMPARE(record.vShows.size(), 3);
        QCOMPARE(record.showsAtOnce, QStringLiteral("shows at once"));
        QCOMPARE(record.legal, QStringLiteral("Record legal line"));
        QCOMPARE(record.vShows.front(), ASSETS + QStringLiteral("videos/show_1.mp4"));
        QVERIFY(record.tapCtaModel1);
        QCOMPARE(record.tapCtaModel1->xpos, 975.0);
        QCOMPARE(record.tapCtaModel1->showTapCtaDelay, 2.0);

        const TvKeepSeriesModel& series = *d.tvKeepSeriesModel;
        QCOMPARE(series.id, QStringLiteral("keep_entire_series"));
        QCOMPARE(series.sHours, QStringLiteral("hours"));
        QCOMPARE(series.legal, QStringLiteral("Series legal line"));
        QVERIFY(!series.tapCtaModel1);
        QCOMPARE(series.vHours.size(), size_t(2));
        QCOMPARE(series.vHours[0].numOfHours, 100);
        QCOMPARE(series.vHours[1].numOfHours, 300); // the fraction is dropped
        QCOMPARE(series.vHours[0].vContent.size(), size_t(2));
        const TvKeepSeriesHourContentModel& kitchen = series.vHours[0].vContent[1];
        QCOMPARE(kitchen.labelTitle, QStringLiteral("1 season"));
        QCOMPARE(kitchen.labelHeader, QStringLiteral("Kitchen"));
        QCOMPARE(kitchen.imageSrc, ASSETS + QStringLiteral("images/kitchen.png"));
        QCOMPARE(kitchen.numOfImages, 1);

        const TvMultiRoomViewingModel& rooms = *d.tvMultiroomModel;
        QCOMPARE(rooms.id, QStringLiteral("multiroom_viewing"));
        QCOMPARE(rooms.video, ASSETS + QStringLiteral("videos/multiroom.mp4"));
        QCOMPARE(rooms.legal, QStringLiteral("Multiroom legal line"));
        QVERIFY2(!rooms.tapCtaModel1, "the multi-room record has no tap hint, whatever the document holds");

        QVERIFY(!d.tvRecordShowsModel && !d.tvRemoteControlModel && !d.tvLiveStreamingModel);
        QVERIFY(d.currentInteractionId.isEmpty());
    }

    void readsTheThreeMobileAppDemonstrations()
    {
        const auto model = read(ConfigFixture::document());
        QVERIFY(model);
        const ViewDetailsModel& d = appDetail(*model);

        const TVLiveStreamingModel& live = *d.tvLiveStreamingModel;
        QCOMPARE(live.id, QStringLiteral("live_streaming"));
        QCOMPARE(live.header, QStringLiteral("Live TV"));
        QCOMPARE(live.legal, QStringLiteral("Live legal line"));
        QVERIFY2(live.tapCtaModel1, "the hint inside \"tapCta1\" is read");
        QCOMPARE(live.tapCtaModel1->copy, QStringLiteral("Tap a channel"));
        QCOMPARE(live.tapCtaModel1->ypos, 513.0);
        QCOMPARE(live.vShows.size(), size_t(2));
        const TVLiveStreamingShowModel& c1 = live.vShows[0];
        QCOMPARE(c1.image1, ASSETS + QStringLiteral("images/c1_row.png"));
        QCOMPARE(c1.image1Down, ASSETS + QStringLiteral("images/c1_row_down.png"));
        QCOMPARE(c1.image2, ASSETS + QStringLiteral("images/c1_info.png"));
        QCOMPARE(c1.image3, ASSETS + QStringLiteral("images/c1_btn.png"));
        QCOMPARE(c1.image3Down, ASSETS + QStringLiteral("images/c1_btn_down.png"));
        QCOMPARE(c1.videoSmall, ASSETS + QStringLiteral("videos/c1.mp4"));

        const TvRecordShowsModel& guide = *d.tvRecordShowsModel;
        QCOMPARE(guide.id, QStringLiteral("record_shows"));
        QCOMPARE(guide.header, QStringLiteral("Guide"));
        QCOMPARE(guide.copyUnderVideo, QStringLiteral("Recording on your recorder"));
        QCOMPARE(guide.networkLogoBg, ASSETS + QStringLiteral("images/guide.png"));
        QCOMPARE(guide.legal, QStringLiteral("Guide legal line"));
        QVERIFY(!guide.tapCtaModel1);
        QCOMPARE(guide.vShows.size(), size_t(2));
        QCOMPARE(guide.vShows[0].title, QStringLiteral("Harbor"));
        QVERIFY(guide.vShows[0].isNew && guide.vShows[0].isInteractable);
        QCOMPARE(guide.vShows[0].spaces, 2);
        QVERIFY(!guide.vShows[1].isNew); // missing: false
        QCOMPARE(guide.vShows[1].spaces, 1);
        QCOMPARE(guide.vShows[1].video, ASSETS + QStringLiteral("videos/kitchen.mp4"));

        const TvRemoteControlModel& remote = *d.tvRemoteControlModel;
        QCOMPARE(remote.id, QStringLiteral("remote_control"));
        QCOMPARE(remote.featureVideo, ASSETS + QStringLiteral("videos/remote.mp4"));
        QCOMPARE(remote.legal, QStringLiteral("Remote legal line"));
        QVERIFY(remote.tapCtaModel1);
        QCOMPARE(remote.tapCtaModel1->copy, QStringLiteral("Tap play"));

        QVERIFY(!d.tvRecordMultiShowsModel && !d.tvKeepSeriesModel && !d.tvMultiroomModel);
    }

    void tapHintsAreOptional_data()
    {
        QTest::addColumn<QString>("dottedPath");
        QTest::addColumn<QString>("record");
        QTest::newRow("record shows without copy")
            << TV_DATA + QStringLiteral(".recordMultipleShows.tapCtaCopy") << QStringLiteral("record");
        QTest::newRow("live streaming without its object")
            << APP_DATA + QStringLiteral(".liveStreaming.tapCta1") << QStringLiteral("live");
        QTest::newRow("remote control without copy")
            << APP_DATA + QStringLiteral(".remoteControl.tapCtaCopy") << QStringLiteral("remote");
    }

    void tapHintsAreOptional()
    {
        QFETCH(QString, dottedPath);
        QFETCH(QString, record);
        const auto model = readWith(dottedPath);
        QVERIFY(model);
        const TVInteractiveModel* r =
            record == QLatin1String("record")
                ? static_cast<const TVInteractiveModel*>(tvDetail(*model).tvRecordMultiShowsModel.get())
            : record == QLatin1String("live")
                ? static_cast<const TVInteractiveModel*>(appDetail(*model).tvLiveStreamingModel.get())
                : appDetail(*model).tvRemoteControlModel.get();
        QVERIFY(!r->tapCtaModel1);
    }

    void everyDemonstrationObjectAndListIsRequired_data()
    {
        QTest::addColumn<QString>("dottedPath");
        QTest::addColumn<QString>("fault");
        const QString tv = QStringLiteral("sections.tv.details[0].interactionData");
        const QString app = QStringLiteral("sections.cirra_mobile_app.details[0].interactionData");
        QTest::newRow("tv interaction data")
            << TV_DATA << QStringLiteral("the required object \"%1\" is missing").arg(tv);
        QTest::newRow("record shows")
            << TV_DATA + QStringLiteral(".recordMultipleShows")
            << QStringLiteral("the required object \"%1.recordMultipleShows\" is missing").arg(tv);
        QTest::newRow("record shows' videos")
            << TV_DATA + QStringLiteral(".recordMultipleShows.shows")
            << QStringLiteral("the required array \"%1.recordMultipleShows.shows\" is missing").arg(tv);
        QTest::newRow("keep series")
            << TV_DATA + QStringLiteral(".keepSeries")
            << QStringLiteral("the required object \"%1.keepSeries\" is missing").arg(tv);
        QTest::newRow("capacities")
            << TV_DATA + QStringLiteral(".keepSeries.hours")
            << QStringLiteral("the required array \"%1.keepSeries.hours\" is missing").arg(tv);
        QTest::newRow("a capacity's series")
            << TV_DATA + QStringLiteral(".keepSeries.hours.1.content")
            << QStringLiteral("the required array \"%1.keepSeries.hours[1].content\" is missing").arg(tv);
        QTest::newRow("multi-room")
            << TV_DATA + QStringLiteral(".multiroomViewing")
            << QStringLiteral("the required object \"%1.multiroomViewing\" is missing").arg(tv);
        QTest::newRow("app interaction data")
            << APP_DATA << QStringLiteral("the required object \"%1\" is missing").arg(app);
        QTest::newRow("live channels")
            << APP_DATA + QStringLiteral(".liveStreaming.shows")
            << QStringLiteral("the required array \"%1.liveStreaming.shows\" is missing").arg(app);
        QTest::newRow("guide cells")
            << APP_DATA + QStringLiteral(".recordShows.shows")
            << QStringLiteral("the required array \"%1.recordShows.shows\" is missing").arg(app);
        QTest::newRow("remote control")
            << APP_DATA + QStringLiteral(".remoteControl")
            << QStringLiteral("the required object \"%1.remoteControl\" is missing").arg(app);
    }

    void everyDemonstrationObjectAndListIsRequired()
    {
        QFETCH(QString, dottedPath);
        QFETCH(QString, fault);
        QString reported;
        QVERIFY(!read(ConfigFixture::edited(ConfigFixture::document(), dottedPath, absent()), &reported));
        QCOMPARE(reported, fault);
    }

    void aDetailOfAnotherKindHasNoDemonstrations()
    {
        QJsonObject doc = ConfigFixture::document();
        doc = ConfigFixture::edited(doc, QStringLiteral("sections.tv.details.0.id"),
                                    QStringLiteral("internet"));
        doc = ConfigFixture::edited(doc, TV_DATA);
        const auto model = read(doc);
        QVERIFY(model);
        const ViewDetailsModel& d = tvDetail(*model);
        QCOMPARE(d.bulletList.size(), size_t(2));
        QVERIFY(!d.tvRecordMultiShowsModel && !d.tvKeepSeriesModel && !d.tvMultiroomModel);
    }
};

QTEST_MAIN(TestTvSection)
#include "tst_tvsection.moc"
