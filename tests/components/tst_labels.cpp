/*
 * Checks the text labels of the tablet interface: the font, size, colour, alignment and sizing
 * they get from their constructors, and how that style mixes with inline HTML and with text set
 * later. Two tables drive the broad tests, one with default arguments and one with explicit ones;
 * the data functions pass row numbers and the tests look the case up again. The remaining tests
 * single out labels whose style yields to inline tags, labels that impose theirs on the initial
 * text, and labels with a badge or a device font. Labels are used without a stage, and pixel
 * checks go through TextProbe.
 */
#include "platform/text/EmbeddedFonts.h"
#include "support/TestFonts.h"
#include "support/TextProbe.h"
#include "tablet/android/Fonts.h"
#include "tablet/android/components/labels/AboutViewLabel.h"
#include "tablet/android/components/labels/BackBtnLabel.h"
#include "tablet/android/components/labels/BottomNavBtnLabel.h"
#include "tablet/android/components/labels/BulletSubHeader.h"
#include "tablet/android/components/labels/BulletTitle.h"
#include "tablet/android/components/labels/BundlesBtnLabel.h"
#include "tablet/android/components/labels/BundlesMiscLegalLabel.h"
#include "tablet/android/components/labels/BundlesOffersGridTopBarLabel.h"
#include "tablet/android/components/labels/BundlesOffersToggleBtnLabel.h"
#include "tablet/android/components/labels/BundlesViewTermsAndConditionsCtaLabel.h"
#include "tablet/android/components/labels/BundlesViewTitleLabel.h"
#include "tablet/android/components/labels/ChannelOverviewAlphabetLabel.h"
#include "tablet/android/components/labels/ChannelOverviewCellTitleLabel.h"
#include "tablet/android/components/labels/ChannelOverviewTogglesFiltersLabel.h"
#include "tablet/android/components/labels/CompareItCtaCta.h"
#include "tablet/android/components/labels/CompareItSpeedLabel.h"
#include "tablet/android/components/labels/CornerPromoDescLabel.h"
#include "tablet/android/components/labels/CustomSpeedCtaHeaderLabel.h"
#include "tablet/android/components/labels/CustomSpeedSelectedSpeedLabel.h"
#include "tablet/android/components/labels/CustomSpeedTitleLabel.h"
#include "tablet/android/components/labels/DetailsContentDesc.h"
#include "tablet/android/components/labels/DetailsContentHeaderLabel.h"
#include "tablet/android/components/labels/DetailsContentTitleLabel.h"
#include "tablet/android/components/labels/DetailsToggleBtnLabel.h"
#include "tablet/android/components/labels/HomePageMenuButtonLabel.h"
#include "tablet/android/components/labels/InternetDeviceNumToggleLabel.h"
#include "tablet/android/components/labels/InternetMultipleDevicesMaxMsgLabel.h"
#include "tablet/android/components/labels/InternetMultipleDevicesMaxMsgResetLabel.h"
#include "tablet/android/components/labels/InternetMultipleDevicesPromptCopy.h"
#include "tablet/android/components/labels/InternetSpeedMatchSpeedToggleBtnLabel.h"
#include "tablet/android/components/labels/InternetSpeedMatchTabletSpeedLabel.h"
#include "tablet/android/components/labels/InternetSpeedMatchTabletTitleLabel.h"
#include "tablet/android/components/labels/LegalLabel.h"
#include "tablet/android/components/labels/SpeedBoxSpeedItemLabel.h"
#include "tablet/android/components/labels/TvInteractiveHeaderLabel.h"
#include "tablet/android/components/labels/TvKeepSeriesItemNumLabel.h"
#include "tablet/android/components/labels/TvKeepSeriesItemTitleLabel.h"
#include "tablet/android/components/labels/TvKeepSeriesSelectBarLabel.h"
#include "tablet/android/components/labels/TvRecordShowPromptCopy.h"
#include "tablet/android/components/labels/TvRecordShowsCopyUnderPhone.h"
#include "tablet/android/components/labels/TvViewShowGridButtonLabel.h"
#include "tablet/android/components/labels/UpgradeViewCtaButtonLabel.h"

#include <QApplication>

#include <QTest>
#include <functional>

#include <memory>

using AutoSize = AbstractTextField::AutoSize;
using AA = AbstractTextField::AntiAliasing;

namespace {
const QString DISPLAY = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
const QString TEXT = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN;
// Must stay equal to the colour written in blue(), because tests compare rendered pixels and text
// formats with this number.
constexpr quint32 BLUE = 0x0000FF;

using Factory = AbstractTextField* (*)(const QString&);

/// What each label class looks like with its default arguments (required ones as callers pass them).
struct LabelCase {
    // Used as the test row's name and also as a lookup key in centredParagraphsAnchoredLeft_data.
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture. The label returned
    // belongs to the caller, which passes it to own().
    Factory make;
    // Empty when the label sets no font by itself, as in the InternetDeviceNumToggleLabel row;
    // styles() then expects the format's field to be unset as well. The size below works the same
    // way.
    std::optional<QString> font;
    std::optional<double> size;
    quint32 color;
    TextAlign align;
    // Independent of align: with centred text and AutoSize::Left, the lines are centred within the
    // label while its left edge stays put as it grows.
    AutoSize autoSize;
    AA antiAliasing;
    // Also decides what styles() expects of later text: true means that the style persists, false
    // that it is lost.
    bool embedFonts;
};

// Each lambda states its return type, since otherwise it would return a pointer to its own label
// class and not convert to Factory. Tests refer to rows by index while they run; the order has no
// further meaning.
const LabelCase LABELS[] = {
    {"LegalLabel", [](const QString& s) -> AbstractTextField* { return new LegalLabel(s); }, TEXT, 10,
     0x4B4B4B, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"BundlesBtnLabel", [](const QString& s) -> AbstractTextField* { return new BundlesBtnLabel(s); },
     DISPLAY, 24, 0xFFFFFF, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"AboutViewLabel", [](const QString& s) -> AbstractTextField* { return new AboutViewLabel(s); }, TEXT, 20,
     0xFFFFFF, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"BundlesMiscLegalLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesMiscLegalLabel(s); }, TEXT, 11, 0x454545,
     TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"CornerPromoDescLabel",
     [](const QString& s) -> AbstractTextField* { return new CornerPromoDescLabel(s); }, DISPLAY, 20,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"DetailsContentDesc", [](const QString& s) -> AbstractTextField* { return new DetailsContentDesc(s); },
     TEXT, 14, 0x333333, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"UpgradeViewCtaButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new UpgradeViewCtaButtonLabel(s); }, DISPLAY, 22,
     0xCD040B, TextAlign::Left, AutoSize::Left, AA::Advanced, false},
    {"BackBtnLabel", [](const QString& s) -> AbstractTextField* { return new BackBtnLabel(s); }, DISPLAY, 24,
     0x000000, TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"DetailsContentTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsContentTitleLabel(s); }, TEXT, 18.6,
     0xED1C24, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"DetailsContentHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsContentHeaderLabel(s); }, DISPLAY, 23,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"ChannelOverviewCellTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewCellTitleLabel(s); }, TEXT, 18,
     0x454545, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"BundlesViewTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesViewTitleLabel(s); }, TEXT, 33, 0xFFFFFF,
     TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"BundlesOffersGridTopBarLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesOffersGridTopBarLabel(s); }, DISPLAY,
     17.5, 0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"ChannelOverviewTogglesFiltersLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewTogglesFiltersLabel(s); }, TEXT,
     18, 0xA6A6A6, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"InternetMultipleDevicesPromptCopy",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesPromptCopy(s); }, DISPLAY,
     40, 0x333333, TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"BottomNavBtnLabel", [](const QString& s) -> AbstractTextField* { return new BottomNavBtnLabel(s); },
     DISPLAY, 23, 0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"DetailsToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsToggleBtnLabel(s); }, TEXT, 13, 0xFFFFFF,
     TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"CustomSpeedTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedTitleLabel(s); }, DISPLAY, 50,
     0xED1C24, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"CustomSpeedCtaHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedCtaHeaderLabel(s); }, DISPLAY, 23,
     0x333333, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"CustomSpeedSelectedSpeedLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedSelectedSpeedLabel(s); }, DISPLAY, 25,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"CompareItCtaCta", [](const QString& s) -> AbstractTextField* { return new CompareItCtaCta(s); },
     DISPLAY, 17, 0x0066CC, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"HomePageMenuButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new HomePageMenuButtonLabel(s); }, DISPLAY, 22,
     0xFFFFFF, TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"BundlesViewTermsAndConditionsCtaLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesViewTermsAndConditionsCtaLabel(s); },
     TEXT, 10, 0x808285, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"BulletSubHeader", [](const QString& s) -> AbstractTextField* { return new BulletSubHeader(s); }, TEXT,
     16.5, 0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"TvRecordShowsCopyUnderPhone",
     [](const QString& s) -> AbstractTextField* { return new TvRecordShowsCopyUnderPhone(s); }, DISPLAY, 17.5,
     0x333333, TextAlign::Center, AutoSize::Left, AA::Advanced, true},
    {"InternetSpeedMatchTabletTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchTabletTitleLabel(s); }, TEXT,
     18, 0x3C4D4D, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"BundlesOffersToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesOffersToggleBtnLabel(s); }, TEXT, 14,
     0x535353, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"InternetMultipleDevicesMaxMsgResetLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesMaxMsgResetLabel(s); },
     TEXT, 18.89, 0x525252, TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"InternetSpeedMatchTabletSpeedLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchTabletSpeedLabel(s); }, TEXT,
     14, 0x3C4D4D, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"BulletTitle", [](const QString& s) -> AbstractTextField* { return new BulletTitle(s); }, DISPLAY, 23,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"InternetMultipleDevicesMaxMsgLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesMaxMsgLabel(20, s); },
     TEXT, 20, 0xFFFFFF, TextAlign::Center, AutoSize::Center, AA::Advanced, true},
    {"TvRecordShowPromptCopy",
     [](const QString& s) -> AbstractTextField* { return new TvRecordShowPromptCopy(s); }, TEXT, 40, 0x000000,
     TextAlign::Center, AutoSize::Left, AA::Advanced, true},
    {"ChannelOverviewAlphabetLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewAlphabetLabel(s); }, TEXT, 14,
     0x000000, TextAlign::Center, AutoSize::Center, AA::Normal, true},
    {"TvInteractiveHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new TvInteractiveHeaderLabel(s); }, TEXT, 12,
     0xFFFFFF, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"InternetDeviceNumToggleLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetDeviceNumToggleLabel(s); }, std::nullopt,
     std::nullopt, 0x333333, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"CompareItSpeedLabel", [](const QString& s) -> AbstractTextField* { return new CompareItSpeedLabel(s); },
     TEXT, 15, 0x333333, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"InternetSpeedMatchSpeedToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchSpeedToggleBtnLabel(s); },
     TEXT, 14.99, 0x000000, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
    {"TvViewShowGridButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new TvViewShowGridButtonLabel(s); }, TEXT, 13,
     0xFFFFFF, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"TvKeepSeriesSelectBarLabel",
     [](const QString& s) -> AbstractTextField* {
         return new TvKeepSeriesSelectBarLabel(s, DISPLAY, 20.69, 0x000000);
     },
     DISPLAY, 20.69, 0x000000, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"TvKeepSeriesItemNumLabel",
     [](const QString& s) -> AbstractTextField* { return new TvKeepSeriesItemNumLabel(s); }, DISPLAY, 37,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"TvKeepSeriesItemTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new TvKeepSeriesItemTitleLabel(s); }, DISPLAY, 16,
     0x000000, TextAlign::Left, AutoSize::Left, AA::Normal, true},
    {"SpeedBoxSpeedItemLabel",
     [](const QString& s) -> AbstractTextField* { return new SpeedBoxSpeedItemLabel(s); }, DISPLAY, 20,
     0x949494, TextAlign::Left, AutoSize::Left, AA::Advanced, true},
};

// Takes over the raw pointer from a factory or a new expression, so the label is freed even when a
// failing QCOMPARE returns early.
std::unique_ptr<AbstractTextField> own(AbstractTextField* label)
{
    return std::unique_ptr<AbstractTextField>(label);
}

QString blue(const QString& text)
{
    return QStringLiteral("<font color='#0000FF'>") + text + QStringLiteral("</font>");
}
} // namespace

// The macro specialises a template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(TextFormat)

namespace {
/// A label made with explicit style arguments and the fields they must set.
struct ArgumentCase {
    const char* name;
    std::function<AbstractTextField*()> make;
    // Unset fields are not compared, so a row lists the fields that matter to it, which may
    // include defaults that must survive the given arguments.
    TextFormat expected;
    // The fixed width passed to the constructor, or -1 when the label sizes itself, in which case
    // the test skips the width check.
    double width;
};

// Builds the whole list anew on each call. The data function and the test both call it and match
// by index, so the order must not depend on anything that varies between calls.
std::vector<ArgumentCase> argumentCases()
{
    // Captured by value below: the lambdas run after this function has returned, when a reference
    // to the local string would dangle.
    const QString s = QStringLiteral("Ag");
    return {
        {"LegalLabel size, colour", [s] { return new LegalLabel(s, 11, 0x000000); },
         TextFormat().withSize(11).withColor(0x000000), -1},
        {"BundlesBtnLabel w, h, then colour", [s] { return new BundlesBtnLabel(s, 200, -1, 0x000000); },
         TextFormat().withColor(0x000000), 200},
        {"AboutViewLabel font, size", [s] { return new AboutViewLabel(s, DISPLAY, 30); },
         TextFormat().withFont(DISPLAY).withSize(30), -1},
        {"BundlesMiscLegalLabel size, colour", [s] { return new BundlesMiscLegalLabel(s, 12, 0x111111); },
         TextFormat().withSize(12).withColor(0x111111), -1},
        {"BundlesViewTitleLabel colour, font",
         [s] { return new BundlesViewTitleLabel(s, 0x454545, DISPLAY); },
         TextFormat().withColor(0x454545).withFont(DISPLAY).withSize(33), -1},
        {"InternetMultipleDevicesPromptCopy size",
         [s] { return new InternetMultipleDevicesPromptCopy(s, 59); }, TextFormat().withSize(59), -1},
        {"InternetMultipleDevicesMaxMsgLabel size first",
         [s] { return new InternetMultipleDevicesMaxMsgLabel(40, s); }, TextFormat().withSize(40), -1},
        {"TvRecordShowPromptCopy font, size, letter spacing",
         [s] { return new TvRecordShowPromptCopy(s, DISPLAY, 36, 2); },
         TextFormat().withFont(DISPLAY).withSize(36).withLetterSpacing(2).withLeading(-3.5), -1},
        {"InternetDeviceNumToggleLabel font, size",
         [s] { return new InternetDeviceNumToggleLabel(s, TEXT, 23); },
         TextFormat().withFont(TEXT).withSize(23).withColor(0x333333), -1},
        {"TvKeepSeriesSelectBarLabel font, size, colour",
         [s] { return new TvKeepSeriesSelectBarLabel(s, TEXT, 18, 0x123456, 250); },
         TextFormat().withFont(TEXT).withSize(18).withColor(0x123456), 250},
        {"TvViewShowGridButtonLabel colour", [s] { return new TvViewShowGridButtonLabel(s, 0x114069); },
         TextFormat().withColor(0x114069).withSize(13), -1},
        {"DetailsContentDesc w", [s] { return new DetailsContentDesc(s, 300); },
         TextFormat().withLeading(-0.5), 300},
        {"LegalLabel w, h", [s] { return new LegalLabel(s, 10, 0x4B4B4B, 320, 40); },
         TextFormat().withSize(10), 320},
    };
}

/// Fails on the first field that `expected` sets and `actual` does not match.
void compareSetFields(const TextFormat& actual, const TextFormat& expected)
{
    // QCOMPARE returns from this helper and not from its caller, so after a mismatch the calling
    // test is marked as failed but carries on to its width checks.
    if (expected.font)
        QCOMPARE(actual.font, expected.font);
    if (expected.size)
        QCOMPARE(actual.size, expected.size);
    if (expected.color)
        QCOMPARE(actual.color, expected.color);
    if (expected.letterSpacing)
        QCOMPARE(actual.letterSpacing, expected.letterSpacing);
    if (expected.leading)
        QCOMPARE(actual.leading, expected.leading);
}

/// The part of the first line above its middle, where only that line's glyphs lie.
QRect firstLineTop(const QImage& image, double lineHeight)
{
    // For a line height of 21 this gives int(12.5), so 12 rows. Limiting the area to about half
    // the line keeps the second line's wider ink out of the measurement.
    return QRect(0, 0, image.width(), int(2 + lineHeight / 2));
}
} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void styles_data();
    void styles();
    void styleArguments_data();
    void styleArguments();
    void extras();

    void presetLabelShowsInlineColour();
    void imposedLabelOverridesInlineColourOfItsInitialTextOnly();
    void imposedLabelKeepsInlineBoldItalicUnderline();
    void inlineAlignmentWinsOnlyInPresetLabels();
    void centredParagraphsAnchoredLeft_data();
    void centredParagraphsAnchoredLeft();
    void centreLabelGrowsAroundItsCentre();
    void showGridButtonBadge_data();
    void showGridButtonBadge();
    void upgradeButtonUsesDeviceBoldAndStylesItsInitialTextOnly();
    void selectBarStylesItsTextAndLaterText();
};

void TestLabels::initTestCase()
{
    QCOMPARE(TestFonts::ensureRegistered(), QStringList());
}

void TestLabels::styles_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < std::size(LABELS); ++i)
        QTest::newRow(LABELS[i].name) << int(i);
}

// Checks the style twice: on the constructor's text and on text assigned afterwards. The second
// part tells a lasting style from one applied to the initial text, a difference that the first
// part cannot show.
void TestLabels::styles()
{
    QFETCH(int, row);
    const LabelCase& c = LABELS[row];
    const auto label = own(c.make(QStringLiteral("Ag")));
    const TextFormat f = label->textFormatAt(0);
    QCOMPARE(f.font, c.font);
    QCOMPARE(f.size, c.size);
    QCOMPARE(f.color, c.color);
    QCOMPARE(f.align, c.align);
    QCOMPARE(label->autoSize(), c.autoSize);
    QCOMPARE(label->antiAliasing(), c.antiAliasing);
    QCOMPARE(label->embedFonts(), c.embedFonts);
    // Wrapping comes with an explicit width, as styleArguments checks; with the defaults it must
    // stay off so that the label grows with its text.
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->pos(), QPointF(0, 0));

    label->setHtmlText(QStringLiteral("Later"));
    const TextFormat later = label->textFormatAt(0);
    if (c.embedFonts) {
        QCOMPARE(later, f);
    } else {
        QCOMPARE(later, TextFormat()); // styled on its initial text only
    }
}

void TestLabels::styleArguments_data()
{
    QTest::addColumn<int>("row");
    const auto cases = argumentCases();
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

void TestLabels::styleArguments()
{
    QFETCH(int, row);
    // Copied by value because the vector is a temporary that is gone after this statement; a
    // reference into it would dangle.
    const ArgumentCase c = argumentCases()[size_t(row)];
    const auto label = own(c.make());
    compareSetFields(label->textFormatAt(0), c.expected);
    // An explicit width must turn wrapping on and be kept exactly, even though the two-letter
    // sample is much narrower.
    if (c.width > 0) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->width(), c.width);
    }
}

void TestLabels::extras()
{
    const double line = TextProbe::lineHeight(TEXT, 14);
    const auto desc = own(new DetailsContentDesc(QStringLiteral("one<br>two<br>three")));
    // Leading counts between lines, not after the last one: three lines have two gaps of -0.5, so
    // a line height of 17 gives 51 - 1 = 50.
    QCOMPARE(desc->textHeight(), 3 * line - 2 * 0.5);

    const auto prompt = own(new TvRecordShowPromptCopy(QStringLiteral("Record")));
    const auto spaced = own(new TvRecordShowPromptCopy(QStringLiteral("Record"), TEXT, 40, 3));
    QCOMPARE(prompt->textFormatAt(0).leading, -3.5);
    // Spacing follows the last letter too: "Record" has 6 letters, so 3 units of spacing add 18
    // and not 15. The font and size passed to the second label repeat the defaults, which leaves
    // the spacing as the one difference.
    QCOMPARE(spaced->textWidth(), prompt->textWidth() + 6 * 3);

    QCOMPARE(
        own(new BundlesViewTermsAndConditionsCtaLabel(QStringLiteral("Terms")))->textFormatAt(0).underline,
        true);
    QCOMPARE(own(new UpgradeViewCtaButtonLabel(QStringLiteral("Upgrade")))->textFormatAt(0).bold, true);
    QCOMPARE(ChannelOverviewAlphabetLabel(QStringLiteral("A")).defaultColor(), 0x000000u);
}

// Here the label's colour is a default that an inline font tag replaces. The size of 30 gives
// strokes broad enough to hold pixels of the pure colour, since blended edge pixels do not count
// towards the more than 50 needed.
void TestLabels::presetLabelShowsInlineColour()
{
    const auto label = own(new LegalLabel(blue(QStringLiteral("HHHH")), 30));
    QCOMPARE(label->textFormatAt(0).color, BLUE);
    const QImage image = TextProbe::render(*label);
    QVERIFY(TextProbe::countColor(image, BLUE) > 50);
    QCOMPARE(TextProbe::countColor(image, 0x4B4B4B), 0);
}

// The label goes through three states: the constructor's text ignores the blue tag, the same HTML
// set later shows blue, and plain text set after that is red again. The label's style thus
// overrides tags once and then serves as the default format.
void TestLabels::imposedLabelOverridesInlineColourOfItsInitialTextOnly()
{
    const QString html = blue(QStringLiteral("HHHH"));
    const auto label = own(new DetailsContentTitleLabel(html));
    QCOMPARE(label->textFormatAt(0).color, 0xED1C24u);
    QImage image = TextProbe::render(*label);
    QVERIFY(TextProbe::countColor(image, 0xED1C24) > 20);
    QCOMPARE(TextProbe::countColor(image, BLUE), 0);

    label->setHtmlText(html);
    QCOMPARE(label->textFormatAt(0).color, BLUE);
    image = TextProbe::render(*label);
    QVERIFY(TextProbe::countColor(image, BLUE) > 20);
    QCOMPARE(TextProbe::countColor(image, 0xED1C24), 0);

    label->setText(QStringLiteral("plain"));
    QCOMPARE(label->textFormatAt(0).color, 0xED1C24u);
}

// Imposing replaces font and size but leaves weight, slant and underline alone: the inner tag's
// DISPLAY and 40 give way to TEXT and 18.6, while the outer b, i and u tags remain in force.
void TestLabels::imposedLabelKeepsInlineBoldItalicUnderline()
{
    const QString inner = QStringLiteral("<font face='%1' size='40'>x</font>");
    const auto imposed = own(new DetailsContentTitleLabel(QStringLiteral("<b><i><u>") + inner.arg(DISPLAY) +
                                                          QStringLiteral("</u></i></b>")));
    const TextFormat f = imposed->textFormatAt(0);
    QCOMPARE(f.bold, true);
    QCOMPARE(f.italic, true);
    QCOMPARE(f.underline, true);
    QCOMPARE(f.font, TEXT);
    QCOMPARE(f.size, 18.6);

    // The counter-check on a label whose style is a default: it starts from DISPLAY and 23, yet
    // the tag's TEXT and 40 win, and the line height follows them.
    const auto preset = own(new DetailsContentHeaderLabel(inner.arg(TEXT)));
    QCOMPARE(preset->textFormatAt(0).font, TEXT);
    QCOMPARE(preset->textFormatAt(0).size, 40.0);
    QCOMPARE(preset->textHeight(), TextProbe::lineHeight(TEXT, 40));
}

// BulletTitle has left alignment as a default and gives way to the tag; BackBtnLabel imposes
// centre on its initial text and ignores it.
void TestLabels::inlineAlignmentWinsOnlyInPresetLabels()
{
    const QString right = QStringLiteral("<p align='right'>x</p>");
    QCOMPARE(own(new BulletTitle(right))->textFormatAt(0).align, TextAlign::Right);
    QCOMPARE(own(new BackBtnLabel(right))->textFormatAt(0).align, TextAlign::Center);
}

// Picks the two rows that combine TextAlign::Center with AutoSize::Left. The names are compared
// literally, so a renamed table entry would drop out of this test without a message.
void TestLabels::centredParagraphsAnchoredLeft_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < std::size(LABELS); ++i) {
        const QString name = QLatin1String(LABELS[i].name);
        if (name == QLatin1String("TvRecordShowsCopyUnderPhone") ||
            name == QLatin1String("TvRecordShowPromptCopy"))
            QTest::newRow(LABELS[i].name) << int(i);
    }
}

void TestLabels::centredParagraphsAnchoredLeft()
{
    QFETCH(int, row);
    const LabelCase& c = LABELS[row];
    // The longer second paragraph sets the label's width, which leaves the short first one room to
    // be centred in; with equal lengths the check would prove nothing.
    const auto label = own(c.make(QStringLiteral("<p>Tap</p><p>to record several shows</p>")));
    const QImage image = TextProbe::render(*label);
    // Font and size are dereferenced without a check, which holds for the two rows chosen, as both
    // set them. The size is cut to a whole number, so 17.5 is measured as 17; the result just
    // bounds the band that is searched for ink.
    const QRect shortLine = TextProbe::inkBounds(
        image, std::nullopt, firstLineTop(image, TextProbe::lineHeight(*c.font, int(*c.size))));
    // Two pixels of tolerance leave room for glyph ink that is not symmetric: in a label 300 wide,
    // the ink's centre may lie from 148 to 152.
    QVERIFY2(qAbs(shortLine.center().x() - label->width() / 2) <= 2,
             qPrintable(QStringLiteral("%1 of %2").arg(shortLine.center().x()).arg(label->width())));

    // The position is set first, because at x 0 a left edge that stays put could not be told from
    // one reset to 0.
    label->setPosition(100, 50);
    const double before = label->width();
    label->setHtmlText(QStringLiteral("<p>Tap</p><p>to record several shows at once</p>"));
    QVERIFY(label->width() > before);
    QCOMPARE(label->x(), 100.0);
}

// The mirror of the previous test: with AutoSize::Center the middle stays fixed and the left edge
// moves. A label 60 wide at x 640 has its centre at 670; grown to 260 it must start at 540.
void TestLabels::centreLabelGrowsAroundItsCentre()
{
    const auto label = own(new BackBtnLabel(QStringLiteral("Back")));
    label->setPosition(640, 700);
    const double centre = label->x() + label->width() / 2;
    label->setHtmlText(QStringLiteral("Back to the home screen"));
    QCOMPARE(label->x() + label->width() / 2, centre);
    QVERIFY(label->x() < 640);
}

// -1 means no background, so 0 has to count as a real value; the last row guards against a check
// that treats 0 as absent.
void TestLabels::showGridButtonBadge_data()
{
    QTest::addColumn<int>("bgColor");
    QTest::addColumn<bool>("badge");
    QTest::newRow("no background") << -1 << false;
    QTest::newRow("background") << 0x114069 << true;
    QTest::newRow("background 0") << 0 << true;
}

// A background turns the label into a badge: the size drops from 13 to 12 and the text gains 3
// units of margin on either side. For a word 30 wide, textWidth must be 36.
void TestLabels::showGridButtonBadge()
{
    QFETCH(int, bgColor);
    QFETCH(bool, badge);
    const QString word = QStringLiteral("NEW");
    const auto label = own(new TvViewShowGridButtonLabel(word, 0x114069, bgColor));
    QCOMPARE(label->background(), badge);
    const TextFormat f = label->textFormatAt(0);
    const int size = badge ? 12 : 13;
    QCOMPARE(f.size, double(size));
    QCOMPARE(f.color, 0x114069u);
    const double margins = badge ? 6 : 0;
    QCOMPARE(label->textWidth(), TextProbe::lineWidth(TEXT, size, word) + margins);
    QCOMPARE(label->antiAliasing(), AA::Normal);

    const QImage image = TextProbe::render(*label);
    if (badge) {
        QCOMPARE(label->backgroundColor(), 0xFFFFFFu);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
        // White counts as the background here, so the ink found is the text. It must start no
        // earlier than x 5, which leaves room for the left margin of 3.
        QVERIFY(TextProbe::inkBounds(image, qRgb(255, 255, 255)).left() >= 2 + 3);
    } else {
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
}

void TestLabels::upgradeButtonUsesDeviceBoldAndStylesItsInitialTextOnly()
{
    const QString word = QStringLiteral("Upgrade now");
    const auto label = own(new UpgradeViewCtaButtonLabel(word));
    // This label does not use embedded fonts, so the expected width is computed from the device
    // family at 22 pixels bold through Qt's own metrics, independent of the label's code.
    QFont deviceBold(EmbeddedFonts::deviceFamily());
    deviceBold.setPixelSize(22);
    deviceBold.setBold(true);
    QCOMPARE(label->textWidth(), QFontMetricsF(deviceBold).horizontalAdvance(word));
    QVERIFY(TextProbe::countColor(TextProbe::render(*label), 0xCD040B) > 20);

    // The very same word is set again, so a change in format can come from the assignment alone.
    // The label falls back to an empty format, and its height is that of the device family at 12.
    label->setHtmlText(word);
    QCOMPARE(label->textFormatAt(0), TextFormat());
    QCOMPARE(label->textHeight(), TextProbe::lineHeight(EmbeddedFonts::deviceFamily(), 12));
}

void TestLabels::selectBarStylesItsTextAndLaterText()
{
    const auto label =
        own(new TvKeepSeriesSelectBarLabel(blue(QStringLiteral("S")), DISPLAY, 20.69, 0x000000));
    QCOMPARE(label->textFormatAt(0).color, 0x000000u);
    QCOMPARE(label->textFormatAt(0).font, DISPLAY);
    // The untagged x after the tagged S shows where the tag's reach ends: character 0 is blue,
    // while character 1 falls back to black at 20.69. The style imposed on the initial text
    // therefore also serves as the default for later text.
    label->setHtmlText(blue(QStringLiteral("S")) + QStringLiteral("x"));
    QCOMPARE(label->textFormatAt(0).color, BLUE);
    QCOMPARE(label->textFormatAt(1).color, 0x000000u);
    QCOMPARE(label->textFormatAt(1).size, 20.69);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc file has to be included after it for
// the meta-object code to be built.
QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
