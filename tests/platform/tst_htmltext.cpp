/*
 * Checks the parser that turns a small HTML dialect into RichText. Each test feeds in a string and
 * reads back the plain text, the paragraphs or the format at a character position. Positions count
 * in the plain text, where a paragraph break takes up one character. Format fields are optional,
 * and an unset field differs from one set to a default value, which is what the merging tests at
 * the end depend on.
 */
#include "platform/text/HtmlText.h"

#include <QTest>

// Lets the data table carry a TextFormat in its columns.
Q_DECLARE_METATYPE(TextFormat)

namespace {
// Marks a line break inside a paragraph, which keeps it apart from the newline that plainText puts
// between paragraphs.
const QChar BR = QChar::LineSeparator;
}

class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void formatting_data();
    void formatting();
    void paragraphs();
    void paragraphAlignment();
    void lineBreaks();
    void entities_data();
    void entities();
    void entitiesInAttributes();
    void malformed_data();
    void malformed();
    void badAttributesAreIgnored();
    void plainText();
    void defaultAndLaidOverFormats();
};

void TestHtmlText::formatting_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<TextFormat>("expected");
    QTest::newRow("bold") << "<b>x</b>" << TextFormat().withBold(true);
    QTest::newRow("italic") << "<i>x</i>" << TextFormat().withItalic(true);
    // The upper-case tag shows that tag names ignore case.
    QTest::newRow("underline") << "<U>x</U>" << TextFormat().withUnderline(true);
    QTest::newRow("face") << "<font face=\"GG Superscript\">x</font>"
                          << TextFormat().withFont(QStringLiteral("GG Superscript"));
    QTest::newRow("size in pixels") << "<font size='18.6'>x</font>" << TextFormat().withSize(18.6);
    QTest::newRow("colour") << "<font color=#ED1C24>x</font>" << TextFormat().withColor(0xED1C24);
    QTest::newRow("all at once") << "<b><i><u><font face='F' size='20' color='#00ff00'>x</font></u></i></b>"
                                 << TextFormat()
                                        .withBold(true)
                                        .withItalic(true)
                                        .withUnderline(true)
                                        .withFont(QStringLiteral("F"))
                                        .withSize(20)
                                        .withColor(0x00FF00);
    // The inner tag overrides the colour and inherits the size, which it does not mention.
    QTest::newRow("nested fonts merge")
        << "<font size='30' color='#111111'><font color='#222222'>x</font></font>"
        << TextFormat().withSize(30).withColor(0x222222);
}

void TestHtmlText::formatting()
{
    QFETCH(QString, html);
    QFETCH(TextFormat, expected);
    // The unformatted letters on both sides show that the format starts and ends exactly at the
    // tags.
    const RichText rich = HtmlText::parse(QStringLiteral("a") + html + QStringLiteral("b"));
    QCOMPARE(rich.plainText(), QStringLiteral("axb"));
    QCOMPARE(rich.formatAt(1), expected);
    QCOMPARE(rich.formatAt(0), TextFormat());
    QCOMPARE(rich.formatAt(2), TextFormat());
}

void TestHtmlText::paragraphs()
{
    // Text outside the tags forms paragraphs of its own, while the white space between two of them
    // forms none. That gives intro, one, two and tail.
    const RichText rich = HtmlText::parse(QStringLiteral("intro<p>one</p>\n  <p>two</p>tail"));
    QCOMPARE(rich.paragraphs().size(), size_t(4));
    QCOMPARE(rich.plainText(), QStringLiteral("intro\none\ntwo\ntail"));
    // An empty paragraph still counts as one, but an empty string gives an empty text.
    QVERIFY(HtmlText::parse(QStringLiteral("<p></p>")).paragraphs().size() == 1);
    QVERIFY(HtmlText::parse(QString()).isEmpty());
}

void TestHtmlText::paragraphAlignment()
{
    const RichText rich = HtmlText::parse(
        QStringLiteral("<p align=\"center\">c</p><p align='RIGHT'>r</p><p align=left>l</p><p>n</p>"));
    QCOMPARE(rich.paragraphs().size(), size_t(4));
    // The plain text is c, r, l and n with a break after each of the first three, so the letters
    // stand at 0, 2, 4 and 6.
    QCOMPARE(rich.formatAt(0).align, TextAlign::Center);
    QCOMPARE(rich.formatAt(2).align, TextAlign::Right);
    QCOMPARE(rich.formatAt(4).align, TextAlign::Left);
    // Without the attribute the alignment stays unset instead of becoming left.
    QCOMPARE(rich.formatAt(6).align, std::nullopt);
}

void TestHtmlText::lineBreaks()
{
    const RichText rich = HtmlText::parse(QStringLiteral("<p align='center'>a<br>b<BR/>c\nd</p>"));
    QCOMPARE(rich.paragraphs().size(), size_t(1));
    // A raw newline inside a paragraph counts as a break like the br tag, and breaks do not split
    // the run.
    QCOMPARE(rich.paragraphs()[0].runs[0].text, QStringLiteral("a%1b%1c%1d").arg(BR));
    QCOMPARE(rich.plainText(), QStringLiteral("a\nb\nc\nd"));
}

void TestHtmlText::entities_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << "&amp; &lt; &gt; &quot; &apos;"
                           << "& < > \" '";
    QTest::newRow("nbsp") << "a&nbsp;b" << QStringLiteral("a\u00a0b");
    QTest::newRow("decimal") << "caf&#233;" << QStringLiteral("caf\u00e9");
    QTest::newRow("hex") << "&#x20AC;&#X41;" << QStringLiteral("\u20acA");
    // This character lies beyond 16 bits and takes two QChars, so a conversion to a single one
    // would lose it.
    QTest::newRow("astral") << "&#128512;" << QString::fromUcs4(U"\U0001F600", 1);
    // Names outside the supported set stay in the text as written, including the ampersand and the
    // semicolon.
    QTest::newRow("unknown kept") << "&copy; &bogus;"
                                  << "&copy; &bogus;";
    QTest::newRow("bare ampersand") << "fish & chips; peas"
                                    << "fish & chips; peas";
    // No digits, wrong digits, zero, and 55296, which is 0xD800 and thus half of a surrogate pair:
    // none of them names a character, so the source text is kept.
    QTest::newRow("bad numbers kept") << "&#; &#xZZ; &#0; &#55296;"
                                      << "&#; &#xZZ; &#0; &#55296;";
}

void TestHtmlText::entities()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(HtmlText::parse(html).plainText(), text);
}

void TestHtmlText::entitiesInAttributes()
{
    QCOMPARE(HtmlText::parse(QStringLiteral("<font face='A&amp;B'>x</font>")).formatAt(0).font,
             QStringLiteral("A&B"));
}

// The last column tells whether the final character is bold, which shows the tags still open at
// the end.
void TestHtmlText::malformed_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lastBold");
    QTest::newRow("unclosed bold lasts") << "a<b>b<i>c"
                                         << "abc" << true;
    QTest::newRow("stray closing tags") << "</b></font></p>ab"
                                        << "ab" << false;
    // Closing the bold tag ends bold although the italic tag inside it is still open, so the final
    // letter is not bold.
    QTest::newRow("misnested") << "<b><i>a</b>b</i>"
                               << "ab" << false;
    QTest::newRow("unknown tags dropped") << "<span class='x'>a</span><textformat leading='2'>b</textformat>"
                                          << "ab" << false;
    QTest::newRow("comments dropped") << "a<!-- <b>no</b> -->b"
                                      << "ab" << false;
    // An unterminated comment swallows the rest, unlike an unterminated tag, which stays visible
    // as text.
    QTest::newRow("unterminated comment") << "ab<!-- open"
                                          << "ab" << false;
    // A less-than sign followed by a space or a digit does not start a tag.
    QTest::newRow("lone less-than") << "1 < 2 <3"
                                    << "1 < 2 <3" << false;
    QTest::newRow("tag never closed") << "ab <b"
                                      << "ab <b" << false;
    // The missing quote runs to the end of the input, so the tag never closes and is kept as text.
    QTest::newRow("unclosed quote") << "ab<font face='x>cd"
                                    << "ab<font face='x>cd" << false;
    QTest::newRow("unquoted and spaced attributes") << "<b ><font  size = 20 color=#FF0000 >ab"
                                                    << "ab" << true;
}

void TestHtmlText::malformed()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(bool, lastBold);
    const RichText rich = HtmlText::parse(html);
    QCOMPARE(rich.plainText(), text);
    // An unset bold counts as not bold here.
    QCOMPARE(rich.formatAt(int(text.size()) - 1).bold.value_or(false), lastBold);
}

void TestHtmlText::badAttributesAreIgnored()
{
    // The plain text is "abc", "d" and "efg" on three lines, so d stands at 4 and the last three
    // letters at 6, 7 and 8.
    const RichText rich = HtmlText::parse(
        QStringLiteral("<font size='big' color='red' face=''>a</font><font size='-3' color='#12345'>b</font>"
                       "<font size='14px' color='0x00FF00'>c</font><p align='justify'>d</p>"
                       "<font size='inf'>e</font><font size='nan'>f</font><font size='1e9'>g</font>"));
    QCOMPARE(rich.formatAt(0), TextFormat());
    QCOMPARE(rich.formatAt(1), TextFormat());
    // A number with a px suffix and a colour with a 0x prefix are accepted, while the five-digit
    // colour before them is refused.
    QCOMPARE(rich.formatAt(2), TextFormat().withSize(14).withColor(0x00FF00));
    QCOMPARE(rich.formatAt(4).align, std::nullopt);
    // Infinity, not-a-number and an absurdly large size leave the size unset.
    for (int i : {6, 7, 8})
        QCOMPARE(rich.formatAt(i).size, std::nullopt);
}

void TestHtmlText::plainText()
{
    // Tags stay literal here. The three kinds of line ending each make one break, and the final
    // one opens an empty fourth paragraph.
    const RichText rich = RichText::fromPlain(QStringLiteral("<b>one</b>\r\ntwo\rthree\n"));
    QCOMPARE(rich.paragraphs().size(), size_t(4));
    QCOMPARE(rich.plainText(), QStringLiteral("<b>one</b>\ntwo\nthree\n"));
    QCOMPARE(rich.formatAt(0), TextFormat());
}

void TestHtmlText::defaultAndLaidOverFormats()
{
    const RichText rich = HtmlText::parse(
        QStringLiteral("<p align='right'><b><font color='#0000FF' size='9'>x</font></b>y</p>"));
    const TextFormat base = TextFormat()
                                .withFont(QStringLiteral("Base"))
                                .withSize(20)
                                .withColor(0xFF0000)
                                .withAlign(TextAlign::Left);

    // Fills in unset fields alone: x keeps its own colour, size, weight and alignment and takes
    // just the font from the base, while y keeps its alignment.
    const RichText preset = rich.withDefault(base);
    QCOMPARE(preset.formatAt(0),
             base.withBold(true).withColor(0x0000FF).withSize(9).withAlign(TextAlign::Right));
    QCOMPARE(preset.formatAt(1), base.withAlign(TextAlign::Right));

    // Works the other way round: fields set in the base win, so of the parsed format just the bold
    // survives, because the base leaves it unset.
    const RichText imposed = rich.overlaidWith(base);
    QCOMPARE(imposed.formatAt(0), base.withBold(true));
    QCOMPARE(imposed.formatAt(1), base);
    // An explicit false is a set value and overrides the parsed bold.
    QCOMPARE(rich.overlaidWith(TextFormat().withBold(false)).formatAt(0).bold, false);
}

// Parsing needs no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
