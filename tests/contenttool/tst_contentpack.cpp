// cirra-content pack: the archive and manifest it writes, what it refuses, and that the
// app's --update-only installs a packed package from a fresh folder's manifest served
// over loopback.

#include "content/ContentManifest.h"
#include "contenttool/ContentPack.h"
#include "platform/Storage.h"
#include "support/ContentServer.h"
#include "support/SamplePackage.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
ContentPack::Request requestFor(const QString& folder, int version, const QString& out)
{
    return {folder, version, QStringLiteral("Version %1 for the stores").arg(version), QDate(2027, 1, 2),
            out,    {}};
}

std::optional<ContentManifest> manifestIn(const QString& dir, QString* error)
{
    const QString file = QDir(dir).filePath(QStringLiteral("manifest.json"));
    return ContentManifest::parse(SamplePackage::fileBytes(file), QUrl::fromLocalFile(file), error);
}
} // namespace

class TestContentPack : public QObject {
    Q_OBJECT
private slots:
    void packsIntoAFreshFolderAndKeepsOlderVersions()
    {
        TestEnvironment env;
        SamplePackage package;
        QTemporaryDir out;
        Findings findings;
        QString error;
        QVERIFY2(ContentPack::run(requestFor(package.folder(), 1, out.path()), &findings, &error),
                 qPrintable(error));
        QVERIFY(findings.isEmpty());
        package.changeDocument([](QJsonObject& doc) {
            QJsonObject global = doc.value(QLatin1String("global")).toObject();
            global.insert(QStringLiteral("backBtnLabel"), QStringLiteral("Go back"));
            doc.insert(QStringLiteral("global"), global);
        });
        QVERIFY2(ContentPack::run(requestFor(package.folder(), 2, out.path()), &findings, &error),
                 qPrintable(error));
        // Packing a version again replaces its entry.
        QVERIFY2(ContentPack::run(requestFor(package.folder(), 1, out.path()), &findings, &error),
                 qPrintable(error));

        const std::optional<ContentManifest> manifest = manifestIn(out.path(), &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(manifest->versions.size(), size_t(2));
        QCOMPARE(manifest->environment, QStringLiteral("production"));
        for (const ContentManifest::Version& v : manifest->versions) {
            const QByteArray archive = SamplePackage::fileBytes(v.archive.toLocalFile());
            QCOMPARE(v.archive.fileName(), ContentPack::archiveName(v.version));
            QCOMPARE(v.size, std::optional<qint64>(archive.size()));
            QCOMPARE(v.sha256, QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());
            QCOMPARE(v.date, QStringLiteral("2027-01-02"));
            QVERIFY(ZipBuilder::names(archive).contains(QStringLiteral("cirra_assets/document.json")));
        }
    }

    void refusesAPackageWithErrors()
    {
        TestEnvironment env;
        SamplePackage package;
        QFile::remove(package.folder(package.globalValue("homePageVideo")));
        QTemporaryDir out;
        Findings findings;
        QString error;
        QVERIFY(!ContentPack::run(requestFor(package.folder(), 1, out.path()), &findings, &error));
        QCOMPARE(exitStatusOf(findings), 2);
        QVERIFY(QDir(out.path()).isEmpty());
    }

    void refusesABadRequest_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QDate>("date");
        QTest::newRow("version 0") << 0 << "Launch" << QDate(2027, 1, 2);
        QTest::newRow("no description") << 1 << " " << QDate(2027, 1, 2);
        QTest::newRow("description too long") << 1 << QString(1025, QLatin1Char('x')) << QDate(2027, 1, 2);
        QTest::newRow("no date") << 1 << "Launch" << QDate();
    }
    void refusesABadRequest()
    {
        QFETCH(int, version);
        QFETCH(QString, description);
        QFETCH(QDate, date);
        TestEnvironment env;
        QTemporaryDir out;
        Findings findings;
        QString error;
        QVERIFY(!ContentPack::run({SamplePackage::sampleFolder(), version, description, date, out.path(), {}},
                                  &findings, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir(out.path()).isEmpty());
    }

    void theAppInstallsAPackedPackage()
    {
        TestEnvironment env;
        SamplePackage package;
        QTemporaryDir out;
        Findings findings;
        QString error;
        QVERIFY2(ContentPack::run(requestFor(package.folder(), 1, out.path()), &findings, &error),
                 qPrintable(error));
        ContentServer server;
        for (const QString& name : QDir(out.path()).entryList(QDir::Files))
            server.put(name, SamplePackage::fileBytes(QDir(out.path()).filePath(name)));

        QProcess app;
        app.start(QStringLiteral(CIRRA_APP_BINARY),
                  {QStringLiteral("--update-only"), QStringLiteral("--data-dir"), env.dataDir(),
                   QStringLiteral("--storage-root"), env.storageRoot(), QStringLiteral("--content-server"),
                   server.manifestUrl().toString()});
        // The loopback server answers from this event loop, so wait without blocking it.
        QTRY_COMPARE_WITH_TIMEOUT(app.state(), QProcess::NotRunning, 60000);
        QVERIFY2(app.exitCode() == 0, app.readAllStandardError().constData());
        QCOMPARE(server.requests(ContentPack::archiveName(1)), 1);
        QCOMPARE(SamplePackage::fileBytes(
                     QDir(env.storageRoot()).filePath(QStringLiteral("cirra_assets/document.json"))),
                 SamplePackage::fileBytes(package.folder(QStringLiteral("document.json"))));
    }
};

QTEST_MAIN(TestContentPack)
#include "tst_contentpack.moc"
