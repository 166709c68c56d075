#include "app/Application.h"
#include "platform/text/EmbeddedFonts.h"
#include "tablet/android/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void facesAreRegisteredUnderTheirNames_data();
    void facesAreRegisteredUnderTheirNames();
    void registeringAgainAddsNothing();
    void unreadableFilesFailClearly();
    void textFaceIsTheFallback();
};

void TestFonts::initTestCase()
{
    QVERIFY(EmbeddedFonts::families().isEmpty());
    Application::initResources();
    // The list is empty even on this first call, which adds three families, so it doesn't name
    // what was added.
    QCOMPARE(Fonts::registerFonts(), QStringList());
}

void TestFonts::facesAreRegisteredUnderTheirNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Display") << QStringLiteral("Neue Haas Grotesk Display Std 75 Bold");
    QTest::newRow("Text") << QStringLiteral("Neue Haas Grotesk Text Std 55 Roman");
    QTest::newRow("Superscript") << QStringLiteral("GG Superscript");
}

void TestFonts::facesAreRegisteredUnderTheirNames()
{
    QFETCH(QString, family);
    QVERIFY(EmbeddedFonts::contains(family));
    QVERIFY(QFontDatabase::families().contains(family));
    // Qt quietly substitutes another face for a family it can't find. QFontInfo tells which face
    // is really used, so a near match fails here.
    const QFontInfo info{QFont(family)};
    QCOMPARE(info.family(), family);
    QVERIFY(info.exactMatch());
}

void TestFonts::registeringAgainAddsNothing()
{
    const QStringList before = QFontDatabase::families();
    QCOMPARE(Fonts::registerFonts(), QStringList());
    QCOMPARE(QFontDatabase::families(), before);
    QCOMPARE(EmbeddedFonts::families().size(), 3);
}

void TestFonts::unreadableFilesFailClearly()
{
    QString error;
    QVERIFY(EmbeddedFonts::add(QStringLiteral(":/fonts/Missing.otf"), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral(":/fonts/Missing.otf")), qPrintable(error));

    QTemporaryFile notAFont;
    QVERIFY(notAFont.open());
    // This file exists and can be read, so the refusal has to come from its contents, unlike the
    // missing file above.
    notAFont.write("these bytes are no font");
    notAFont.close();
    // Cleared so that the check below can't pass on the message of the first failure.
    error.clear();
    QVERIFY(EmbeddedFonts::add(notAFont.fileName(), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("not a usable font")), qPrintable(error));
    QCOMPARE(EmbeddedFonts::families().size(), 3);
}

void TestFonts::textFaceIsTheFallback()
{
    QCOMPARE(EmbeddedFonts::fallback(), QString(Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
