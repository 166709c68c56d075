#include "platform/text/EmbeddedFonts.h"
#include "support/TestFonts.h"
#include "support/TextProbe.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/Labels.h"

#include <QApplication>

#include <QTest>
#include <functional>

#include <memory>

using AutoSize = AbstractTextField::AutoSize;
using AA = AbstractTextField::AntiAliasing;

namespace {
const QString DISPLAY = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
const QString TEXT = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN;
constexpr quint32 BLUE = 0x0000FF;

using Factory = AbstractTextField* (*)(const QString&);

/// Each label class made with its default arguments (required ones as callers pass them), and
/// the style entry it must apply.
struct LabelCase {
    const char* name;
    Factory make;
    const LabelStyle* style;
    /// The style arguments `make` passes; they win over the entry's fields.
    TextFormat arguments;
};

const LabelCase LABELS[] = {
    {"LegalLabel",
     [](const QString& s) -> AbstractTextField* { return new LegalLabel(s); },
     &LabelStyles::LEGAL,
     {}},
    {"BundlesBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesBtnLabel(s); },
     &LabelStyles::BUNDLES_BTN,
     {}},
    {"AboutViewLabel",
     [](const QString& s) -> AbstractTextField* { return new AboutViewLabel(s); },
     &LabelStyles::ABOUT_VIEW,
     {}},
    {"BundlesMiscLegalLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesMiscLegalLabel(s); },
     &LabelStyles::BUNDLES_MISC_LEGAL,
     {}},
    {"CornerPromoDescLabel",
     [](const QString& s) -> AbstractTextField* { return new CornerPromoDescLabel(s); },
     &LabelStyles::CORNER_PROMO_DESC,
     {}},
    {"DetailsContentDesc",
     [](const QString& s) -> AbstractTextField* { return new DetailsContentDesc(s); },
     &LabelStyles::DETAILS_CONTENT_DESC,
     {}},
    {"UpgradeViewCtaButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new UpgradeViewCtaButtonLabel(s); },
     &LabelStyles::UPGRADE_VIEW_CTA_BUTTON,
     {}},
    {"BackBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new BackBtnLabel(s); },
     &LabelStyles::BACK_BTN,
     {}},
    {"DetailsContentTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsContentTitleLabel(s); },
     &LabelStyles::DETAILS_CONTENT_TITLE,
     {}},
    {"DetailsContentHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsContentHeaderLabel(s); },
     &LabelStyles::DETAILS_CONTENT_HEADER,
     {}},
    {"ChannelOverviewCellTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewCellTitleLabel(s); },
     &LabelStyles::CHANNEL_OVERVIEW_CELL_TITLE,
     {}},
    {"BundlesViewTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesViewTitleLabel(s); },
     &LabelStyles::BUNDLES_VIEW_TITLE,
     {}},
    {"BundlesOffersGridTopBarLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesOffersGridTopBarLabel(s); },
     &LabelStyles::BUNDLES_OFFERS_GRID_TOP_BAR,
     {}},
    {"ChannelOverviewTogglesFiltersLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewTogglesFiltersLabel(s); },
     &LabelStyles::CHANNEL_OVERVIEW_TOGGLES_FILTERS,
     {}},
    {"InternetMultipleDevicesPromptCopy",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesPromptCopy(s); },
     &LabelStyles::INTERNET_MULTIPLE_DEVICES_PROMPT_COPY,
     {}},
    {"BottomNavBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new BottomNavBtnLabel(s); },
     &LabelStyles::BOTTOM_NAV_BTN,
     {}},
    {"DetailsToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new DetailsToggleBtnLabel(s); },
     &LabelStyles::DETAILS_TOGGLE_BTN,
     {}},
    {"CustomSpeedTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedTitleLabel(s); },
     &LabelStyles::CUSTOM_SPEED_TITLE,
     {}},
    {"CustomSpeedCtaHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedCtaHeaderLabel(s); },
     &LabelStyles::CUSTOM_SPEED_CTA_HEADER,
     {}},
    {"CustomSpeedSelectedSpeedLabel",
     [](const QString& s) -> AbstractTextField* { return new CustomSpeedSelectedSpeedLabel(s); },
     &LabelStyles::CUSTOM_SPEED_SELECTED_SPEED,
     {}},
    {"CompareItCtaCta",
     [](const QString& s) -> AbstractTextField* { return new CompareItCtaCta(s); },
     &LabelStyles::COMPARE_IT_CTA_CTA,
     {}},
    {"HomePageMenuButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new HomePageMenuButtonLabel(s); },
     &LabelStyles::HOME_PAGE_MENU_BUTTON,
     {}},
    {"BundlesViewTermsAndConditionsCtaLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesViewTermsAndConditionsCtaLabel(s); },
     &LabelStyles::BUNDLES_VIEW_TERMS_AND_CONDITIONS_CTA,
     {}},
    {"BulletSubHeader",
     [](const QString& s) -> AbstractTextField* { return new BulletSubHeader(s); },
     &LabelStyles::BULLET_SUB_HEADER,
     {}},
    {"TvRecordShowsCopyUnderPhone",
     [](const QString& s) -> AbstractTextField* { return new TvRecordShowsCopyUnderPhone(s); },
     &LabelStyles::TV_RECORD_SHOWS_COPY_UNDER_PHONE,
     {}},
    {"InternetSpeedMatchTabletTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchTabletTitleLabel(s); },
     &LabelStyles::INTERNET_SPEED_MATCH_TABLET_TITLE,
     {}},
    {"BundlesOffersToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new BundlesOffersToggleBtnLabel(s); },
     &LabelStyles::BUNDLES_OFFERS_TOGGLE_BTN,
     {}},
    {"InternetMultipleDevicesMaxMsgResetLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesMaxMsgResetLabel(s); },
     &LabelStyles::INTERNET_MULTIPLE_DEVICES_MAX_MSG_RESET,
     {}},
    {"InternetSpeedMatchTabletSpeedLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchTabletSpeedLabel(s); },
     &LabelStyles::INTERNET_SPEED_MATCH_TABLET_SPEED,
     {}},
    {"BulletTitle",
     [](const QString& s) -> AbstractTextField* { return new BulletTitle(s); },
     &LabelStyles::BULLET_TITLE,
     {}},
    {"InternetMultipleDevicesMaxMsgLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetMultipleDevicesMaxMsgLabel(20, s); },
     &LabelStyles::INTERNET_MULTIPLE_DEVICES_MAX_MSG, TextFormat().withSize(20)},
    {"TvRecordShowPromptCopy",
     [](const QString& s) -> AbstractTextField* { return new TvRecordShowPromptCopy(s); },
     &LabelStyles::TV_RECORD_SHOW_PROMPT_COPY,
     {}},
    {"ChannelOverviewAlphabetLabel",
     [](const QString& s) -> AbstractTextField* { return new ChannelOverviewAlphabetLabel(s); },
     &LabelStyles::CHANNEL_OVERVIEW_ALPHABET,
     {}},
    {"TvInteractiveHeaderLabel",
     [](const QString& s) -> AbstractTextField* { return new TvInteractiveHeaderLabel(s); },
     &LabelStyles::TV_INTERACTIVE_HEADER,
     {}},
    {"InternetDeviceNumToggleLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetDeviceNumToggleLabel(s); },
     &LabelStyles::INTERNET_DEVICE_NUM_TOGGLE,
     {}},
    {"CompareItSpeedLabel",
     [](const QString& s) -> AbstractTextField* { return new CompareItSpeedLabel(s); },
     &LabelStyles::COMPARE_IT_SPEED,
     {}},
    {"InternetSpeedMatchSpeedToggleBtnLabel",
     [](const QString& s) -> AbstractTextField* { return new InternetSpeedMatchSpeedToggleBtnLabel(s); },
     &LabelStyles::INTERNET_SPEED_MATCH_SPEED_TOGGLE_BTN,
     {}},
    {"TvViewShowGridButtonLabel",
     [](const QString& s) -> AbstractTextField* { return new TvViewShowGridButtonLabel(s); },
     &LabelStyles::TV_VIEW_SHOW_GRID_BUTTON,
     {}},
    {"TvKeepSeriesSelectBarLabel",
     [](const QString& s) -> AbstractTextField* {
         return new TvKeepSeriesSelectBarLabel(s, DISPLAY, 20.69, 0x000000);
     },
     &LabelStyles::TV_KEEP_SERIES_SELECT_BAR,
     TextFormat().withFont(DISPLAY).withSize(20.69).withColor(0x000000)},
    {"TvKeepSeriesItemNumLabel",
     [](const QString& s) -> AbstractTextField* { return new TvKeepSeriesItemNumLabel(s); },
     &LabelStyles::TV_KEEP_SERIES_ITEM_NUM,
     {}},
    {"TvKeepSeriesItemTitleLabel",
     [](const QString& s) -> AbstractTextField* { return new TvKeepSeriesItemTitleLabel(s); },
     &LabelStyles::TV_KEEP_SERIES_ITEM_TITLE,
     {}},
    {"SpeedBoxSpeedItemLabel",
     [](const QString& s) -> AbstractTextField* { return new SpeedBoxSpeedItemLabel(s); },
     &LabelStyles::SPEED_BOX_SPEED_ITEM,
     {}},
};

std::unique_ptr<AbstractTextField> own(AbstractTextField* label)
{
    return std::unique_ptr<AbstractTextField>(label);
}

QString blue(const QString& text)
{
    return QStringLiteral("<font color='#0000FF'>") + text + QStringLiteral("</font>");
}
} // namespace

Q_DECLARE_METATYPE(TextFormat)

namespace {
/// A label made with explicit style arguments and the fields they must set.
struct ArgumentCase {
    const char* name;
    std::function<AbstractTextField*()> make;
    TextFormat expected;
    double width;
};

std::vector<ArgumentCase> argumentCases()
{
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

void TestLabels::styles()
{
    QFETCH(int, row);
    const LabelCase& c = LABELS[row];
    const auto label = own(c.make(QStringLiteral("Ag")));
    const TextFormat f = label->textFormatAt(0);
    const TextFormat expected = c.style->format().overlaidWith(c.arguments);
    QCOMPARE(f.font, expected.font);
    QCOMPARE(f.size, expected.size);
    QCOMPARE(f.color, expected.color);
    QCOMPARE(f.align, expected.align);
    QCOMPARE(f.leading, expected.leading);
    QCOMPARE(label->autoSize(), c.style->autoSize);
    QCOMPARE(label->antiAliasing(), c.style->antiAliasing);
    QCOMPARE(label->embedFonts(), c.style->embedFonts);
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->pos(), QPointF(0, 0));

    label->setHtmlText(QStringLiteral("Later"));
    const TextFormat later = label->textFormatAt(0);
    if (c.style->embedFonts) {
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
    const ArgumentCase c = argumentCases()[size_t(row)];
    const auto label = own(c.make());
    compareSetFields(label->textFormatAt(0), c.expected);
    if (c.width > 0) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->width(), c.width);
    }
}

void TestLabels::extras()
{
    const double line = TextProbe::lineHeight(TEXT, 14);
    const auto desc = own(new DetailsContentDesc(QStringLiteral("one<br>two<br>three")));
    QCOMPARE(desc->textHeight(), 3 * line - 2 * 0.5);

    const auto prompt = own(new TvRecordShowPromptCopy(QStringLiteral("Record")));
    const auto spaced = own(new TvRecordShowPromptCopy(QStringLiteral("Record"), TEXT, 40, 3));
    QCOMPARE(prompt->textFormatAt(0).leading, -3.5);
    QCOMPARE(spaced->textWidth(), prompt->textWidth() + 6 * 3);

    QCOMPARE(
        own(new BundlesViewTermsAndConditionsCtaLabel(QStringLiteral("Terms")))->textFormatAt(0).underline,
        true);
    QCOMPARE(own(new UpgradeViewCtaButtonLabel(QStringLiteral("Upgrade")))->textFormatAt(0).bold, true);
    QCOMPARE(ChannelOverviewAlphabetLabel(QStringLiteral("A")).defaultColor(), 0x000000u);
}

void TestLabels::presetLabelShowsInlineColour()
{
    const auto label = own(new LegalLabel(blue(QStringLiteral("HHHH")), 30));
    QCOMPARE(label->textFormatAt(0).color, BLUE);
    const QImage image = TextProbe::render(*label);
    QVERIFY(TextProbe::countColor(image, BLUE) > 50);
    QCOMPARE(TextProbe::countColor(image, 0x4B4B4B), 0);
}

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

    const auto preset = own(new DetailsContentHeaderLabel(inner.arg(TEXT)));
    QCOMPARE(preset->textFormatAt(0).font, TEXT);
    QCOMPARE(preset->textFormatAt(0).size, 40.0);
    QCOMPARE(preset->textHeight(), TextProbe::lineHeight(TEXT, 40));
}

void TestLabels::inlineAlignmentWinsOnlyInPresetLabels()
{
    const QString right = QStringLiteral("<p align='right'>x</p>");
    QCOMPARE(own(new BulletTitle(right))->textFormatAt(0).align, TextAlign::Right);
    QCOMPARE(own(new BackBtnLabel(right))->textFormatAt(0).align, TextAlign::Center);
}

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
    const auto label = own(c.make(QStringLiteral("<p>Tap</p><p>to record several shows</p>")));
    const QImage image = TextProbe::render(*label);
    const QRect shortLine = TextProbe::inkBounds(
        image, std::nullopt,
        firstLineTop(image, TextProbe::lineHeight(QString(c.style->font), int(c.style->size))));
    QVERIFY2(qAbs(shortLine.center().x() - label->width() / 2) <= 2,
             qPrintable(QStringLiteral("%1 of %2").arg(shortLine.center().x()).arg(label->width())));

    label->setPosition(100, 50);
    const double before = label->width();
    label->setHtmlText(QStringLiteral("<p>Tap</p><p>to record several shows at once</p>"));
    QVERIFY(label->width() > before);
    QCOMPARE(label->x(), 100.0);
}

void TestLabels::centreLabelGrowsAroundItsCentre()
{
    const auto label = own(new BackBtnLabel(QStringLiteral("Back")));
    label->setPosition(640, 700);
    const double centre = label->x() + label->width() / 2;
    label->setHtmlText(QStringLiteral("Back to the home screen"));
    QCOMPARE(label->x() + label->width() / 2, centre);
    QVERIFY(label->x() < 640);
}

void TestLabels::showGridButtonBadge_data()
{
    QTest::addColumn<int>("bgColor");
    QTest::addColumn<bool>("badge");
    QTest::newRow("no background") << -1 << false;
    QTest::newRow("background") << 0x114069 << true;
    QTest::newRow("background 0") << 0 << true;
}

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
        QVERIFY(TextProbe::inkBounds(image, qRgb(255, 255, 255)).left() >= 2 + 3);
    } else {
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
}

void TestLabels::upgradeButtonUsesDeviceBoldAndStylesItsInitialTextOnly()
{
    const QString word = QStringLiteral("Upgrade now");
    const auto label = own(new UpgradeViewCtaButtonLabel(word));
    QFont deviceBold(EmbeddedFonts::deviceFamily());
    deviceBold.setPixelSize(22);
    deviceBold.setBold(true);
    QCOMPARE(label->textWidth(), QFontMetricsF(deviceBold).horizontalAdvance(word));
    QVERIFY(TextProbe::countColor(TextProbe::render(*label), 0xCD040B) > 20);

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
    label->setHtmlText(blue(QStringLiteral("S")) + QStringLiteral("x"));
    QCOMPARE(label->textFormatAt(0).color, BLUE);
    QCOMPARE(label->textFormatAt(1).color, 0x000000u);
    QCOMPARE(label->textFormatAt(1).size, 20.69);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
