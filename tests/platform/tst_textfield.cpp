#include "abstracts/AbstractTextField.h"
#include "platform/text/EmbeddedFonts.h"
#include "support/TestFonts.h"
#include "support/TextProbe.h"
#include "tablet/android/kit/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>

using AutoSize = AbstractTextField::AutoSize;
// Lets AutoSize be a column type in a QTest data table. The macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(AbstractTextField::AutoSize)

namespace {
const QString DISPLAY = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
const QString TEXT = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN;
// Both sides together, 2 px each. It applies to width and height alike, so text that is 50 wide
// gives a field of 54.
constexpr double GUTTERS = 4;

TextFormat face(const QString& font, double px, quint32 color = 0x000000)
{
    return TextFormat().withFont(font).withSize(px).withColor(color);
}

/// A field with embedded fonts whose default format is `format`, then given `html`.
std::unique_ptr<AbstractTextField> field(const QString& html, const TextFormat& format = face(TEXT, 20),
                                         double w = -1, double h = -1)
{
    // The default format must be in place before the HTML is set, as it applies to text that is
    // set later. Leaving w and h at -1 gives a field that neither wraps nor has a fixed width.
    auto f = std::make_unique<AbstractTextField>(QString(), w, h);
    f->setEmbedFonts(true);
    f->setDefaultTextFormat(format);
    f->setHtmlText(html);
    return f;
}

/// The band of the picture where line `index` (0-based) of `lineHeight` lies.
QRect lineBand(const QImage& image, int index, double lineHeight)
{
    return QRect(0, int(2 + index * lineHeight), image.width(), int(lineHeight));
}
} // namespace

class TestTextField : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void singleLineMatchesFontMetrics_data();
    void singleLineMatchesFontMetrics();
    void fractionalSizes();
    void unusableSizesFallBackToTheBaseSize();
    void emptyText();

    void autoSizeAnchors_data();
    void autoSizeAnchors();
    void widthWrapsAndGrowsDownwards();
    void heightOnlyTurnsWrapOnAndFollowsText();
    void unwrappedParagraphsStayOnOneLineEach();
    void settingTheWidthRewraps();
    void autoSizeNoneKeepsTheBoxAndClips();

    void letterSpacingWidens();
    void leadingChangesHeight_data();
    void leadingChangesHeight();
    void marginsAndBackground();

    void inlineSizeAndFaceChangeMetrics();
    void colourShowsInPixels();
    void boldItalicUnderlineChangeInk();
    void paragraphAlignment();
    void lineBreaksAndParagraphs();

    void embeddedFontsOnRenderOnlyEmbeddedFaces();
    void embeddedFontsOffRenderDeviceFonts();
    void antiAliasingModesKeepTheLayout();

    void defaultFormatAndLaidOverFormat();
    void plainTextIsNotMarkup();
};

void TestTextField::initTestCase()
{
    // QTest runs this once before the other tests and runs none of them if it fails, so
    // measurements are never compared with the wrong fonts. An empty list means success.
    QCOMPARE(TestFonts::ensureRegistered(), QStringList());
}

void TestTextField::singleLineMatchesFontMetrics_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("px");
    QTest::addColumn<QString>("text");
    QTest::newRow("Text 14") << TEXT << 14 << QStringLiteral("Record up to six shows");
    QTest::newRow("Text 33") << TEXT << 33 << QStringLiteral("Bundles");
    QTest::newRow("Display 24") << DISPLAY << 24 << QStringLiteral("Back to home");
    QTest::newRow("Display 50") << DISPLAY << 50 << QStringLiteral("250 Mbps");
    QTest::newRow("Text 13, overhanging last glyph") << TEXT << 13 << QStringLiteral("NEW");
    QTest::newRow("Superscript 20") << QString(Fonts::GG_SUPERSCRIPT) << 20 << QStringLiteral("TM 1 2 3");
}

void TestTextField::singleLineMatchesFontMetrics()
{
    QFETCH(QString, font);
    QFETCH(int, px);
    QFETCH(QString, text);
    const auto f = field(text, face(font, px));
    // The text must stay on one line, since the expected width and height are those of a single
    // line. Box and text size are then tied together by the gutters.
    QCOMPARE(f->numLines(), 1);
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(font, px, text));
    QCOMPARE(f->textHeight(), TextProbe::lineHeight(font, px));
    QCOMPARE(f->width(), f->textWidth() + GUTTERS);
    QCOMPARE(f->height(), f->textHeight() + GUTTERS);
}

void TestTextField::fractionalSizes()
{
    // Qt's font matching loads whole-pixel sizes: a fraction renders at the nearest one.
    const QString text = QStringLiteral("Channel overview");
    QCOMPARE(field(text, face(TEXT, 18.6))->textWidth(), TextProbe::lineWidth(TEXT, 19, text));
    QCOMPARE(field(text, face(TEXT, 18.4))->textWidth(), TextProbe::lineWidth(TEXT, 18, text));
    // Only the rendering is rounded. The format still reports 18.6, so reading it back and
    // applying it again loses nothing.
    QCOMPARE(field(text, face(TEXT, 18.6))->textFormatAt(0).size, 18.6);
}

void TestTextField::unusableSizesFallBackToTheBaseSize()
{
    // Zero, a negative number and infinity cannot be rendered, so each is laid out as if the size
    // were 12.
    for (double px : {0.0, -3.0, qInf()})
        QCOMPARE(field(QStringLiteral("x"), face(TEXT, px))->textHeight(), TextProbe::lineHeight(TEXT, 12));
}

void TestTextField::emptyText()
{
    const auto f = field(QString());
    // Empty text has no lines at all, not one blank line, so its height is 0 and only the 4 × 4
    // gutters remain of the box.
    QCOMPARE(f->numLines(), 0);
    QCOMPARE(f->textWidth(), 0.0);
    QCOMPARE(f->textHeight(), 0.0);
    QCOMPARE(f->width(), GUTTERS);
    QCOMPARE(f->height(), GUTTERS);
    QCOMPARE(f->text(), QString());
}

void TestTextField::autoSizeAnchors_data()
{
    QTest::addColumn<AutoSize>("mode");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<double>("anchor"); // 0 = left edge stays, 0.5 = centre, 1 = right edge
    QTest::newRow("left") << AutoSize::Left << false << 0.0;
    QTest::newRow("centre") << AutoSize::Center << false << 0.5;
    QTest::newRow("right") << AutoSize::Right << false << 1.0;
    // A wrapping field has a fixed width, so even in Center mode there is nothing to spread
    // sideways: the left edge stays and the text grows downwards.
    QTest::newRow("centre, wrapped: width stays") << AutoSize::Center << true << 0.0;
}

void TestTextField::autoSizeAnchors()
{
    QFETCH(AutoSize, mode);
    QFETCH(bool, wrap);
    QFETCH(double, anchor);
    const auto f = field(QStringLiteral("Back"), face(DISPLAY, 24), wrap ? 200 : -1);
    f->setAutoSize(mode);
    f->setPosition(300, 40);
    // This is the x of the point that must not move. For a centred field at 300 with a width of 60
    // it is 330; should the width grow to 200, x has to become 230 to keep it there. The value is
    // taken after setAutoSize and setPosition, so only the text change is measured.
    const double before = f->x() + anchor * f->width();
    const double widthBefore = f->width();
    const double heightBefore = f->height();

    f->setHtmlText(QStringLiteral("Back to the home screen"));
    QCOMPARE(f->x() + anchor * f->width(), before);
    QCOMPARE(f->y(), 40.0);
    // Wrapped, the longer text needs more lines within the same 200 px. Unwrapped, it stays on one
    // line, so only the width changes.
    if (wrap) {
        QCOMPARE(f->width(), widthBefore);
        QVERIFY(f->height() > heightBefore);
    } else {
        QVERIFY(f->width() > widthBefore);
        QCOMPARE(f->height(), heightBefore);
    }
}

void TestTextField::widthWrapsAndGrowsDownwards()
{
    // Passing a width alone turns word wrap on and leaves auto-sizing at Left.
    const auto f = std::make_unique<AbstractTextField>(QStringLiteral("Record"), 150);
    QVERIFY(f->wordWrap());
    QCOMPARE(f->autoSize(), AutoSize::Left);
    f->setEmbedFonts(true);
    // Two calls are needed: setTextFormat restyles the text already there, "Record", while
    // setDefaultTextFormat covers the text set in the loop.
    f->setTextFormat(face(TEXT, 14));
    f->setDefaultTextFormat(face(TEXT, 14));
    f->setPosition(10, 20);
    QCOMPARE(f->numLines(), 1);
    const double line = TextProbe::lineHeight(TEXT, 14);

    QString text = QStringLiteral("Record");
    int lines = 1;
    // Each pass makes the text longer, so the number of lines may stay or rise but never fall.
    // After every change the width and position must hold, and the height must be exactly that
    // many lines plus the gutters.
    for (int i = 0; i < 12; ++i) {
        text += QStringLiteral(" several shows");
        f->setHtmlText(text);
        QVERIFY(f->numLines() >= lines);
        lines = f->numLines();
        QCOMPARE(f->width(), 150.0);
        QCOMPARE(f->height(), lines * line + GUTTERS);
        QCOMPARE(f->pos(), QPointF(10, 20));
    }
    QVERIFY(lines >= 5);
    // The gutters leave 146 of the 150 px for text.
    QVERIFY(f->textWidth() <= 150 - GUTTERS);
    const QRect ink = TextProbe::inkBounds(TextProbe::render(*f));
    // The last column inside the right gutter is 147; the check lets ink spill one pixel further,
    // to 148. The check below it needs ink beyond the top of the last line, which shows that this
    // line is painted and not just counted.
    QVERIFY2(ink.right() < 150 - 1, qPrintable(QString::number(ink.right())));
    QVERIFY(ink.bottom() > (lines - 1) * line);
}

void TestTextField::heightOnlyTurnsWrapOnAndFollowsText()
{
    const auto f = std::make_unique<AbstractTextField>(QString(), -1, 300);
    QVERIFY(f->wordWrap());
    f->setEmbedFonts(true);
    f->setDefaultTextFormat(face(TEXT, 14));
    f->setHtmlText(QStringLiteral("A height alone turns word wrap on; the height then follows the text."));
    // No width was given, so the field falls back to DEFAULT_BOX and wraps there. The 300 passed
    // as height is not kept: auto-sizing replaces it with the height of the lines.
    QCOMPARE(f->width(), AbstractTextField::DEFAULT_BOX);
    QVERIFY(f->numLines() > 2);
    QCOMPARE(f->height(), f->numLines() * TextProbe::lineHeight(TEXT, 14) + GUTTERS);
    QVERIFY(f->height() < 300);
}

void TestTextField::unwrappedParagraphsStayOnOneLineEach()
{
    const QString longer = QStringLiteral("a much longer second paragraph that never wraps");
    const auto f = field(QStringLiteral("<p>short</p><p>") + longer + QStringLiteral("</p>"), face(TEXT, 14));
    QVERIFY(!f->wordWrap());
    QCOMPARE(f->numLines(), 2);
    // The widest paragraph alone sets the text width. With no wrap the field may grow past
    // DEFAULT_BOX, which is a default and not a limit.
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(TEXT, 14, longer));
    QVERIFY(f->width() > AbstractTextField::DEFAULT_BOX);
    QCOMPARE(f->height(), 2 * TextProbe::lineHeight(TEXT, 14) + GUTTERS);
}

void TestTextField::settingTheWidthRewraps()
{
    const auto f = field(QStringLiteral("one two three four five six seven eight"), face(TEXT, 14), 400);
    QCOMPARE(f->numLines(), 1);
    // A new width lays the text out again and does not stretch it, so scaleX stays at 1 while the
    // line count and height rise.
    f->setWidth(80);
    QCOMPARE(f->width(), 80.0);
    QVERIFY(f->numLines() > 2);
    QCOMPARE(f->height(), f->numLines() * TextProbe::lineHeight(TEXT, 14) + GUTTERS);
    QCOMPARE(f->scaleX(), 1.0);
}

void TestTextField::autoSizeNoneKeepsTheBoxAndClips()
{
    const auto f = field(QString(), face(TEXT, 20, 0xFF0000));
    // Auto-sizing goes off before the box is set; in the other modes the height follows the text,
    // so 14 would not last.
    f->setAutoSize(AutoSize::None);
    f->setWidth(60);
    f->setHeight(14);
    f->setHtmlText(QStringLiteral("A text far wider and taller than its box"));
    QCOMPARE(f->width(), 60.0);
    QCOMPARE(f->height(), 14.0);
    // textWidth still measures the whole text, not the part that shows.
    QVERIFY(f->textWidth() > 60);
    // The picture is larger than the 60 × 14 box, so ink that escaped the clipping would land on
    // it and be found. The painter has to end before the picture is read.
    QImage wide(200, 40, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    QPainter painter(&wide);
    f->render(&painter);
    painter.end();
    const QRect ink = TextProbe::inkBounds(wide);
    QVERIFY(!ink.isEmpty());
    QVERIFY(QRect(0, 0, 60, 14).contains(ink));
}

void TestTextField::letterSpacingWidens()
{
    const QString word = QStringLiteral("Hello");
    const auto plain = field(word, face(TEXT, 20));
    const auto spaced = field(word, face(TEXT, 20).withLetterSpacing(3));
    QCOMPARE(plain->textWidth(), TextProbe::lineWidth(TEXT, 20, word));
    // The spacing is added after every letter, the last one included: "Hello" has 5 letters, so 3
    // px widens it by 15 and -1.5 px narrows it by 7.5.
    QCOMPARE(spaced->textWidth(), TextProbe::lineWidth(TEXT, 20, word) + word.size() * 3);
    const auto tight = field(word, face(TEXT, 20).withLetterSpacing(-1.5));
    QCOMPARE(tight->textWidth(), TextProbe::lineWidth(TEXT, 20, word) - word.size() * 1.5);
    QCOMPARE(spaced->textHeight(), plain->textHeight());
}

void TestTextField::leadingChangesHeight_data()
{
    QTest::addColumn<double>("leading");
    QTest::newRow("none") << 0.0;
    QTest::newRow("negative") << -3.5;
    QTest::newRow("positive") << 6.0;
}

void TestTextField::leadingChangesHeight()
{
    QFETCH(double, leading);
    const double line = TextProbe::lineHeight(TEXT, 20);
    const TextFormat format = face(TEXT, 20).withLeading(leading);
    // Leading goes only between lines, so a single line is unaffected. Three lines have two gaps:
    // at -3.5 they come out 7 px shorter than three plain lines. A paragraph break counts as a gap
    // just like a line break.
    QCOMPARE(field(QStringLiteral("one line"), format)->textHeight(), line);
    QCOMPARE(field(QStringLiteral("a<br>b<br>c"), format)->textHeight(), 3 * line + 2 * leading);
    QCOMPARE(field(QStringLiteral("<p>a</p><p>b</p>"), format)->textHeight(), 2 * line + leading);
    const auto f = field(QStringLiteral("a<br>b<br>c"), format);
    QCOMPARE(f->height(), 3 * line + 2 * leading + GUTTERS);
}

void TestTextField::marginsAndBackground()
{
    const QString word = QStringLiteral("NEW");
    const auto f = field(word, face(TEXT, 20, 0x114069).withMargins(10, 6));
    // The left margin of 10 and the right margin of 6 are part of the text width, so the gutters
    // are added on top of them.
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(TEXT, 20, word) + 16);
    QCOMPARE(f->width(), f->textWidth() + GUTTERS);

    QImage plain = TextProbe::render(*f);
    QCOMPARE(plain.pixelColor(0, 0).alpha(), 0);
    const QRect ink = TextProbe::inkBounds(plain);
    // Ink starts after the 2 px gutter and the 10 px margin, at 12. Up to 3 px more is accepted,
    // because a glyph may begin a little to the right of its origin.
    QVERIFY2(ink.left() >= 2 + 10 && ink.left() <= 2 + 10 + 3, qPrintable(QString::number(ink.left())));
    QVERIFY(ink.right() < f->width() - 2 - 6 + 1);

    const double width = f->width();
    f->setBackground(true);
    f->setBackgroundColor(0xFFFFFF);
    QCOMPARE(f->width(), width);
    const QImage filled = TextProbe::render(*f);
    // Opposite corners show that the background fills the whole box, gutters and margins included.
    for (const QPoint corner : {QPoint(0, 0), QPoint(filled.width() - 1, filled.height() - 1)})
        QCOMPARE(filled.pixelColor(corner), QColor(Qt::white));
    // Measured against white this time, the ink must lie exactly where it was before, so the
    // background does not move the text.
    QCOMPARE(TextProbe::inkBounds(filled, qRgb(255, 255, 255)), ink);
    QVERIFY(TextProbe::countColor(filled, 0x114069) > 10);
}

void TestTextField::inlineSizeAndFaceChangeMetrics()
{
    const auto sized = field(QStringLiteral("a<font size='30'>B</font>c"), face(TEXT, 14));
    // The largest run sets the height of the whole line.
    QCOMPARE(sized->textHeight(), TextProbe::lineHeight(TEXT, 30));
    // The runs inside the line count with their advance, the distance to the next glyph. Only the
    // run that ends the line is measured with lineWidth.
    QCOMPARE(sized->textWidth(), TextProbe::advance(TEXT, 14, QStringLiteral("a")) +
                                     TextProbe::advance(TEXT, 30, QStringLiteral("B")) +
                                     TextProbe::lineWidth(TEXT, 14, QStringLiteral("c")));
    const auto faced =
        field(QStringLiteral("<font face='") + DISPLAY + QStringLiteral("'>Hello</font>"), face(TEXT, 14));
    QCOMPARE(faced->textWidth(), TextProbe::lineWidth(DISPLAY, 14, QStringLiteral("Hello")));
    // Guards the comparison above: if both faces gave the same width, it would pass even when the
    // face attribute was ignored.
    QVERIFY(faced->textWidth() != TextProbe::lineWidth(TEXT, 14, QStringLiteral("Hello")));
}

void TestTextField::colourShowsInPixels()
{
    const auto f = field(QStringLiteral("HH<font color='#FF0000'>HH</font>"), face(DISPLAY, 30, 0x00AA00));
    const QImage image = TextProbe::render(*f);
    // The red run starts after the left gutter and the advance of the first two letters. Each half
    // must show plenty of its own colour and none of the other, so colours may not leak across the
    // boundary.
    const int half = int(2 + TextProbe::advance(DISPLAY, 30, QStringLiteral("HH")));
    const QRect left(0, 0, half, image.height());
    const QRect right(half, 0, image.width() - half, image.height());
    QVERIFY(TextProbe::countColor(image, 0x00AA00, 24, left) > 50);
    QCOMPARE(TextProbe::countColor(image, 0xFF0000, 24, left), 0);
    QVERIFY(TextProbe::countColor(image, 0xFF0000, 24, right) > 50);
    QCOMPARE(TextProbe::countColor(image, 0x00AA00, 24, right), 0);
}

void TestTextField::boldItalicUnderlineChangeInk()
{
    const TextFormat format = face(TEXT, 24);
    const QString word = QStringLiteral("mmmm");
    const auto plain = field(word, format);
    const QImage base = TextProbe::render(*plain);
    const QRect baseInk = TextProbe::inkBounds(base);

    const auto bold = field(QStringLiteral("<b>") + word + QStringLiteral("</b>"), format);
    // bold is optional, and an unset value counts as not bold.
    QVERIFY(bold->textFormatAt(0).bold.value_or(false));
    // Bold is told by the amount of ink, which must grow by more than 15 percent, so the face need
    // not be known.
    QVERIFY(TextProbe::inkAmount(TextProbe::render(*bold)) > 1.15 * TextProbe::inkAmount(base));

    const auto italic = field(QStringLiteral("<i>") + word + QStringLiteral("</i>"), format);
    const QImage slanted = TextProbe::render(*italic);
    QVERIFY(slanted != base);
    // Slanting must change the picture but not the height of the letters, so the ink starts on the
    // same row.
    QCOMPARE(TextProbe::inkBounds(slanted).top(), baseInk.top());

    const auto underlined = field(QStringLiteral("<u>") + word + QStringLiteral("</u>"), format);
    // The letter m has nothing below the baseline, so ink more than one pixel lower can only be
    // the underline.
    QVERIFY(TextProbe::inkBounds(TextProbe::render(*underlined)).bottom() > baseInk.bottom() + 1);
}

void TestTextField::paragraphAlignment()
{
    // The 300 px box leaves room on both sides of "ab". The last paragraph has no align attribute
    // and follows a centred one, so it also shows that alignment does not carry over.
    const auto f = field(QStringLiteral("<p align='right'>ab</p><p align='center'>ab</p><p>ab</p>"),
                         face(TEXT, 20), 300);
    const QImage image = TextProbe::render(*f);
    const double line = TextProbe::lineHeight(TEXT, 20);
    // Each line is measured in its own band, otherwise the ink of all three would merge into one
    // rectangle. The expected places are 298, 150 and 2, give or take 3 px for the space around
    // the glyphs.
    const QRect right = TextProbe::inkBounds(image, std::nullopt, lineBand(image, 0, line));
    const QRect centre = TextProbe::inkBounds(image, std::nullopt, lineBand(image, 1, line));
    const QRect left = TextProbe::inkBounds(image, std::nullopt, lineBand(image, 2, line));
    QVERIFY2(qAbs(right.right() - (300 - 2)) <= 3, qPrintable(QString::number(right.right())));
    QVERIFY2(qAbs(centre.center().x() - 150) <= 3, qPrintable(QString::number(centre.center().x())));
    QVERIFY2(qAbs(left.left() - 2) <= 3, qPrintable(QString::number(left.left())));
}

void TestTextField::lineBreaksAndParagraphs()
{
    // A br tag, a newline, and the start and end of a paragraph each break the line once, with no
    // blank line in between. That makes five lines, and text() reports every break as a newline.
    const auto f = field(QStringLiteral("one<br>two\nthree<p>four</p>five"), face(TEXT, 14));
    QCOMPARE(f->numLines(), 5);
    QCOMPARE(f->text(), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    QCOMPARE(f->height(), 5 * TextProbe::lineHeight(TEXT, 14) + GUTTERS);
}

void TestTextField::embeddedFontsOnRenderOnlyEmbeddedFaces()
{
    const QString word = QStringLiteral("Hello world");
    const QString system = QStringLiteral("DejaVu Serif");
    const auto f = field(word, face(system, 20));
    // The named font is not one of the embedded faces, so the fallback takes its place and the
    // system font is not used. Turning embedding off lays the existing text out again in the font
    // that was asked for.
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(EmbeddedFonts::fallback(), 20, word));
    QCOMPARE(EmbeddedFonts::fallback(), TEXT);
    f->setEmbedFonts(false);
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(system, 20, word));
}

void TestTextField::embeddedFontsOffRenderDeviceFonts()
{
    const QString word = QStringLiteral("Upgrade now");
    const auto f = field(word, face(DISPLAY, 22));
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(DISPLAY, 22, word));
    f->setEmbedFonts(false);
    QVERIFY(!f->embedFonts());
    // The reverse case: with embedding off an embedded face is not used either, and the device
    // family replaces it. The last check makes sure that the two fonts really differ in width for
    // this text.
    QCOMPARE(f->textWidth(), TextProbe::lineWidth(EmbeddedFonts::deviceFamily(), 22, word));
    QVERIFY(f->textWidth() != TextProbe::lineWidth(DISPLAY, 22, word));
}

void TestTextField::antiAliasingModesKeepTheLayout()
{
    const auto f = field(QStringLiteral("Small print at 11 px"), face(TEXT, 11));
    QCOMPARE(f->antiAliasing(), AbstractTextField::AntiAliasing::Advanced);
    const QSizeF advanced(f->width(), f->height());
    const QImage advancedImage = TextProbe::render(*f);
    f->setAntiAliasing(AbstractTextField::AntiAliasing::Normal);
    // The mode may change pixels but not measurements, so switching it cannot move anything placed
    // next to the field.
    QCOMPARE(QSizeF(f->width(), f->height()), advanced);
    QVERIFY(TextProbe::render(*f) != advancedImage);
}

void TestTextField::defaultFormatAndLaidOverFormat()
{
    const QString html = QStringLiteral("<font color='#0000FF' size='30'>a</font><b>b</b>");
    const auto f = field(html, face(TEXT, 14, 0xFF0000));
    // Attributes in the markup win over the default format. The second letter has no colour of its
    // own and takes the default red.
    QCOMPARE(f->textFormatAt(0).color, 0x0000FFu);
    QCOMPARE(f->textFormatAt(0).size, 30.0);
    QCOMPARE(f->textFormatAt(1).color, 0xFF0000u);

    // Only the properties that are set here replace those of the text. Colour and size change for
    // both letters, while bold and the font stay as they were.
    f->setTextFormat(TextFormat().withColor(0x00FF00).withSize(16));
    QCOMPARE(f->textFormatAt(0).color, 0x00FF00u);
    QCOMPARE(f->textFormatAt(0).size, 16.0);
    QCOMPARE(f->textFormatAt(1).bold, true);
    QCOMPARE(f->textFormatAt(1).font, TEXT);

    // Setting the text again starts from the default format, so what setTextFormat laid over the
    // old text is gone and the second letter is red once more.
    f->setHtmlText(html);
    QCOMPARE(f->textFormatAt(0).color, 0x0000FFu);
    QCOMPARE(f->textFormatAt(1).color, 0xFF0000u);

    // Unlike setTextFormat, setTextColor reaches both the text that is there and the text set
    // afterwards, as the plain text below shows.
    f->setTextColor(0x123456);
    QCOMPARE(f->textFormatAt(0).color, 0x123456u);
    f->setText(QStringLiteral("later"));
    QCOMPARE(f->textFormatAt(0).color, 0x123456u);
}

void TestTextField::plainTextIsNotMarkup()
{
    const auto f = field(QString(), face(TEXT, 14, 0x333333));
    f->setText(QStringLiteral("<b>x</b> &amp;\nsecond"));
    // Tags and entities come back letter for letter. Character 1 is the b of the literal tag and
    // must not be bold, while the newline still starts a second line.
    QCOMPARE(f->text(), QStringLiteral("<b>x</b> &amp;\nsecond"));
    QCOMPARE(f->numLines(), 2);
    QVERIFY(!f->textFormatAt(1).bold.value_or(false));
    QCOMPARE(f->textFormatAt(1).color, 0x333333u);
}

QTEST_MAIN(TestTextField)
#include "tst_textfield.moc"
