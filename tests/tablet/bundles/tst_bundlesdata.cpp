// The bundles section's records: reading the document, the channel grid's column layout,
// the channel row pictures and the shortening of long names.

#include "support/BundlesFixture.h"
#include "support/ConfigFixture.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "support/TestFonts.h"
#include "tablet/android/bundles/components/BundlesGridTopBar.h"
#include "tablet/android/bundles/components/ChannelOverviewGridCell.h"
#include "tablet/android/bundles/models/BundlesAndOffersModel.h"
#include "tablet/android/bundles/models/BundlesGridConfigModel.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/bundles/models/CustomTvModel.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackNameTable.h"

#include <QJsonArray>
#include <QPainter>
#include <QtTest>

namespace {
using Widths = std::vector<double>;

QJsonObject withOverview(const QString& key, const QJsonValue& value)
{
    return ConfigFixture::edited(BundlesFixture::section(), QStringLiteral("details.1.") + key, value);
}

const ChannelOverviewModel& overviewOf(const BundlesFixture& fixture)
{
    return dynamic_cast<const ChannelOverviewModel&>(*fixture.model()->vDetails.at(1));
}
} // namespace

class TestBundlesData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestFonts::ensureRegistered(); }

    void columnWidths_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<Widths>("widths");
        QTest::newRow("two columns: no middle") << 2 << 348.0 << 320.0 << Widths{348, 320};
        QTest::newRow("three columns") << 3 << 348.0 << 320.0 << Widths{348, 612, 320};
        QTest::newRow("five columns") << 5 << 348.0 << 320.0 << Widths{348, 204, 204, 204, 320};
        QTest::newRow("first only") << 3 << 348.0 << -1.0 << Widths{348, 466, 466};
        QTest::newRow("last only") << 3 << -1.0 << 320.0 << Widths{480, 480, 320};
        QTest::newRow("one column") << 1 << 348.0 << 320.0 << Widths{348};
        QTest::newRow("none") << 0 << 348.0 << 320.0 << Widths{};
    }
    void columnWidths()
    {
        QFETCH(int, count);
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(Widths, widths);
        QCOMPARE(BundlesGridTopBar::columnWidths(count, 1280, first, last), widths);
    }

    void topBarColoursItsCells()
    {
        TestEnvironment env;
        std::vector<BundlesGridTopBarModel> columns(2);
        columns[0].bgColor = 15329769;
        columns[1].bgColor = 0x123456;
        BundlesGridTopBar bar(columns, 1280, 348, 320);
        QImage picture(1280, 47, QImage::Format_RGB32);
        QPainter painter(&picture);
        bar.render(&painter);
        QCOMPARE(picture.pixel(200, 2), qRgb(0xE9, 0xE9, 0xE9));
        QCOMPARE(picture.pixel(500, 2), qRgb(0x12, 0x34, 0x56));
    }

    void optionsParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("options");
        QTest::newRow("list") << QStringLiteral("1,2,3") << std::vector<int>{1, 2, 3};
        QTest::newRow("leading space") << QStringLiteral(" 2") << std::vector<int>{2};
        QTest::newRow("not a number") << QStringLiteral("x") << std::vector<int>{0};
        QTest::newRow("empty") << QString() << std::vector<int>{0};
        QTest::newRow("beyond the columns") << QStringLiteral("9") << std::vector<int>{9};
        QTest::newRow("mixed") << QStringLiteral("1, x,4") << std::vector<int>{1, 0, 4};
    }
    void optionsParsing()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, options);
        QCOMPARE(ChannelModel::parseOptions(text), options);
    }

    // Long names lose one character at a time and end in "..."; a limit narrower than
    // "..." ends at "..." instead of looping; a surrogate pair is never cut in half.
    void shortening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << QStringLiteral("Cinema One") << 318.0 << false;
        QTest::newRow("too wide") << QStringLiteral("Discovery Science and Technology Network West") << 318.0
                                  << true;
        QTest::newRow("narrower than the dots") << QStringLiteral("Cinema One") << 4.0 << true;
        QTest::newRow("a hundred thousand characters") << QString(100000, QLatin1Char('W')) << 318.0 << true;
        QTest::newRow("pairs at the cut")
            << QStringLiteral("Fun \U0001F3AC\U0001F3AC\U0001F3AC\U0001F3AC\U0001F3AC\U0001F3AC") << 90.0
            << true;
    }
    void shortening()
    {
        QFETCH(QString, name);
        QFETCH(double, limit);
        QFETCH(bool, shortened);
        ChannelOverviewCellTitleLabel label;
        label.setText(name);
        ChannelOverviewGridCell::shortenToWidth(&label, limit);
        const QString text = label.text();
        if (!shortened) {
            QCOMPARE(text, name);
            return;
        }
        QVERIFY(text.endsWith(QStringLiteral("...")));
        const QString kept = text.chopped(3);
        QVERIFY(name.startsWith(kept));
        QVERIFY(kept.isEmpty() || !kept.back().isHighSurrogate());
        if (kept.isEmpty())
            return;
        QVERIFY(label.width() <= limit);
        // The longest beginning: one more character would not fit.
        ChannelOverviewCellTitleLabel longer;
        qsizetype next = kept.size() + 1;
        if (name.at(kept.size()).isHighSurrogate())
            ++next;
        longer.setText(name.left(next) + QStringLiteral("..."));
        QVERIFY(longer.width() > limit);
    }

    void readsEveryDetailInOrder()
    {
        BundlesFixture fixture;
        QCOMPARE(fixture.read(), QString());
        const auto model = fixture.model();
        QCOMPARE(model->id, QStringLiteral("bundles_channels"));
        QCOMPARE(model->termsConditionsTitle, QStringLiteral("Terms"));
        QStringList ids;
        for (const auto& d : model->vDetails)
            ids << d->id;
        QCOMPARE(ids, (QStringList{QStringLiteral("bundles"), QStringLiteral("channel_overview"),
                                   QStringLiteral("custom_tv"), QStringLiteral("can_i_get_cirra")}));
        const auto& offers = dynamic_cast<const BundlesAndOffersModel&>(*model->vDetails[0]);
        QVERIFY(offers.triplePlay->gridImg.endsWith(BundlesFixture::TRIPLE_GRID));
        QVERIFY(offers.triplePlay->gridImg.startsWith(ConfigModel::getInstance()->assetsPath()));
        QCOMPARE(offers.triplePlay->toggleY, 300);
        QVERIFY(offers.legalScrollable);
        const ChannelOverviewModel& overview = overviewOf(fixture);
        QCOMPARE(overview.vFilters.size(), 4);
        QCOMPARE(overview.vColumnTitles.at(0).bgColor, 0xE9E9E9u);
        QCOMPARE(overview.vChannels.size(), size_t(30));
        QCOMPARE(overview.vChannels[0].optionsAvailable, (std::vector<int>{1, 3}));
        const auto& custom = dynamic_cast<const CustomTvModel&>(*model->vDetails[2]);
        QCOMPARE(custom.vFeatures_short.size(), 3);
        QVERIFY(!custom.legalScrollable);
        QVERIFY(dynamic_cast<const CanIGetCirraModel*>(model->vDetails[3].get()));
    }

    void unknownDetailsAreLeftOut()
    {
        BundlesFixture fixture;
        const QJsonObject section = ConfigFixture::edited(
            BundlesFixture::section(), QStringLiteral("details.2.id"), QStringLiteral("something_else"));
        QCOMPARE(fixture.read(section), QString());
        QCOMPARE(fixture.model()->vDetails.size(), size_t(3));
    }

    // Each black that stands for a value the reader could not use comes with one line.
    void columnColoursOutsideTheColourRangeAreBlack_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<bool>("logged");
        QTest::newRow("a colour") << QJsonValue(0x123456) << 0x123456u << false;
        QTest::newRow("white") << QJsonValue(0xFFFFFF) << 0xFFFFFFu << false;
        QTest::newRow("black") << QJsonValue(0) << 0u << false;
        QTest::newRow("negative") << QJsonValue(-15539200.0) << 0u << true;
        QTest::newRow("beyond 32 bits") << QJsonValue(1e10) << 0u << true;
        QTest::newRow("1e308") << QJsonValue(1e308) << 0u << true;
        QTest::newRow("beyond a colour") << QJsonValue(0x1000000) << 0u << true;
        QTest::newRow("text") << QJsonValue(QStringLiteral("red")) << 0u << true;
    }
    void columnColoursOutsideTheColourRangeAreBlack()
    {
        QFETCH(QJsonValue, value);
        QFETCH(quint32, colour);
        QFETCH(bool, logged);
        BundlesFixture fixture;
        const QJsonObject section = ConfigFixture::edited(
            BundlesFixture::section(), QStringLiteral("details.1.columnTitles.0.backgroundColor"), value);
        LogRecorder log;
        QCOMPARE(fixture.read(section), QString());
        QCOMPARE(overviewOf(fixture).vColumnTitles.at(0).bgColor, colour);
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("backgroundColor")).size(),
                 logged ? 1 : 0);
    }

    void faultsNameTheirPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("where");
        QTest::newRow("no columns") << QStringLiteral("columnTitles") << QJsonValue(QJsonArray())
                                    << QStringLiteral("columnTitles");
        QTest::newRow("columns missing")
            << QStringLiteral("columnTitles") << QJsonValue(QJsonValue::Undefined)
            << QStringLiteral("columnTitles");
        QTest::newRow("channels missing")
            << QStringLiteral("channels") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("channels");
        QTest::newRow("filters missing")
            << QStringLiteral("filters") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("filters");
    }
    void faultsNameTheirPlace()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, where);
        BundlesFixture fixture;
        const QString fault = fixture.read(withOverview(key, value));
        QVERIFY2(fault.contains(QStringLiteral("sections.bundles.details[1].") + where), qPrintable(fault));
    }

    // A row picture: the name cell, a divider at every package column's left edge, the dot
    // in the packages that carry the channel, the row's divider on its last line.
    void rowPictureFollowsTheDrawingRules()
    {
        BundlesFixture fixture;
        QJsonArray channels = BundlesFixture::channels(1);
        QJsonObject channel = channels[0].toObject();
        channel.insert(QStringLiteral("optionsAvailable"), QStringLiteral("1,3,9"));
        channels[0] = channel;
        QCOMPARE(fixture.read(withOverview(QStringLiteral("channels"), channels)), QString());
        const QImage row = overviewOf(fixture).vChannels.at(0).rowBitmap();
        QCOMPARE(row.size(), QSize(1281, 52));
        QVERIFY(!row.hasAlphaChannel());
        const QRgb ground = qRgb(0xF6, 0xF6, 0xF6);
        const QRgb divider = qRgb(0xE9, 0xE9, 0xE9);
        const QRgb mark = qRgb(0x62, 0x64, 0x67);
        // Columns 348 | 204 | 204 | 204 | 320.
        const int left[] = {348, 552, 756, 960};
        for (int x : left)
            QCOMPARE(row.pixel(x, 10), divider);
        QCOMPARE(row.pixel(347, 10), ground);
        QCOMPARE(row.pixel(349, 10), ground);
        // The dot's centre: 9 px left of the cell's middle, at y 23.
        QCOMPARE(row.pixel(348 + 102 - 9, 23), mark);
        QCOMPARE(row.pixel(552 + 102 - 9, 23), ground);
        QCOMPARE(row.pixel(756 + 102 - 9, 23), mark);
        QCOMPARE(row.pixel(960 + 160 - 9, 23), ground);
        QCOMPARE(row.pixel(348 + 102 - 9 + 10, 23), ground);
        // The row's divider: y 51, from 0 to 1280 - 75.
        QCOMPARE(row.pixel(0, 51), divider);
        QCOMPARE(row.pixel(1204, 51), divider);
        QCOMPARE(row.pixel(1205, 51), ground);
        QCOMPARE(row.pixel(10, 50), ground);
    }

    void channelWithoutTextsGetsAPackageCellFirst()
    {
        BundlesFixture fixture;
        const QJsonArray channels{QJsonObject{{QStringLiteral("optionsAvailable"), QStringLiteral("1")},
                                              {QStringLiteral("filterName"), QStringLiteral("family")}}};
        QCOMPARE(fixture.read(withOverview(QStringLiteral("channels"), channels)), QString());
        const QImage row = overviewOf(fixture).vChannels.at(0).rowBitmap();
        QCOMPARE(row.pixel(0, 10), qRgb(0xE9, 0xE9, 0xE9));
        QCOMPARE(row.pixel(348 + 102 - 9, 23), qRgb(0x62, 0x64, 0x67));
    }

    void trackedListsGiveNullBeyondTheirEnd()
    {
        const TrackNameTable table(QJsonObject{{QStringLiteral("names"), QJsonArray{QStringLiteral("a")}},
                                               {QStringLiteral("plain"), QStringLiteral("b")}});
        QCOMPARE(table.item(u"names", 0), QStringLiteral("a"));
        QVERIFY(table.item(u"names", 1).isNull());
        QVERIFY(table.item(u"names", -1).isNull());
        QVERIFY(table.item(u"plain", 0).isNull());
        QVERIFY(table.item(u"missing", 0).isNull());
    }
};

QTEST_MAIN(TestBundlesData)
#include "tst_bundlesdata.moc"
