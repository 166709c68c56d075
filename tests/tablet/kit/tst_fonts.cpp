#include "app/Application.h"
#include "platform/text/EmbeddedFonts.h"
#include "platform/text/TextLayout.h"
#include "tablet/android/kit/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTemporaryFile>
#include <QTest>
#include <QTextLayout>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void facesAreRegisteredUnderTheirNames_data();
    void facesAreRegisteredUnderTheirNames();
    void registeringAgainAddsNothing();
    void unreadableFilesFailClearly();
    void textFaceIsTheFallback();
    void charactersTheThreeLackDrawFromAFallbackFace_data();
    void charactersTheThreeLackDrawFromAFallbackFace();
    void superscriptFaceDrawsSmallRaisedForms_data();
    void superscriptFaceDrawsSmallRaisedForms();

private:
    qsizetype registered = 0;
};

void TestFonts::initTestCase()
{
    QVERIFY(EmbeddedFonts::families().isEmpty());
    Application::initResources();
    QCOMPARE(Fonts::registerFonts(), QStringList());
    registered = EmbeddedFonts::families().size();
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
    const QFontInfo info{QFont(family)};
    QCOMPARE(info.family(), family);
    QVERIFY(info.exactMatch());
}

void TestFonts::registeringAgainAddsNothing()
{
    const QStringList before = QFontDatabase::families();
    QCOMPARE(Fonts::registerFonts(), QStringList());
    QCOMPARE(QFontDatabase::families(), before);
    QCOMPARE(EmbeddedFonts::families().size(), registered);
}

void TestFonts::unreadableFilesFailClearly()
{
    QString error;
    QVERIFY(EmbeddedFonts::add(QStringLiteral(":/fonts/Missing.otf"), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral(":/fonts/Missing.otf")), qPrintable(error));

    QTemporaryFile notAFont;
    QVERIFY(notAFont.open());
    notAFont.write("these bytes are no font");
    notAFont.close();
    error.clear();
    QVERIFY(EmbeddedFonts::add(notAFont.fileName(), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("not a usable font")), qPrintable(error));
    QCOMPARE(EmbeddedFonts::families().size(), registered);
}

void TestFonts::textFaceIsTheFallback()
{
    QCOMPARE(EmbeddedFonts::fallback(), QString(Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN));
}

void TestFonts::charactersTheThreeLackDrawFromAFallbackFace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("drawnIn");
    const QString text = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN;
    const QString display = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
    QTest::newRow("Latin stays in its face") << QStringLiteral("Main Street") << text << text;
    QTest::newRow("Hebrew") << QStringLiteral("רחוב") << text << QStringLiteral("DejaVu Sans");
    QTest::newRow("Arabic") << QStringLiteral("شارع") << display << QStringLiteral("DejaVu Sans");
    QTest::newRow("Chinese") << QStringLiteral("东京路") << text << QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("Japanese kana") << QStringLiteral("とうきょう") << text
                                   << QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("Korean") << QStringLiteral("서울") << display << QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("a smiley in colour, though DejaVu Sans has one too")
        << QStringLiteral("\U0001F600") << display << QStringLiteral("Noto Color Emoji");
    QTest::newRow("emoji beyond the BMP")
        << QStringLiteral("\U0001F3E0") << text << QStringLiteral("Noto Color Emoji");
}

void TestFonts::charactersTheThreeLackDrawFromAFallbackFace()
{
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(QString, drawnIn);
    QTextLayout layout(
        text, TextLayout::fontFor(TextFormat().withFont(face).withSize(20), true, TextAntiAliasing::Normal));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        QCOMPARE(run.rawFont().familyName(), drawnIn);
        // Glyph 0 is the empty box a face draws for a character it does not have.
        QVERIFY(!run.glyphIndexes().contains(0));
    }
}

void TestFonts::superscriptFaceDrawsSmallRaisedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << QStringLiteral("99");
    QTest::newRow("every figure") << QStringLiteral("0123456789");
    QTest::newRow("dollar") << QStringLiteral("$");
    QTest::newRow("euro and pound") << QStringLiteral("€£");
    QTest::newRow("trade mark") << QStringLiteral("TM");
    QTest::newRow("per month") << QStringLiteral("/mo");
    QTest::newRow("signs") << QStringLiteral("*+%™®");
}

// Against the text face at the same size: the superscript face has every glyph of the text
// (no fallback to a full-size face), drawn clearly smaller and wholly above the baseline.
void TestFonts::superscriptFaceDrawsSmallRaisedForms()
{
    QFETCH(QString, text);
    constexpr int px = 100;
    QFont superscript(Fonts::GG_SUPERSCRIPT);
    superscript.setPixelSize(px);
    QFont base(Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN);
    base.setPixelSize(px);
    const QFontMetricsF sup(superscript);
    for (const QChar c : text)
        QVERIFY2(sup.inFont(c), qPrintable(QStringLiteral("no glyph for ") + c));
    const auto outline = [&text](const QFont& font) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        return path.boundingRect();
    };
    const QRectF raised = outline(superscript);
    const QRectF full = outline(base);
    QVERIFY2(raised.height() < 0.7 * full.height(),
             qPrintable(QStringLiteral("%1 high against %2").arg(raised.height()).arg(full.height())));
    QVERIFY2(raised.bottom() < -0.2 * px, qPrintable(QStringLiteral("ends at %1").arg(raised.bottom())));
    QVERIFY(sup.horizontalAdvance(text) < 0.8 * QFontMetricsF(base).horizontalAdvance(text));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
