#include "tablet/android/config/GlobalModel.h"
#include "tablet/android/shell/DownloadPayload.h"
#include "tablet/android/shell/LoadWithoutDownloadPayload.h"
#include "tablet/android/shell/VersionRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestStartupPayloads : public QObject {
    Q_OBJECT

private slots:
    void downloadFields()
    {
        const DownloadPayload p = DownloadPayload::parse(
            QStringLiteral("4,http://content.example/cirra_4.zip,false,2024-05-01,Spring "
                           "shows,6,3,1.2.0,1.3.0,true,STAGING"));
        QCOMPARE(p.newVersion, 4);
        QCOMPARE(p.assetsLocation, QStringLiteral("http://content.example/cirra_4.zip"));
        QCOMPARE(p.isNewInstall, false);
        QCOMPARE(p.versions.lastUpdatedDate, QStringLiteral("2024-05-01"));
        QCOMPARE(p.versions.updateDescription, QStringLiteral("Spring shows"));
        QCOMPARE(p.latestVersion, 6);
        QCOMPARE(p.currentVersion, 3);
        QCOMPARE(p.versions.apkVersion, QStringLiteral("1.2.0"));
        QCOMPARE(p.versions.latestApkVersion, QStringLiteral("1.3.0"));
        QCOMPARE(p.isApkNew, true);
        QCOMPARE(p.versions.environment, QStringLiteral("STAGING"));
    }

    void downloadNumbersAndFlags_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("newVersion");     // field 0 (and 5): leading digits
        QTest::addColumn<int>("currentVersion"); // field 6: wholly a number
        QTest::addColumn<bool>("flag");          // fields 2 and 9: exactly "true"
        QTest::newRow("number") << QStringLiteral("12") << 12 << 12 << false;
        QTest::newRow("trailing letter") << QStringLiteral("12a") << 12 << 0 << false;
        QTest::newRow("leading letter") << QStringLiteral("a12") << 0 << 0 << false;
        QTest::newRow("fraction") << QStringLiteral("3.7") << 3 << 3 << false;
        QTest::newRow("empty") << QString() << 0 << 0 << false;
        QTest::newRow("blank around") << QStringLiteral(" 5 ") << 0 << 5 << false;
        QTest::newRow("true") << QStringLiteral("true") << 0 << 0 << true;
        QTest::newRow("capitalised") << QStringLiteral("True") << 0 << 0 << false;
        QTest::newRow("padded") << QStringLiteral("true ") << 0 << 0 << false;
        QTest::newRow("one") << QStringLiteral("1") << 1 << 1 << false;
        QTest::newRow("too large") << QStringLiteral("99999999999") << std::numeric_limits<int>::max()
                                   << std::numeric_limits<int>::max() << false;
        QTest::newRow("infinite") << QStringLiteral("inf") << 0 << 0 << false;
    }

    void downloadNumbersAndFlags()
    {
        QFETCH(QString, field);
        QFETCH(int, newVersion);
        QFETCH(int, currentVersion);
        QFETCH(bool, flag);
        const QStringList fields{field,
                                 QStringLiteral("u"),
                                 field,
                                 QStringLiteral("d"),
                                 QStringLiteral("x"),
                                 field,
                                 field,
                                 QStringLiteral("1"),
                                 QStringLiteral("1"),
                                 field,
                                 QStringLiteral("e")};
        const DownloadPayload p = DownloadPayload::parse(fields.join(QLatin1Char(',')));
        QCOMPARE(p.newVersion, newVersion);
        QCOMPARE(p.latestVersion, newVersion);
        QCOMPARE(p.currentVersion, currentVersion);
        QCOMPARE(p.isNewInstall, flag);
        QCOMPARE(p.isApkNew, flag);
    }

    void aShortDownloadPayloadReadsTheRestAsEmpty()
    {
        const DownloadPayload p = DownloadPayload::parse(QStringLiteral("7,http://x/7.zip"));
        QCOMPARE(p.newVersion, 7);
        QCOMPARE(p.latestVersion, 0);
        QCOMPARE(p.isApkNew, false);
        QVERIFY(p.versions.environment.isEmpty());
    }

    void loadWithoutDownloadFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("apkVersion");
        QTest::addColumn<bool>("apkNew");
        QTest::addColumn<QString>("environment");
        QTest::newRow("all six") << QStringLiteral("2024-05-01,Spring,1.2.0,1.3.0,true,LIVE") << true
                                 << QStringLiteral("2024-05-01") << QStringLiteral("1.2.0") << true
                                 << QStringLiteral("LIVE");
        QTest::newRow("not updated") << QStringLiteral("-,-,1.2.0,1.2.0,false,LIVE") << true
                                     << QStringLiteral("-") << QStringLiteral("1.2.0") << false
                                     << QStringLiteral("LIVE");
        QTest::newRow("flag other than true")
            << QStringLiteral("d,s,1,1,yes,e") << true << QStringLiteral("d") << QStringLiteral("1") << false
            << QStringLiteral("e");
        QTest::newRow("short") << QStringLiteral("d,s") << true << QStringLiteral("d") << QString() << false
                               << QString();
        QTest::newRow("no payload") << QString() << false << QString() << QString() << false << QString();
    }

    void loadWithoutDownloadFields()
    {
        QFETCH(QString, text);
        QFETCH(bool, present);
        QFETCH(QString, date);
        QFETCH(QString, apkVersion);
        QFETCH(bool, apkNew);
        QFETCH(QString, environment);
        const auto p = LoadWithoutDownloadPayload::parse(text);
        QCOMPARE(p.has_value(), present);
        if (!p)
            return;
        QCOMPARE(p->versions.lastUpdatedDate, date);
        QCOMPARE(p->versions.apkVersion, apkVersion);
        QCOMPARE(p->isApkNew, apkNew);
        QCOMPARE(p->versions.environment, environment);
        QCOMPARE(p->fields.join(QLatin1Char(',')), text);
    }

    void versionTextsGoToTheGlobalSettings()
    {
        GlobalModel global;
        global.assetVersion = 4;
        LoadWithoutDownloadPayload::parse(QStringLiteral("May 1,Spring,1.2.0,1.3.0,true,LIVE"))
            ->versions.applyTo(global);
        QCOMPARE(global.lastUpdatedDate, QStringLiteral("May 1"));
        QCOMPARE(global.updateDescription, QStringLiteral("Spring"));
        QCOMPARE(global.apkVersion, QStringLiteral("1.2.0"));
        QCOMPARE(global.latestApkVersion, QStringLiteral("1.3.0"));
        QCOMPARE(global.environment, QStringLiteral("LIVE"));
        QCOMPARE(global.assetVersion, 4);
    }

    void theVersionRecordHoldsItsFourMembers()
    {
        GlobalModel global;
        global.apkVersion = QStringLiteral("1.2.0");
        const QJsonObject record =
            QJsonDocument::fromJson(VersionRecord::toJson(5, global).toUtf8()).object();
        QCOMPARE(record, (QJsonObject{{QStringLiteral("version"), 5},
                                      {QStringLiteral("date"), QStringLiteral("-")},
                                      {QStringLiteral("description"), QStringLiteral("-")},
                                      {QStringLiteral("apkVersion"), QStringLiteral("1.2.0")}}));
    }
};

QTEST_MAIN(TestStartupPayloads)
#include "tst_startuppayloads.moc"
