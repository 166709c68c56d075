// cirra-content proof: one picture per --open path of the README's table, drawn the same
// way every time; against version 1 of the sample content, version 2 changes exactly the
// screens its patch touches; the sheet opens in a real browser where one is installed.

#include "contenttool/ContentProof.h"
#include "contenttool/ProofScreens.h"
#include "contenttool/ScreenRenderer.h"
#include "support/SamplePackage.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString sampleArchive(int version)
{
    return QDir(SamplePackage::sampleDir()).filePath(QStringLiteral("cirra_assets_v%1.zip").arg(version));
}

/// The --open paths of the README's table "Reaching a screen directly".
QStringList readmePaths()
{
    QFile readme(QStringLiteral(CIRRA_SOURCE_DIR "/README.md"));
    readme.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QLatin1String("## Reaching a screen directly"));
    const QString table = text.mid(start, text.indexOf(QLatin1String("\n## "), start + 1) - start);
    QStringList paths;
    static const QRegularExpression code(QStringLiteral("`([a-z_/]+)`"));
    for (const QString& line : table.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("| `")))
            for (auto m = code.globalMatch(line.section(QLatin1Char('|'), 1, 1)); m.hasNext();)
                paths << m.next().captured(1);
    return paths;
}
} // namespace

class TestContentProof : public QObject {
    Q_OBJECT
    QTemporaryDir out;
    ContentProof::Result result;

private slots:
    void initTestCase()
    {
        TestEnvironment env;
        QString error;
        QVERIFY2(ContentProof::run(sampleArchive(2), sampleArchive(1), out.path(), &result, &error),
                 qPrintable(error));
    }

    void everyPathOfTheReadmeHasAPicture()
    {
        QStringList shown;
        for (const ProofScreens::Shot& shot : ProofScreens::shots()) {
            shown << shot.path;
            const QImage picture(QDir(out.path()).filePath(QStringLiteral("screens/") + shot.fileName()));
            QCOMPARE(picture.size(), QSize(1280, 800));
        }
        // The sample's screens show every picture and video at its own size, and it checks clean.
        QVERIFY2(result.findings.isEmpty(), qPrintable(result.findings.value(0).textLine()));
        const QStringList paths = readmePaths();
        QVERIFY(paths.size() > 20);
        for (const QString& path : paths)
            QVERIFY2(shown.contains(path), qPrintable(path));
    }

    void version2ChangesExactlyTheScreensItsPatchTouches()
    {
        // The promotion's button (on the home screen) and overlay, and the faster-uploads
        // comparison (the internet page opens on it) with its custom speed popup.
        const QSet<QString> expected{QStringLiteral("home.png"), QStringLiteral("promo.png"),
                                     QStringLiteral("internet.png"),
                                     QStringLiteral("internet-faster_uploads.png"),
                                     QStringLiteral("internet-faster_uploads-custom_speed.png")};
        QCOMPARE(result.changed, expected);
        const QString sheet = QString::fromUtf8(
            SamplePackage::fileBytes(QDir(out.path()).filePath(QStringLiteral("index.html"))));
        QCOMPARE(sheet.count(QLatin1String("class=\"badge\"")), expected.size());
        QVERIFY(sheet.contains(QLatin1String("Version 2, 2026-12-15")));
    }

    void aPackageAgainstItselfChangesNothing()
    {
        TestEnvironment env;
        QTemporaryDir again;
        ContentProof::Result same;
        QString error;
        QVERIFY2(ContentProof::run(sampleArchive(2), sampleArchive(2), again.path(), &same, &error),
                 qPrintable(error));
        QVERIFY2(same.changed.isEmpty(), qPrintable(same.changed.values().join(QLatin1Char(' '))));
    }

    void aPathTheAppCannotOpenIsNamed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a demonstration") << "tv/keep_entire_series" << true;
        QTest::newRow("a record id the content lacks") << "tv/no_such_demo" << false;
        QTest::newRow("a letter of the channel overview") << "bundles/channel_overview/M" << true;
    }
    void aPathTheAppCannotOpenIsNamed()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        TestEnvironment env;
        // The copy's folder lies directly under a storage root of its own.
        SamplePackage package;
        const QString storageRoot = QFileInfo(package.folder()).path();
        const ScreenRenderer::Rendering rendering = ScreenRenderer(storageRoot).render(path, {4});
        QCOMPARE(rendering.pictures.size(), size_t(1));
        QVERIFY2(rendering.unopened.isEmpty() == opens, qPrintable(rendering.unopened));
    }

    void theSheetOpensInABrowser()
    {
        const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (browser.isEmpty())
            QSKIP("no chromium installed; see the README's proof section for checking the sheet by hand");
        QTemporaryDir profile;
        QProcess run;
        run.start(browser,
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--disable-gpu"), QStringLiteral("--user-data-dir=") + profile.path(),
                   QStringLiteral("--dump-dom"),
                   QUrl::fromLocalFile(QDir(out.path()).filePath(QStringLiteral("index.html"))).toString()});
        QVERIFY(run.waitForFinished(120000));
        const QString dom = QString::fromUtf8(run.readAllStandardOutput());
        QCOMPARE(dom.count(QLatin1String("<section ")), int(ProofScreens::shots().size()));
        QCOMPARE(dom.count(QLatin1String("<img ")),
                 int(ProofScreens::shots().size() + result.changed.size()));
    }
};

QTEST_MAIN(TestContentProof)
#include "tst_contentproof.moc"
