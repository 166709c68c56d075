// cirra-content check: each fault of a table of broken packages, made from the sample
// package, is found at its place with its severity; the sample package is clean; the
// program's exit status and JSON lines.

#include "contenttool/ContentCheck.h"
#include "contenttool/OpenedPackage.h"
#include "support/SamplePackage.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <functional>

namespace {

void setIn(QJsonObject& object, const QStringList& keys, const QJsonValue& value)
{
    if (keys.size() == 1) {
        object.insert(keys.first(), value);
        return;
    }
    QJsonObject child = object.value(keys.first()).toObject();
    setIn(child, keys.mid(1), value);
    object.insert(keys.first(), child);
}

void setTvTitle(QJsonObject& doc, const QJsonValue& title)
{
    QJsonObject sections = doc.value(QLatin1String("sections")).toObject();
    QJsonObject tv = sections.value(QLatin1String("tv")).toObject();
    QJsonArray details = tv.value(QLatin1String("details")).toArray();
    QJsonObject first = details.at(0).toObject();
    first.insert(QStringLiteral("detailsTitle"), title);
    details.replace(0, first);
    tv.insert(QStringLiteral("details"), details);
    sections.insert(QStringLiteral("tv"), tv);
    doc.insert(QStringLiteral("sections"), sections);
}

/// Breaks a package and says which path the check must name; returns the package to check.
using Breakage = std::function<QString(SamplePackage&)>;

QString describe(const Findings& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines << f.textLine();
    return lines.join(QLatin1Char('\n'));
}

QString contentBinary()
{
    return QStringLiteral(CIRRA_CONTENT_BINARY);
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class TestContentCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(SamplePackage::sampleFolder()).isDir(), qPrintable(SamplePackage::sampleFolder()));
    }

    void samplePackageIsClean_data()
    {
        QTest::addColumn<QString>("package");
        QTest::newRow("version 1 archive")
            << QDir(SamplePackage::sampleDir()).filePath(QStringLiteral("cirra_assets_v1.zip"));
        QTest::newRow("version 2 archive")
            << QDir(SamplePackage::sampleDir()).filePath(QStringLiteral("cirra_assets_v2.zip"));
        QTest::newRow("installed folder") << SamplePackage::sampleFolder();
    }
    void samplePackageIsClean()
    {
        QFETCH(QString, package);
        TestEnvironment env;
        const Findings findings = ContentCheck::run(OpenedPackage(package));
        QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
        QCOMPARE(exitStatusOf(findings), 0);
    }

    void findsEachFaultAtItsPlace_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("says");

        QTest::newRow("missing video") << Breakage([](SamplePackage& p) {
            QFile::remove(p.folder(p.globalValue("video_1_src", 0)));
            return p.folder();
        }) << "global.video_1_src[0]" << true
                                       << "not in the package";
        QTest::newRow("picture that does not decode") << Breakage([](SamplePackage& p) {
            p.writeFile(p.globalValue("promoImage"), "\x89PNG\r\n\x1a\n but then nothing of a picture");
            return p.folder();
        }) << "global.promoImage" << true << "does not decode as a picture";
        QTest::newRow("video that does not decode") << Breakage([](SamplePackage& p) {
            p.writeFile(p.globalValue("homePageVideo"), QByteArray(4096, 'x'));
            return p.folder();
        }) << "global.homePageVideo" << true << "does not decode as a video";
        QTest::newRow("wrong kind") << Breakage([](SamplePackage& p) {
            p.changeDocument([](QJsonObject& doc) {
                setTvTitle(doc, QJsonObject{{QStringLiteral("a"), 1}});
            });
            return p.folder();
        }) << "sections.tv.details[0].detailsTitle"
                                    << true << "an object where text is expected";
        QTest::newRow("out-of-range number") << Breakage([](SamplePackage& p) {
            p.changeDocument([](QJsonObject& doc) {
                setIn(doc, {QStringLiteral("global"), QStringLiteral("secondsOfGoBackTimeOutDelay")}, 2);
            });
            return p.folder();
        }) << "global.secondsOfGoBackTimeOutDelay"
                                             << false << "outside 5 to 86400";
        QTest::newRow("missing required array") << Breakage([](SamplePackage& p) {
            p.changeDocument([](QJsonObject& doc) {
                setIn(doc, {QStringLiteral("global"), QStringLiteral("video_1_src")}, QJsonValue());
            });
            return p.folder();
        }) << "global.video_1_src" << true << "refuses the package";
        QTest::newRow("title too long for its box") << Breakage([](SamplePackage& p) {
            p.changeDocument([](QJsonObject& doc) {
                setTvTitle(doc, QStringLiteral(
                                    "Cirra TV with every channel, every show and every room of the house"));
            });
            return p.folder();
        }) << "sections.tv.details[0].detailsTitle" << false
                                                    << "lines where the detail panel's title holds 2";
        QTest::newRow("section title too wide for its button") << Breakage([](SamplePackage& p) {
            p.changeDocument([](QJsonObject& doc) {
                setIn(doc, {QStringLiteral("sections"), QStringLiteral("internet"), QStringLiteral("title")},
                      QStringLiteral("Cirra Internet for the whole family"));
            });
            return p.folder();
        }) << "sections.internet.title" << false << "where the home menu button under its panel has";
        QTest::newRow("1920x1080 clip in a panel") << Breakage([](SamplePackage& p) {
            p.writeFile(p.globalValue("video_2_src", 1),
                        SamplePackage::fileBytes(QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_1920x1080.mp4")));
            return p.folder();
        }) << "global.video_2_src[1]" << false << "is 1920×1080, drawn at 385×222 in a home menu panel";
        QTest::newRow("clip off the stage's frame rate") << Breakage([](SamplePackage& p) {
            p.writeFile(
                p.globalValue("video_3_src", 0),
                SamplePackage::fileBytes(QStringLiteral(CIRRA_TEST_MEDIA_DIR "/clip_386x222_30fps.mp4")));
            return p.folder();
        }) << "global.video_3_src[0]" << false << "runs at 30 fps";
        QTest::newRow("file nothing names") << Breakage([](SamplePackage& p) {
            p.writeFile(QStringLiteral("images/forgotten.png"),
                        SamplePackage::fileBytes(p.folder(p.globalValue("promoImage"))));
            return p.folder();
        }) << "images/forgotten.png" << false
                                            << "nothing in the document names it";
        QTest::newRow("escaping entry") << Breakage([](SamplePackage& p) {
            return p.archive({{QStringLiteral("cirra_assets/../../escaped.png"), QByteArray("x")}});
        }) << "cirra_assets/../../escaped.png"
                                        << true << "a parent-folder step";
        QTest::newRow("link entry") << Breakage([](SamplePackage& p) {
            return p.archive(
                {}, {{QStringLiteral("cirra_assets/images/shadow.png"), QStringLiteral("/etc/passwd")}});
        }) << "cirra_assets/images/shadow.png"
                                    << true << "a link";
        QTest::newRow("key given twice") << Breakage([](SamplePackage& p) {
            // Qt's parser keeps the last "promoImage" without a word; the check names it.
            const QByteArray doc = p.fileBytes(p.folder(QStringLiteral("document.json")));
            const qsizetype global = doc.indexOf("\"global\"");
            const qsizetype open = doc.indexOf('{', global);
            p.writeFile(QStringLiteral("document.json"),
                        doc.left(open + 1) + "\"promoImage\": \"images/none.png\"," + doc.mid(open + 1));
            return p.folder();
        }) << "global.promoImage" << false
                                         << "given more than once";
        QTest::newRow("damaged archive") << Breakage([](SamplePackage& p) {
            const QString path = p.archive();
            QFile f(path);
            f.open(QIODevice::ReadWrite);
            f.resize(f.size() / 2);
            return path;
        }) << "package.zip" << true << "refused by the app as damaged";
    }
    void findsEachFaultAtItsPlace()
    {
        QFETCH(Breakage, breakage);
        QFETCH(QString, where);
        QFETCH(bool, isError);
        QFETCH(QString, says);
        TestEnvironment env;
        SamplePackage package;
        const QString path = breakage(package);
        const Findings findings = ContentCheck::run(OpenedPackage(path));
        const auto found = std::ranges::find_if(findings, [&](const Finding& f) {
            return (f.where == where || f.where.endsWith(QLatin1Char('/') + where)) &&
                   f.message.contains(says);
        });
        QVERIFY2(found != findings.end(), qPrintable(describe(findings)));
        QCOMPARE(found->isError(), isError);
        QCOMPARE(exitStatusOf(findings), isError ? 2 : 1);
    }

    void programExitStatusAndJson_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<int>("status");
        QTest::newRow("clean") << Breakage([](SamplePackage& p) { return p.folder(); }) << 0;
        QTest::newRow("warnings only") << Breakage([](SamplePackage& p) {
            p.writeFile(QStringLiteral("extra.png"),
                        SamplePackage::fileBytes(p.folder(p.globalValue("promoImage"))));
            return p.folder();
        }) << 1;
        QTest::newRow("errors") << Breakage([](SamplePackage& p) {
            QFile::remove(p.folder(p.globalValue("homePageVideo")));
            return p.folder();
        }) << 2;
    }
    void programExitStatusAndJson()
    {
        QFETCH(Breakage, breakage);
        QFETCH(int, status);
        SamplePackage package;
        const QString path = breakage(package);
        QProcess run;
        run.start(contentBinary(), {QStringLiteral("check"), path, QStringLiteral("--json")});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), status);
        const QList<QByteArray> lines = run.readAllStandardOutput().split('\n');
        int findings = 0;
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const QJsonObject finding = QJsonDocument::fromJson(line).object();
            QVERIFY2(!finding.value(QLatin1String("where")).toString().isEmpty(), line.constData());
            const QString severity = finding.value(QLatin1String("severity")).toString();
            QVERIFY(severity == QLatin1String(status == 2 ? "error" : "warning") || status == 2);
            ++findings;
        }
        QCOMPARE(findings > 0, status > 0);
    }

    void mistakesOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("publish"), SamplePackage::sampleFolder()};
        QTest::newRow("option of another command")
            << QStringList{QStringLiteral("check"), SamplePackage::sampleFolder(), QStringLiteral("--out"),
                           QStringLiteral("/tmp")};
        QTest::newRow("no package") << QStringList{QStringLiteral("check")};
        QTest::newRow("pack without a version") << QStringList{
            QStringLiteral("pack"), SamplePackage::sampleFolder(), QStringLiteral("--description"),
            QStringLiteral("x"),    QStringLiteral("--out"),       QStringLiteral("/tmp")};
    }
    void mistakesOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QProcess run;
        run.start(contentBinary(), arguments);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 64);
    }
};

QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
