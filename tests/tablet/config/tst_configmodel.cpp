#include "content/AssetPathManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Settings.h"
#include "records/ConfigNode.h"
#include "support/ConfigFixture.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "tablet/android/AppContext.h"
#include "tablet/android/ConfigSections.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/bundles/models/BundlesViewInitPropModel.h"
#include "tablet/android/bundles/models/BundlesViewModel.h"
#include "tablet/android/bundles/models/ChannelOverviewModel.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/TapCtaModel.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/promo/PromoModel.h"

#include "platform/Log.h"
#include <QJsonArray>

#include <QtTest>

#include <cmath>

namespace {
const QString ASSETS = QStringLiteral("file:///kiosk/cirra_assets/");

QJsonValue absent()
{
    return QJsonValue(QJsonValue::Undefined);
}

/// Reads `document` into a new model on the test folder ASSETS; fails the test on a fault.
std::unique_ptr<ConfigModel> read(const QJsonObject& document)
{
    auto model = std::make_unique<ConfigModel>(ASSETS, ConfigSections::all());
    QString fault;
    const bool ok = model->setConfigObj(document, &fault);
    if (!ok)
        qWarning("unexpected fault: %s", qPrintable(fault));
    return ok ? std::move(model) : nullptr;
}

std::unique_ptr<ConfigModel> readWith(const QString& dottedPath, const QJsonValue& value)
{
    return read(ConfigFixture::edited(ConfigFixture::document(), dottedPath, value));
}

const QString CHANNEL_NAME = QStringLiteral("sections.bundles.details.1.channels.0.name");
const QString PROMOTION_DESCRIPTION = QStringLiteral("sections.promo.desc");
const QString BUTTON_DESCRIPTION = QStringLiteral("global.promoButtonDescCopy");
const QString CALL_TO_ACTION = QStringLiteral("global.promoButtonCtaCopy");

const ChannelModel& firstChannel(const ConfigModel& model)
{
    return dynamic_cast<const ChannelOverviewModel&>(*model.getBundlesModel()->vDetails.at(1))
        .vChannels.at(0);
}

/// What the reader made of the text at one of the paths above.
QString readBack(ConfigModel& model, const QString& path)
{
    if (path == CHANNEL_NAME)
        return firstChannel(model).name;
    if (path == PROMOTION_DESCRIPTION)
        return model.getPromoModel()->desc;
    if (path == BUTTON_DESCRIPTION)
        return model.getGlobalModel()->promoButtonDescCopy;
    return model.getGlobalModel()->promoButtonCtaCopy;
}

/// The place a log line names for a dotted path ("a.b.0.c" is "a.b[0].c").
QString placeOf(QString path)
{
    static const QRegularExpression index(QStringLiteral("\\.(\\d+)"));
    return path.replace(index, QStringLiteral("[\\1]"));
}
} // namespace

class TestConfigModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void readsEveryGlobalSetting()
    {
        const auto model = read(ConfigFixture::document());
        QVERIFY(model);
        const GlobalModel& g = *model->getGlobalModel();
        QCOMPARE(g.backBtnLabel, QStringLiteral("Back"));
        QCOMPARE(g.bundlesBtnLabel, QStringLiteral("Bundles & Offers"));
        QCOMPARE(g.newLabel, QStringLiteral("NEW"));
        QCOMPARE(g.homePageVideo, ASSETS + QStringLiteral("videos/home.mp4"));
        QCOMPARE(g.video_1_src, (QStringList{ASSETS + QStringLiteral("videos/tv_1.mp4"),
                                             ASSETS + QStringLiteral("videos/tv_2.mp4")}));
        QCOMPARE(g.video_2_src, QStringList{ASSETS + QStringLiteral("videos/internet_1.mp4")});
        QCOMPARE(g.video_3_src.size(), 3);
        QCOMPARE(g.video_3_src[2], ASSETS + QStringLiteral("videos/mobile_3.mp4"));
        QCOMPARE(g.promoButtonDescCopy, QStringLiteral("Get <b>Cirra</b> today"));
        QCOMPARE(g.promoButtonCtaCopy, QStringLiteral("Learn more"));
        QCOMPARE(g.promoImage, ASSETS + QStringLiteral("images/promo_button.png"));
        QCOMPARE(g.showFPS, true);
        QCOMPARE(g.secondsOfGoBackTimeOutDelay, 90);
        QCOMPARE(g.legal, QStringLiteral("<p>Offer ends soon. Terms apply.</p>"));
        QCOMPARE(g.interactionTriggerDelay, 0.35);
        QCOMPARE(g.secondsToCheckIfVideoStuck, 5);
        QCOMPARE(g.upgradeMessage, QStringLiteral("A new version of the app is available."));
        QCOMPARE(g.upgradeCta, QStringLiteral("Upgrade"));
        QCOMPARE(g.upgradeUrl, QStringLiteral("https://example.com/upgrade"));
        QCOMPARE(g.upgradeNewAppIcon, ASSETS + QStringLiteral("images/new_app_icon.png"));
    }

    void readsThePromotion()
    {
        const auto model = read(ConfigFixture::document());
        const auto promo = model->getPromoModel();
        QCOMPARE(promo->featureImage, ASSETS + QStringLiteral("images/promo_feature.png"));
        QCOMPARE(promo->ctaON, true);
        QCOMPARE(promo->header, QStringLiteral("Spring offer"));
        QCOMPARE(promo->desc, QStringLiteral("Three months free"));
        QCOMPARE(promo->footer, QStringLiteral("Terms apply"));
        QVERIFY(promo->id.isEmpty() && promo->vDetails.empty());
        QCOMPARE(model->getPromoModel(), promo);
    }

    void missingValuesReadByTheirType()
    {
        QJsonObject doc = ConfigFixture::document();
        for (const char* key : {"backBtnLabel", "showFPS", "secondsOfGoBackTimeOutDelay",
                                "interaction_trigger_delay", "homePageVideo"})
            doc = ConfigFixture::edited(doc, QStringLiteral("global.") + QLatin1String(key));
        doc = ConfigFixture::edited(doc, QStringLiteral("sections.promo.ctaON"));
        const auto model = read(doc);
        QVERIFY(model);
        const GlobalModel& g = *model->getGlobalModel();
        QVERIFY(g.backBtnLabel.isNull());
        QCOMPARE(g.showFPS, false);
        // A timing a screen uses takes its range's fallback rather than 0 seconds.
        QCOMPARE(g.secondsOfGoBackTimeOutDelay, 90);
        QCOMPARE(g.interactionTriggerDelay, 0.0);
        QCOMPARE(g.homePageVideo, ASSETS);
        QCOMPARE(model->getPromoModel()->ctaON, false);
    }

    void theStuckVideoCheckIsKeptToAnHour_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("used");
        QTest::newRow("past the frame count's range")
            << 9e7 << ConfigModel::MAX_SECONDS_TO_CHECK_IF_VIDEO_STUCK;
        QTest::newRow("1e308") << 1e308 << ConfigModel::MAX_SECONDS_TO_CHECK_IF_VIDEO_STUCK;
        QTest::newRow("negative") << -5.0 << 0;
        QTest::newRow("in range") << 12.0 << 12;
    }

    void theStuckVideoCheckIsKeptToAnHour()
    {
        QFETCH(double, seconds);
        QFETCH(int, used);
        QStringList lines;
        Log::setWriter(
            [&](const QString& tag, const QString& line) { lines << tag + QStringLiteral(": ") + line; });
        const auto restore = qScopeGuard([] { Log::setWriter({}); });
        const auto model = readWith(QStringLiteral("global.seconds_to_check_if_video_stuck"), seconds);
        QVERIFY(model);
        QCOMPARE(model->getGlobalModel()->secondsToCheckIfVideoStuck, used);
        QCOMPARE(lines.filter(QStringLiteral("seconds_to_check_if_video_stuck")).size(),
                 double(used) == seconds ? 0 : 1);
    }

    void valuesOfAnotherTypeFollowTheRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<int>("asInteger");
        QTest::addColumn<bool>("asBoolean");
        QTest::newRow("fraction") << QStringLiteral("v") << QJsonValue(2.9) << QStringLiteral("2.9") << 2
                                  << true;
        QTest::newRow("negative fraction")
            << QStringLiteral("v") << QJsonValue(-2.9) << QStringLiteral("-2.9") << -2 << true;
        QTest::newRow("whole number as text")
            << QStringLiteral("v") << QJsonValue(25) << QStringLiteral("25") << 25 << true;
        QTest::newRow("zero") << QStringLiteral("v") << QJsonValue(0) << QStringLiteral("0") << 0 << false;
        QTest::newRow("text") << QStringLiteral("v") << QJsonValue(QStringLiteral("yes"))
                              << QStringLiteral("yes") << 0 << false;
        QTest::newRow("text true") << QStringLiteral("v") << QJsonValue(QStringLiteral("true"))
                                   << QStringLiteral("true") << 0 << true;
        QTest::newRow("huge") << QStringLiteral("v") << QJsonValue(1e12) << QStringLiteral("1000000000000")
                              << std::numeric_limits<int>::max() << true;
        QTest::newRow("null") << QStringLiteral("v") << QJsonValue() << QString() << 0 << false;
        QTest::newRow("missing") << QStringLiteral("other") << QJsonValue(1) << QString() << 0 << false;
    }

    void valuesOfAnotherTypeFollowTheRules()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, asText);
        QFETCH(int, asInteger);
        QFETCH(bool, asBoolean);
        const ConfigNode node(QJsonObject{{key, value}}, ASSETS);
        const QString v = QStringLiteral("v");
        QCOMPARE(node.text(v), asText);
        QCOMPARE(node.text(v).isNull(), asText.isNull());
        QCOMPARE(node.integer(v), asInteger);
        QCOMPARE(node.boolean(v), asBoolean);
    }

    // A label shows nothing rather than "1e+308", and the log says which value it was.
    void textsALabelCannotShow_showNothingWithALogLine_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("1e308") << QJsonValue(1e308) << QStringLiteral("") << true;
        QTest::newRow("past plain digits") << QJsonValue(1e15) << QStringLiteral("") << true;
        QTest::newRow("tiny fraction") << QJsonValue(1e-7) << QStringLiteral("") << true;
        QTest::newRow("null") << QJsonValue() << QString() << true;
        QTest::newRow("an object") << QJsonValue(QJsonObject{{QStringLiteral("a"), 1}}) << QStringLiteral("")
                                   << true;
        QTest::newRow("an array") << QJsonValue(QJsonArray{1}) << QStringLiteral("") << true;
        QTest::newRow("a price") << QJsonValue(29.99) << QStringLiteral("29.99") << false;
        QTest::newRow("a count") << QJsonValue(4) << QStringLiteral("4") << false;
        QTest::newRow("text") << QJsonValue(QStringLiteral("Back")) << QStringLiteral("Back") << false;
        QTest::newRow("missing") << absent() << QString() << true;
    }

    void textsALabelCannotShow_showNothingWithALogLine()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        LogRecorder log;
        const auto model = readWith(QStringLiteral("global.backBtnLabel"), value);
        QVERIFY(model);
        QCOMPARE(model->getGlobalModel()->backBtnLabel, shown);
        QCOMPARE(model->getGlobalModel()->backBtnLabel.isNull(), shown.isNull());
        const QStringList lines =
            log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("\"global.backBtnLabel\""));
        QCOMPARE(lines.size(), logged ? 1 : 0);
    }

    // A text longer than any screen shows is cut where it is read, with one line naming its
    // place, so that laying it out costs no more than a text that fits.
    void longTextsAreCutWhereTheyAreRead_data()
    {
        constexpr int limit = int(ConfigNode::MAX_TEXT_LENGTH);
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kept");
        QTest::newRow("a channel name of 4,000,000 characters")
            << CHANNEL_NAME << QString(4'000'000, u'W') << limit;
        QTest::newRow("a promotion description of 8,000,000")
            << PROMOTION_DESCRIPTION << QString(8'000'000, u'W') << limit;
        QTest::newRow("the promotion button's description of 8,000,000")
            << BUTTON_DESCRIPTION << QString(8'000'000, u'W') << limit;
        QTest::newRow("a call to action of 500,000") << CALL_TO_ACTION << QString(500'000, u'W') << limit;
        QTest::newRow("one past the limit") << CALL_TO_ACTION << QString(limit + 1, u'W') << limit;
        QTest::newRow("at the limit") << CALL_TO_ACTION << QString(limit, u'W') << limit;
        // The limit falls between the two halves of the last pair kept: the pair goes.
        QTest::newRow("a pair of surrogates across the limit")
            << CALL_TO_ACTION << QStringLiteral("W") + smile.repeated(limit) << limit - 1;
    }

    void longTextsAreCutWhereTheyAreRead()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(int, kept);
        LogRecorder log;
        const auto model = readWith(path, text);
        QVERIFY(model);
        QCOMPARE(readBack(*model, path), text.left(kept));
        const QStringList lines =
            log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("characters"));
        if (text.size() == kept) {
            QCOMPARE(lines, QStringList());
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1Char('"') + placeOf(path) + QLatin1Char('"')),
                 qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QString::number(text.size())), qPrintable(lines.first()));
        // The channel's row picture is still drawn, from the name as cut.
        QVERIFY(path != CHANNEL_NAME || !firstChannel(*model).rowBitmap().isNull());
    }

    // A number or switch of another kind reads by the document's rules, with one line
    // naming its place; so does a missing number. A number or switch as expected, and a
    // missing switch (false), are read without a word.
    void numbersAndSwitchesOfAnotherKindAreNamed_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("integerLogged");
        QTest::addColumn<bool>("numberLogged");
        QTest::addColumn<bool>("booleanLogged");
        QTest::newRow("a number") << QJsonValue(4) << false << false << true;
        QTest::newRow("digits as text") << QJsonValue(QStringLiteral("4")) << false << false << true;
        QTest::newRow("true as text") << QJsonValue(QStringLiteral("true")) << true << true << false;
        QTest::newRow("words") << QJsonValue(QStringLiteral("many")) << true << true << true;
        QTest::newRow("an object") << QJsonValue(QJsonObject{}) << true << true << true;
        QTest::newRow("an array") << QJsonValue(QJsonArray{}) << true << true << true;
        QTest::newRow("beyond a whole number") << QJsonValue(1e308) << true << false << true;
        QTest::newRow("one") << QJsonValue(1) << false << false << false;
        QTest::newRow("a switch") << QJsonValue(true) << true << true << false;
        QTest::newRow("null") << QJsonValue() << true << true << false;
        QTest::newRow("missing") << absent() << true << true << false;
    }

    void numbersAndSwitchesOfAnotherKindAreNamed()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, integerLogged);
        QFETCH(bool, numberLogged);
        QFETCH(bool, booleanLogged);
        QJsonObject object;
        if (!value.isUndefined())
            object.insert(QStringLiteral("v"), value);
        const ConfigNode node(object, ASSETS, QStringLiteral("global"));
        const QString v = QStringLiteral("v");
        const auto linesFor = [&](const auto& read) {
            LogRecorder log;
            read();
            return log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("\"global.v\"")).size();
        };
        QCOMPARE(linesFor([&] { node.integer(v); }), integerLogged ? 1 : 0);
        QCOMPARE(linesFor([&] { node.number(v); }), numberLogged ? 1 : 0);
        QCOMPARE(linesFor([&] { node.boolean(v); }), booleanLogged ? 1 : 0);
    }

    void aListElementThatIsNoTextIsNamed()
    {
        const ConfigNode node(
            QJsonObject{{QStringLiteral("clips"),
                         QJsonArray{QStringLiteral("a.mp4"), QJsonArray{}, QJsonObject{}, 3, 1e20}}},
            ASSETS, QStringLiteral("global"));
        LogRecorder log;
        QCOMPARE(
            node.texts(QStringLiteral("clips")),
            (QStringList{QStringLiteral("a.mp4"), QString(), QString(), QStringLiteral("3"), QString()}));
        const QStringList lines = log.messages(QStringLiteral("ConfigModel"));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).contains(QStringLiteral("\"global.clips[1]\"")));
        QVERIFY(lines.at(1).contains(QStringLiteral("\"global.clips[2]\"")));
        QVERIFY(lines.at(2).contains(QStringLiteral("\"global.clips[4]\"")));
    }

    // An empty video list leaves its home panel black: the log names the list, as it names
    // any value a screen cannot use.
    void anEmptyVideoListIsNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("the TV panel") << QStringLiteral("video_1_src");
        QTest::newRow("the internet panel") << QStringLiteral("video_2_src");
        QTest::newRow("the mobile-app panel") << QStringLiteral("video_3_src");
    }

    void anEmptyVideoListIsNamed()
    {
        QFETCH(QString, key);
        LogRecorder log;
        const auto model = readWith(QStringLiteral("global.") + key, QJsonArray());
        QVERIFY(model);
        const GlobalModel& g = *model->getGlobalModel();
        const QHash<QString, QStringList> lists{{QStringLiteral("video_1_src"), g.video_1_src},
                                                {QStringLiteral("video_2_src"), g.video_2_src},
                                                {QStringLiteral("video_3_src"), g.video_3_src}};
        QVERIFY(lists.value(key).isEmpty());
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("\"global.video_")),
                 QStringList{QStringLiteral("\"global.%1\" is an empty list; names no file").arg(key)});
    }

    // A timing outside what a kiosk can live with is brought to its bound, and one that is
    // not a number takes a sound value; either way with a line naming it.
    void globalTimingsAreKeptInTheirRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("used");
        QTest::addColumn<bool>("logged");
        const QString back = QStringLiteral("interaction_trigger_delay");
        const QString idle = QStringLiteral("secondsOfGoBackTimeOutDelay");
        QTest::newRow("back wait 1e308") << back << QJsonValue(1e308) << 10.0 << true;
        QTest::newRow("back wait negative") << back << QJsonValue(-1) << 0.0 << true;
        QTest::newRow("back wait not a number") << back << QJsonValue(QStringLiteral("soon")) << 0.0 << true;
        QTest::newRow("back wait in range") << back << QJsonValue(0.25) << 0.25 << false;
        QTest::newRow("back wait a switch") << back << QJsonValue(true) << 1.0 << true;
        QTest::newRow("time-out 1e308") << idle << QJsonValue(1e308) << 86400.0 << true;
        QTest::newRow("time-out of a second") << idle << QJsonValue(1) << 5.0 << true;
        QTest::newRow("time-out not a number") << idle << QJsonValue(QStringLiteral("x")) << 90.0 << true;
        QTest::newRow("time-out in range") << idle << QJsonValue(120) << 120.0 << false;
        QTest::newRow("time-out missing") << idle << absent() << 90.0 << true;
    }

    void globalTimingsAreKeptInTheirRange()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(double, used);
        QFETCH(bool, logged);
        LogRecorder log;
        const auto model = readWith(QStringLiteral("global.") + key, value);
        QVERIFY(model);
        const GlobalModel& g = *model->getGlobalModel();
        QCOMPARE(key == QLatin1String("interaction_trigger_delay") ? g.interactionTriggerDelay
                                                                   : double(g.secondsOfGoBackTimeOutDelay),
                 used);
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(key).size(), logged ? 1 : 0);
    }

    void tapHintsStayOnTheScreen()
    {
        LogRecorder log;
        const ConfigNode node(QJsonObject{{QStringLiteral("tapCtaCopy"), QStringLiteral("Tap")},
                                          {QStringLiteral("tapCtaX"), 1e308},
                                          {QStringLiteral("tapCtaY"), -40},
                                          {QStringLiteral("showTapCtaDelay"), 1e9}},
                              ASSETS, QStringLiteral("hint"));
        const auto hint = TapCtaModel::read(node);
        QVERIFY(hint);
        QCOMPARE(hint->xpos, 1280.0);
        QCOMPARE(hint->ypos, 0.0);
        QCOMPARE(hint->showTapCtaDelay, 60.0);
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("\"hint.")).size(), 3);
    }

    void upgradeTextsReadMissingOrEmptyAsEmpty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        for (const char* key : {"upgradeMessage", "upgradeCta", "upgradeUrl", "upgradeNewAppIcon"}) {
            QTest::addRow("%s absent", key) << QString::fromLatin1(key) << absent() << QString();
            QTest::addRow("%s empty", key)
                << QString::fromLatin1(key) << QJsonValue(QStringLiteral("")) << QString();
        }
        QTest::newRow("upgradeCta set")
            << QStringLiteral("upgradeCta") << QJsonValue(QStringLiteral("Go")) << QStringLiteral("Go");
        QTest::newRow("upgradeNewAppIcon set")
            << QStringLiteral("upgradeNewAppIcon") << QJsonValue(QStringLiteral("icon.png"))
            << ASSETS + QStringLiteral("icon.png");
    }

    void upgradeTextsReadMissingOrEmptyAsEmpty()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        const auto model = readWith(QStringLiteral("global.") + key, value);
        QVERIFY(model);
        const GlobalModel& g = *model->getGlobalModel();
        const QHash<QString, QString> fields{{QStringLiteral("upgradeMessage"), g.upgradeMessage},
                                             {QStringLiteral("upgradeCta"), g.upgradeCta},
                                             {QStringLiteral("upgradeUrl"), g.upgradeUrl},
                                             {QStringLiteral("upgradeNewAppIcon"), g.upgradeNewAppIcon}};
        const QString field = fields.value(key);
        QCOMPARE(field, expected.isNull() ? QStringLiteral("") : expected);
        QVERIFY(!field.isNull());
    }

    void pathsAreJoinedWithoutSeparatorOrNormalisation_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("path");
        QTest::newRow("subfolder") << QStringLiteral("videos/home.mp4")
                                   << ASSETS + QStringLiteral("videos/home.mp4");
        QTest::newRow("leading slash") << QStringLiteral("/videos/home.mp4")
                                       << QStringLiteral("file:///kiosk/cirra_assets//videos/home.mp4");
        QTest::newRow("dots stay") << QStringLiteral("./a/../home.mp4")
                                   << ASSETS + QStringLiteral("./a/../home.mp4");
    }

    void pathsAreJoinedWithoutSeparatorOrNormalisation()
    {
        QFETCH(QString, value);
        QFETCH(QString, path);
        QCOMPARE(readWith(QStringLiteral("global.homePageVideo"), value)->getGlobalModel()->homePageVideo,
                 path);
        QCOMPARE(
            readWith(QStringLiteral("global.video_2_src"), QJsonArray{value})->getGlobalModel()->video_2_src,
            QStringList{path});
    }

    void aMissingRequiredObjectOrArrayStopsTheReading_data()
    {
        QTest::addColumn<QString>("dottedPath");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fault");
        QTest::newRow("global") << QStringLiteral("global") << absent()
                                << QStringLiteral("the required object \"global\" is missing");
        QTest::newRow("global of another type") << QStringLiteral("global") << QJsonValue(QStringLiteral("x"))
                                                << QStringLiteral("\"global\" is not an object");
        QTest::newRow("a video array")
            << QStringLiteral("global.video_1_src") << absent()
            << QStringLiteral("the required array \"global.video_1_src\" is missing");
        QTest::newRow("a video array of another type")
            << QStringLiteral("global.video_3_src") << QJsonValue(3)
            << QStringLiteral("\"global.video_3_src\" is not an array");
        QTest::newRow("sections") << QStringLiteral("sections") << absent()
                                  << QStringLiteral("the required object \"sections\" is missing");
        QTest::newRow("promo") << QStringLiteral("sections.promo") << absent()
                               << QStringLiteral("the required object \"sections.promo\" is missing");
        QTest::newRow("tv") << QStringLiteral("sections.tv") << absent()
                            << QStringLiteral("the required object \"sections.tv\" is missing");
        QTest::newRow("tv details") << QStringLiteral("sections.tv.details") << absent()
                                    << QStringLiteral(
                                           "the required array \"sections.tv.details\" is missing");
        QTest::newRow("a detail of another type")
            << QStringLiteral("sections.cirra_mobile_app.details.0") << QJsonValue(1)
            << QStringLiteral("\"sections.cirra_mobile_app.details[0]\" is not an object");
        QTest::newRow("bullets")
            << QStringLiteral("sections.internet.details.1.bullets") << absent()
            << QStringLiteral("the required array \"sections.internet.details[1].bullets\" is missing");
        QTest::newRow("the uploads comparison speeds")
            << QStringLiteral("sections.internet.details.0.interactionData.custom_speed") << absent()
            << QStringLiteral("the required object "
                              "\"sections.internet.details[0].interactionData.custom_speed\" is missing");
        QTest::newRow("the uploads speeds")
            << QStringLiteral("sections.internet.details.0.interactionData.speeds") << absent()
            << QStringLiteral(
                   "the required array \"sections.internet.details[0].interactionData.speeds\" is missing");
        QTest::newRow("the gateway's stronger signal")
            << QStringLiteral("sections.internet.details.1.interactionData.strongerWifi") << absent()
            << QStringLiteral("the required object "
                              "\"sections.internet.details[1].interactionData.strongerWifi\" is missing");
        QTest::newRow("the gateway's guest Wi-Fi")
            << QStringLiteral("sections.internet.details.1.interactionData.guestWifi") << absent()
            << QStringLiteral("the required object "
                              "\"sections.internet.details[1].interactionData.guestWifi\" is missing");
        QTest::newRow("the speed scale")
            << QStringLiteral("sections.internet.details.2.interactionData.recommended_speed") << absent()
            << QStringLiteral(
                   "the required array \"sections.internet.details[2].interactionData.recommended_speed\" is "
                   "missing");
        QTest::newRow("one device kind's media")
            << QStringLiteral("sections.internet.details.2.interactionData.videos.laptop") << absent()
            << QStringLiteral("the required array "
                              "\"sections.internet.details[2].interactionData.videos.laptop\" is missing");
        QTest::newRow("address checker")
            << QStringLiteral("sections.addressChecker") << absent()
            << QStringLiteral("the required object \"sections.addressChecker\" is missing");
    }

    void aMissingRequiredObjectOrArrayStopsTheReading()
    {
        QFETCH(QString, dottedPath);
        QFETCH(QJsonValue, value);
        QFETCH(QString, fault);
        KeyValueStore(ConfigModel::STORE_NAME)
            .setValue(QStringLiteral("storeId"), QStringLiteral("Store 12"));
        ConfigModel model(ASSETS, ConfigSections::all());
        QString reported;
        QVERIFY(!model.setConfigObj(ConfigFixture::edited(ConfigFixture::document(), dottedPath, value),
                                    &reported));
        QCOMPARE(reported, fault);
        // Reading stopped at the fault: what comes after it in the reading order is not read.
        QCOMPARE(model.storeId(), ConfigModel::DEFAULT_STOREID);
        QVERIFY(model.getInternetModel()->title.isEmpty());
    }

    void keysThatNoScreenUsesMayBeAbsent()
    {
        QJsonObject doc = ConfigFixture::document();
        for (const char* key :
             {"video_1_hit_points", "filters", "flash_video", "hide_mouse", "webserviceURL"})
            doc = ConfigFixture::edited(doc, QStringLiteral("global.") + QLatin1String(key));
        QVERIFY(read(doc));
    }

    void theStoreIdComesFromTheLocalStore()
    {
        auto model = read(ConfigFixture::document());
        QCOMPARE(model->storeId(), QStringLiteral("StoreId"));
        QCOMPARE(ConfigModel::DEFAULT_STOREID, QStringLiteral("StoreId"));
        KeyValueStore(QStringLiteral("com.tavro.belmora.cirra.tablet"))
            .setValue(QStringLiteral("storeId"), QStringLiteral("Store 0042"));
        model = read(ConfigFixture::document());
        QCOMPARE(model->storeId(), QStringLiteral("Store 0042"));
    }

    void theDeviceIdStartsAsTheDevelopmentMachine()
    {
        ConfigModel model(ASSETS, ConfigSections::all());
        QCOMPARE(model.deviceId(), QStringLiteral("development machine"));
        model.setDeviceId(QStringLiteral("abc"));
        QCOMPARE(model.deviceId(), QStringLiteral("abc"));
    }

    // The records exist before a document is read (no getter answers null): every feature's
    // section gives its records their empty state when the model is made.
    void everyRecordExistsBeforeTheDocumentIsRead()
    {
        const ConfigModel model(ASSETS, ConfigSections::all());
        QVERIFY(model.getPromoModel());
        QVERIFY(model.getTvModel());
        QVERIFY(model.getCirraMobileAppModel());
        QVERIFY(model.getAddressCheckerModel());
        QVERIFY(model.getAddressCheckerCopy());
        QVERIFY(model.getInternetModel());
        QVERIFY(model.getBundlesModel());
        QVERIFY(model.getTvModel()->vDetails.empty());
        QVERIFY(model.getBundlesModel()->vDetails.empty());
    }

    void versionFieldsSurviveTheReading()
    {
        ConfigModel model(ASSETS, ConfigSections::all());
        GlobalModel* g = model.getGlobalModel();
        QCOMPARE(g->assetVersion, -1);
        QCOMPARE(g->lastUpdatedDate, QStringLiteral("-"));
        QCOMPARE(g->updateDescription, QStringLiteral("-"));
        QCOMPARE(g->environment, QStringLiteral("-"));
        g->apkVersion = QStringLiteral("2.1");
        g->assetVersion = 9;
        QVERIFY(model.setConfigObj(ConfigFixture::document()));
        QCOMPARE(model.getGlobalModel(), g);
        QCOMPARE(g->apkVersion, QStringLiteral("2.1"));
        QCOMPARE(g->assetVersion, 9);
        QCOMPARE(model.configObj(), ConfigFixture::document());
    }

    void readsTheTvAndMobileAppSections()
    {
        const auto model = read(ConfigFixture::document());
        const auto tv = model->getTvModel();
        QCOMPARE(tv->id, QStringLiteral("tv"));
        QCOMPARE(tv->title, QStringLiteral("TV"));
        QCOMPARE(tv->vDetails.size(), size_t(1));
        const ViewDetailsModel& d = *tv->vDetails[0];
        QCOMPARE(d.id, QStringLiteral("tv"));
        QCOMPARE(d.detailsTitle, QStringLiteral("Cirra TV"));
        QCOMPARE(d.detailsLogo, ASSETS + QStringLiteral("images/tv_logo.png"));
        QCOMPARE(d.header, QStringLiteral("TV the way you want it"));
        QCOMPARE(d.desc, QStringLiteral("Record, keep and watch anywhere."));
        QCOMPARE(d.legal, QStringLiteral("TV legal line"));
        QVERIFY(d.featureVideo.isNull());
        QCOMPARE(d.bulletList.size(), size_t(2));
        QCOMPARE(d.bulletList[1].id, QStringLiteral("keep_entire_series"));
        QCOMPARE(d.bulletList[1].title, QStringLiteral("Keep entire series"));
        QCOMPARE(d.bulletList[1].subhead, QStringLiteral("Never miss one"));

        const auto app = model->getCirraMobileAppModel();
        QCOMPARE(app->title, QStringLiteral("Mobile App"));
        QCOMPARE(app->vDetails[0]->featureVideo, ASSETS + QStringLiteral("videos/app_feature.mp4"));
        QCOMPARE(app->vDetails[0]->bulletList[0].id, QStringLiteral("live_streaming"));
        QCOMPARE(model->getTvModel(), tv);
    }

    void aTvDetailWithoutLogoStillGetsAPath()
    {
        const auto model = readWith(QStringLiteral("sections.tv.details.0.detailsLogo"), absent());
        QCOMPARE(model->getTvModel()->vDetails[0]->detailsLogo, ASSETS);
    }

    void readsTheInternetAndAddressCheckerSections()
    {
        const auto model = read(ConfigFixture::document());
        const auto internet = model->getInternetModel();
        QCOMPARE(internet->id, QStringLiteral("internet"));
        QCOMPARE(internet->title, QStringLiteral("Internet"));
        QCOMPARE(internet->vDetails.size(), size_t(3));
        const ViewDetailsModel& uploads = *internet->vDetails[0];
        QCOMPARE(uploads.detailsLogo, ASSETS + QStringLiteral("images/uploads_logo.png"));
        QVERIFY(uploads.cirraKelvraLogo.isNull());
        QCOMPARE(uploads.featureVideo, ASSETS + QStringLiteral("videos/uploads.mp4"));
        QCOMPARE(uploads.legal, QStringLiteral("Internet legal line"));
        QCOMPARE(uploads.bulletList[0].title, QStringLiteral("Upload speeds"));
        QVERIFY2(uploads.bulletList[0].id.isNull(), "only the gateway detail's bullets carry ids");
        const ViewDetailsModel& wifi = *internet->vDetails[1];
        QVERIFY(wifi.detailsLogo.isNull());
        QCOMPARE(wifi.cirraKelvraLogo, ASSETS + QStringLiteral("images/kelvra_logo.png"));
        QVERIFY(wifi.legal.isNull());
        QCOMPARE(wifi.bulletList[1].id, QStringLiteral("parental_control"));

        const auto checker = model->getAddressCheckerModel();
        QCOMPARE(checker->id, QStringLiteral("can_i_get_cirra"));
        QVERIFY(checker->vDetails.empty());
    }

    void readsTheAddressCheckTexts()
    {
        const auto model = read(ConfigFixture::document());
        QCOMPARE(model->getGlobalModel()->webserviceURL, QStringLiteral("https://example.com/availability"));
        const AddressCheckerCopy& copy = *model->getAddressCheckerCopy();
        QCOMPARE(copy.addressForm.streetDefault, QStringLiteral("Street address"));
        QCOMPARE(copy.addressForm.unitTypes,
                 (QStringList{QStringLiteral("None"), QStringLiteral("Apartment"), QStringLiteral("Suite")}));
        QCOMPARE(copy.addressForm.clearForm, QStringLiteral("Clear form"));
        QCOMPARE(copy.multipleMatch.reenterAddress, QStringLiteral("Re-enter"));
        QCOMPARE(copy.congratulations.brandImage, ASSETS + QStringLiteral("images/address_congrats.png"));
        QCOMPARE(copy.notAvailable.subtitle, QStringLiteral("Sorry"));
        QVERIFY(copy.notAvailable.disclaimer.isNull());
        QCOMPARE(copy.networkError, QStringLiteral("We lost the connection."));
        QCOMPARE(copy.tryAgain, QStringLiteral("Try again"));
    }

    void aSectionWithoutTheAddressCheckTextsStillReads()
    {
        QJsonObject section = ConfigFixture::document()
                                  .value(QStringLiteral("sections"))
                                  .toObject()
                                  .value(QStringLiteral("addressChecker"))
                                  .toObject();
        for (const char* key :
             {"addressForm", "multipleMatch", "congratulations", "notavailable", "network_error"})
            section.remove(QLatin1String(key));
        const auto model = readWith(QStringLiteral("sections.addressChecker"), section);
        QVERIFY(model);
        QVERIFY(model->getAddressCheckerCopy()->addressForm.unitTypes.isEmpty());
        QVERIFY(model->getAddressCheckerCopy()->networkError.isNull());
    }

    void gatewayBulletsCarryIdsOnlyWithInteractionData()
    {
        const auto model = readWith(QStringLiteral("sections.internet.details.1.interactionData"), absent());
        const ViewDetailsModel& wifi = *model->getInternetModel()->vDetails[1];
        QCOMPARE(wifi.bulletList[0].title, QStringLiteral("Stronger Wi-Fi"));
        QVERIFY(wifi.bulletList[0].id.isNull());
    }

    void readsTheFasterUploadsSettings()
    {
        const auto model = read(ConfigFixture::document());
        const auto match = model->getInternetModel()->vDetails[0]->internetSpeedMatchModel;
        QVERIFY(match);
        QCOMPARE(match->speeds.size(), size_t(2));
        QCOMPARE(match->speeds[1].toggleName, QStringLiteral("Kelvra 500"));
        QCOMPARE(match->speeds[1].titleName, QStringLiteral("500 Mbps"));
        QCOMPARE(match->speeds[1].videoRightSrc, ASSETS + QStringLiteral("videos/right_500.mp4"));
        const CustomSpeedModel& custom = *match->customSpeed;
        QCOMPARE(custom.vSpeeds.size(), size_t(2));
        QCOMPARE(custom.vSpeeds[0].speed, QStringLiteral("10"));
        QCOMPARE(custom.vSpeeds[1].speed, QStringLiteral("25")); // a number in the document
        QCOMPARE(custom.vSpeeds[1].video, ASSETS + QStringLiteral("videos/cable_25.mp4"));
        QCOMPARE(custom.unit, QStringLiteral("Mbps"));
        QCOMPARE(custom.ctaHeader, QStringLiteral("Have cable?"));
        QCOMPARE(custom.ctaLabel, QStringLiteral("Compare your speed"));
        QCOMPARE(custom.popupHeader, QStringLiteral("Choose your speed"));
        QCOMPARE(custom.compareIt, QStringLiteral("Compare it"));
        QCOMPARE(match->tapCtaModel->copy, QStringLiteral("Tap a speed"));
        QCOMPARE(match->tapCtaModel->ypos, 560.5);
        QCOMPARE(match->tapCtaModel->showTapCtaDelay, 2.5);
    }

    void readsTheMultipleDevicesSettings()
    {
        const auto model = read(ConfigFixture::document());
        const ViewDetailsModel& detail = *model->getInternetModel()->vDetails[2];
        QVERIFY(!detail.internetSpeedMatchModel && !detail.internetStrongerWifiModel);
        const auto devices = detail.internetMultipleDevicesModel;
        QVERIFY(devices);
        QCOMPARE(devices->maxNumOfDevices, 20);
        QCOMPARE(devices->defaultNumOfDevices, 5); // the fraction dropped
        QCOMPARE(devices->vRecommendedSpeeds.size(), size_t(3));
        QCOMPARE(devices->vRecommendedSpeeds[0].numOfDevices, 0); // no "num_devices"
        QCOMPARE(devices->vRecommendedSpeeds[1].speed, QStringLiteral("100 Mbps"));
        QCOMPARE(devices->vRecommendedSpeeds[1].numOfDevices, 3);
        QCOMPARE(devices->vRecommendedSpeeds[2].xpos, 310.0);
        QCOMPARE(devices->maxDevicesCopy, QStringLiteral("For 20 devices we recommend"));
        QCOMPARE(devices->maxDevicesSpeed, QStringLiteral("1 Gig"));
        QCOMPARE(devices->maxDevicesResetCopy, QStringLiteral("Start over"));
        QCOMPARE(devices->promptCopy, QStringLiteral("devices online"));
        QCOMPARE(devices->vTvVideos, (QStringList{ASSETS + QStringLiteral("videos/tv_a.mp4"),
                                                  ASSETS + QStringLiteral("videos/tv_b.flv")}));
        QCOMPARE(devices->vLaptopVideos, QStringList{ASSETS + QStringLiteral("images/laptop.png")});
        QVERIFY(devices->vTabletVideos.isEmpty());
        QCOMPARE(devices->vPhoneVideos, QStringList{ASSETS + QStringLiteral("sub/phone.mp4")});
        QCOMPARE(devices->tapCtaModel->copy, QStringLiteral("Tap +"));
    }

    void readsTheGatewaySettings()
    {
        LogRecorder log;
        const auto model = read(ConfigFixture::document());
        // The delay is where it belongs: nothing says it is missing inside "strongerWifi".
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("showTapCtaDelay")),
                 QStringList());
        const ViewDetailsModel& wifi = *model->getInternetModel()->vDetails[1];
        const auto stronger = wifi.internetStrongerWifiModel;
        QVERIFY(stronger);
        QCOMPARE(stronger->id, QStringLiteral("faster_wifi"));
        QCOMPARE(stronger->defaultVideo, ASSETS + QStringLiteral("videos/coverage.mp4"));
        QCOMPARE(stronger->defaultImage, ASSETS + QStringLiteral("images/gateway.png"));
        QCOMPARE(stronger->tapCtaModel->copy, QStringLiteral("Tap a feature"));
        QCOMPARE(stronger->tapCtaModel->xpos, 96.0);
        QCOMPARE(stronger->tapCtaModel->showTapCtaDelay, 2.0); // from the level above
        QCOMPARE(wifi.internetParentalControlModel->id, QStringLiteral("parental_control"));
        QCOMPARE(wifi.internetParentalControlModel->image, ASSETS + QStringLiteral("images/parental.png"));
        QCOMPARE(wifi.internetGuestWifiModel->id, QStringLiteral("guest_wifi"));
        QCOMPARE(wifi.internetGuestWifiModel->image, ASSETS + QStringLiteral("images/guest.png"));
        QCOMPARE(wifi.bulletList[0].id, QStringLiteral("faster_wifi"));
        QCOMPARE(wifi.bulletList[0].title, QStringLiteral("Stronger Wi-Fi"));
    }

    void theGatewayHintTakesItsDelayOnlyFromTheLevelAbove()
    {
        QJsonObject doc = ConfigFixture::edited(
            ConfigFixture::document(),
            QStringLiteral("sections.internet.details.1.interactionData.showTapCtaDelay"));
        doc = ConfigFixture::edited(
            doc, QStringLiteral("sections.internet.details.1.interactionData.strongerWifi.showTapCtaDelay"),
            4);
        LogRecorder log;
        const auto hint = read(doc)->getInternetModel()->vDetails[1]->internetStrongerWifiModel->tapCtaModel;
        QVERIFY(hint);
        QCOMPARE(hint->showTapCtaDelay, 0.0);
        QCOMPARE(
            log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("showTapCtaDelay")),
            QStringList{QStringLiteral(
                "\"sections.internet.details[1].interactionData.showTapCtaDelay\" is missing; using 0")});
    }

    void knownInternetDetailsWithoutInteractionDataGetNoRecord_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("faster uploads") << 0;
        QTest::newRow("powerful Wi-Fi") << 1;
        QTest::newRow("multiple devices") << 2;
    }

    void knownInternetDetailsWithoutInteractionDataGetNoRecord()
    {
        QFETCH(int, index);
        const auto model =
            readWith(QStringLiteral("sections.internet.details.%1.interactionData").arg(index), absent());
        const ViewDetailsModel& d = *model->getInternetModel()->vDetails[size_t(index)];
        QVERIFY(!d.internetSpeedMatchModel && !d.internetMultipleDevicesModel &&
                !d.internetStrongerWifiModel && !d.internetParentalControlModel && !d.internetGuestWifiModel);
    }

    void interactionDataOfAnUnknownDetailIsNotRead()
    {
        // The multiple-devices settings under another id: nothing of them is read, and
        // nothing required in them is asked for.
        QJsonObject doc =
            ConfigFixture::edited(ConfigFixture::document(), QStringLiteral("sections.internet.details.2.id"),
                                  QStringLiteral("internet_other"));
        doc =
            ConfigFixture::edited(doc, QStringLiteral("sections.internet.details.2.interactionData.videos"));
        const auto model = read(doc);
        QVERIFY(model);
        QVERIFY(!model->getInternetModel()->vDetails[2]->internetMultipleDevicesModel);
    }

    void anInternetDetailWithoutFeatureVideoNamesNoVideo()
    {
        // No band is made for it then, instead of one that fails to open the content folder.
        LogRecorder log;
        const auto model = readWith(QStringLiteral("sections.internet.details.0.featureVideo"), absent());
        QVERIFY(model->getInternetModel()->vDetails[0]->featureVideo.isEmpty());
        QCOMPARE(log.messages(QStringLiteral("ConfigModel")).filter(QStringLiteral("featureVideo")),
                 QStringList());
    }

    void tapHintsAreMadeOnlyWithTheirCopy()
    {
        const ConfigNode none(QJsonObject{{QStringLiteral("tapCtaX"), 10}}, ASSETS);
        QVERIFY(!TapCtaModel::read(none));
        const ConfigNode some(QJsonObject{{QStringLiteral("tapCtaCopy"), QStringLiteral("Tap")},
                                          {QStringLiteral("tapCtaX"), 640.5},
                                          {QStringLiteral("showTapCtaDelay"), 2}},
                              ASSETS);
        const auto hint = TapCtaModel::read(some);
        QVERIFY(hint);
        QCOMPARE(hint->copy, QStringLiteral("Tap"));
        QCOMPARE(hint->xpos, 640.5);
        QCOMPARE(hint->ypos, 0.0);
        QCOMPARE(hint->showTapCtaDelay, 2.0);
    }

    void bundlesViewStartsOpaqueUnlessTold() { QCOMPARE(BundlesViewInitPropModel().initAlpha, 1.0); }

    void theContentFolderIsAFileUrlEndingInASlash_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << QStringLiteral("/srv/kiosk")
                               << QStringLiteral("file:///srv/kiosk/cirra_assets/");
        QTest::newRow("trailing slash")
            << QStringLiteral("/srv/kiosk/") << QStringLiteral("file:///srv/kiosk/cirra_assets/");
        QTest::newRow("space and hash") << QStringLiteral("/srv/my kiosk#1")
                                        << QStringLiteral("file:///srv/my%20kiosk%231/cirra_assets/");
        QTest::newRow("filesystem root") << QStringLiteral("/") << QStringLiteral("file:///cirra_assets/");
    }

    void theContentFolderIsAFileUrlEndingInASlash()
    {
        QFETCH(QString, root);
        QFETCH(QString, url);
        Settings::instance().set(QStringLiteral("storage-root"), root);
        QCOMPARE(AssetPathManager::getAssetsPath(), url);
        QCOMPARE(AssetPathManager::toLocalFile(url + QStringLiteral("document.json")),
                 QDir(root).absoluteFilePath(QStringLiteral("cirra_assets/document.json")));
        // The app's configuration takes it when its context is made.
        QCOMPARE(AppContext().config()->assetsPath(), url);
    }
};

QTEST_MAIN(TestConfigModel)
#include "tst_configmodel.moc"
