#include "platform/Log.h"
#include "support/TestEnvironment.h"
#include "tracking/TrackModel.h"

#include <QJsonArray>
#include <QtTest>

namespace {
QJsonObject validConfig()
{
    return QJsonObject{
        {QStringLiteral("track_mode"), QStringLiteral("LIVE")},
        {QStringLiteral("account_LIVE"), QStringLiteral("11")},
        {QStringLiteral("account_DEV"), QStringLiteral("22")},
        {QStringLiteral("page_names"),
         QJsonObject{{QStringLiteral("home_screen"), QStringLiteral("Home Screen")}}},
        {QStringLiteral("event_categories"),
         QJsonObject{{QStringLiteral("apk_update"), QStringLiteral("APK Update")},
                     {QStringLiteral("odd"), 5}}},
        {QStringLiteral("event_actions"), QJsonObject{{QStringLiteral("home"), QStringLiteral("Home")}}},
        {QStringLiteral("event_labels"),
         QJsonObject{{QStringLiteral("back"), QStringLiteral("Back")},
                     {QStringLiteral("channels"),
                      QJsonArray{QStringLiteral("CN24"), 7, QStringLiteral("Kids Planet")}}}},
        {QStringLiteral("run_test"), true},
        {QStringLiteral("num_of_test_tags"), 7},
        {QStringLiteral("seconds_btw_send"), 60},
        {QStringLiteral("max_file_size_allowed"), 1048576},
        {QStringLiteral("max_tags_per_burst"), 20},
    };
}
} // namespace

class TestTrackModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    static TrackModel* model() { return TrackModel::getInstance(); }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void readsEveryKey()
    {
        const QJsonObject config = validConfig();
        QCOMPARE(model()->setConfigObj(config), QString());
        QCOMPARE(model()->configObj(), config);
        QCOMPARE(model()->accountMode, QStringLiteral("LIVE"));
        QCOMPARE(model()->liveAccount, QStringLiteral("11"));
        QCOMPARE(model()->devAccount, QStringLiteral("22"));
        QCOMPARE(model()->account, QStringLiteral("11"));
        QCOMPARE(model()->pageNames["home_screen"], QStringLiteral("Home Screen"));
        QCOMPARE(model()->eventCategories["apk_update"], QStringLiteral("APK Update"));
        QCOMPARE(model()->eventActions["home"], QStringLiteral("Home"));
        QCOMPARE(model()->eventLabels["back"], QStringLiteral("Back"));
        QVERIFY(model()->run_test);
        QCOMPARE(model()->numOfTestTags, 7);
        QCOMPARE(model()->send_delay, 60);
        QCOMPARE(model()->max_file_size_allowed, qint64(1048576));
        QCOMPARE(model()->max_tags_per_burst, 20);
    }

    void missingOrNonTextName_isNull()
    {
        QCOMPARE(model()->setConfigObj(validConfig()), QString());
        QVERIFY(model()->pageNames["no_such_page"].isNull());
        QVERIFY(model()->eventCategories["odd"].isNull());
        QVERIFY(!model()->eventLabels["back"].isNull());
    }

    void listValuedKeys_giveTheNthName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << QStringLiteral("channels") << 0 << QStringLiteral("CN24");
        QTest::newRow("last") << QStringLiteral("channels") << 2 << QStringLiteral("Kids Planet");
        QTest::newRow("past the end") << QStringLiteral("channels") << 3 << QString();
        QTest::newRow("negative") << QStringLiteral("channels") << -1 << QString();
        QTest::newRow("a plain name") << QStringLiteral("back") << 0 << QString();
        QTest::newRow("missing") << QStringLiteral("shows") << 0 << QString();
    }

    void listValuedKeys_giveTheNthName()
    {
        QFETCH(QString, key);
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(model()->setConfigObj(validConfig()), QString());
        const QString found = model()->eventLabels.item(key, n);
        QCOMPARE(found, name);
        QCOMPARE(found.isNull(), name.isNull());
        QVERIFY2(model()->eventLabels["channels"].isNull(), "a list is no single name");
    }

    void trackMode_choosesTheAccount_data()
    {
        QTest::addColumn<QJsonValue>("mode");
        QTest::addColumn<QString>("account");
        QTest::newRow("DEV") << QJsonValue(QStringLiteral("DEV")) << QStringLiteral("22");
        QTest::newRow("LIVE") << QJsonValue(QStringLiteral("LIVE")) << QStringLiteral("11");
        QTest::newRow("lower-case dev") << QJsonValue(QStringLiteral("dev")) << QStringLiteral("11");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("11");
    }

    void trackMode_choosesTheAccount()
    {
        QFETCH(QJsonValue, mode);
        QFETCH(QString, account);
        QJsonObject config = validConfig();
        config.remove(QStringLiteral("track_mode"));
        if (!mode.isUndefined())
            config.insert(QStringLiteral("track_mode"), mode);
        QCOMPARE(model()->setConfigObj(config), QString());
        QCOMPARE(model()->account, account);
    }

    void unusableConfiguration_saysWhatIsWrong_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("interval as text")
            << QStringLiteral("seconds_btw_send") << QJsonValue(QStringLiteral("60"));
        QTest::newRow("fractional burst") << QStringLiteral("max_tags_per_burst") << QJsonValue(2.5);
        QTest::newRow("no limit") << QStringLiteral("max_file_size_allowed")
                                  << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("names not an object") << QStringLiteral("page_names") << QJsonValue(QJsonArray());
        QTest::newRow("no live account")
            << QStringLiteral("account_LIVE") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("test mode without a count")
            << QStringLiteral("num_of_test_tags") << QJsonValue(QJsonValue::Undefined);
    }

    // Numbers a kiosk cannot live with are brought to their bounds, with a line naming them.
    void outOfRangeNumbers_areBroughtToTheirBounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("used");
        QTest::newRow("interval 0") << QStringLiteral("seconds_btw_send") << 0.0 << qint64(1);
        QTest::newRow("interval of years") << QStringLiteral("seconds_btw_send") << 1e12 << qint64(86400);
        QTest::newRow("limit of one byte") << QStringLiteral("max_file_size_allowed") << 1.0 << qint64(4096);
        QTest::newRow("negative limit") << QStringLiteral("max_file_size_allowed") << -1.0 << qint64(4096);
        QTest::newRow("limit of a petabyte")
            << QStringLiteral("max_file_size_allowed") << 1e15 << qint64(16 * 1024 * 1024);
        QTest::newRow("burst 0") << QStringLiteral("max_tags_per_burst") << 0.0 << qint64(2);
        QTest::newRow("burst 1") << QStringLiteral("max_tags_per_burst") << 1.0 << qint64(2);
        QTest::newRow("burst past an int") << QStringLiteral("max_tags_per_burst") << 1e10 << qint64(1000);
        QTest::newRow("100000 test tags") << QStringLiteral("num_of_test_tags") << 100000.0 << qint64(1000);
        QTest::newRow("in range") << QStringLiteral("max_tags_per_burst") << 40.0 << qint64(40);
    }

    void outOfRangeNumbers_areBroughtToTheirBounds()
    {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(qint64, used);
        QStringList lines;
        Log::setWriter(
            [&](const QString& tag, const QString& line) { lines << tag + QStringLiteral(": ") + line; });
        const auto restore = qScopeGuard([] { Log::setWriter({}); });
        QJsonObject config = validConfig();
        config.insert(key, value);
        QCOMPARE(model()->setConfigObj(config), QString());
        const QHash<QString, qint64> seen{
            {QStringLiteral("seconds_btw_send"), model()->send_delay},
            {QStringLiteral("max_file_size_allowed"), model()->max_file_size_allowed},
            {QStringLiteral("max_tags_per_burst"), model()->max_tags_per_burst},
            {QStringLiteral("num_of_test_tags"), model()->numOfTestTags}};
        QCOMPARE(seen.value(key), used);
        if (double(used) == value) {
            QVERIFY(lines.isEmpty());
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(QStringLiteral("TrackModel: \"%1\"").arg(key)),
                     qPrintable(lines[0]));
        }
    }

    void unusableConfiguration_saysWhatIsWrong()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject config = validConfig();
        config.remove(key);
        if (!value.isUndefined())
            config.insert(key, value);
        const QString problems = model()->setConfigObj(config);
        QVERIFY2(
            problems.contains(key.startsWith(QLatin1String("account")) ? QStringLiteral("account") : key),
            qPrintable(problems));
    }

    void testCount_isOptionalOutsideTestMode()
    {
        QJsonObject config = validConfig();
        config.remove(QStringLiteral("num_of_test_tags"));
        config[QStringLiteral("run_test")] = false;
        QCOMPARE(model()->setConfigObj(config), QString());
        QCOMPARE(model()->numOfTestTags, 0);
    }
};

QTEST_MAIN(TestTrackModel)
#include "tst_track_model.moc"
