#include "gallery/TextGallery.h"

#include "abstracts/AbstractTextField.h"
#include "platform/ColorUtil.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/Labels.h"

namespace {
// The left block runs from 16 to 416 and the samples start at 428. With a column step of 213 the
// sample columns begin at 428, 641, 854 and 1067, and the fourth ends at 1280.
struct Layout {
    static constexpr double MARGIN = 16;
    static constexpr double FEATURES_WIDTH = 400;
    static constexpr double SAMPLES_X = 428;
    static constexpr double SAMPLE_COLUMN_WIDTH = 213;
    static constexpr double SAMPLE_GAP = 4;
    static constexpr double CHIP_PADDING = 3;
    static constexpr quint32 HEADING_COLOR = 0xED1C24;
    static constexpr quint32 CAPTION_COLOR = 0x8C8C8C;
    static constexpr quint32 BODY_COLOR = 0xDDDDDD;
    static constexpr quint32 GUIDE_COLOR = 0x2F7FD0;
    static constexpr quint32 LIGHT_CHIP = 0xE6E6E6;
    static constexpr quint32 DARK_CHIP = 0x3A3A3A;
};

// The roman text face used by most samples. It returns a format by value, so callers can chain
// leading, spacing, margins or alignment on top without affecting other samples.
TextFormat textFace(double size, quint32 color)
{
    return TextFormat().withFont(Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN).withSize(size).withColor(color);
}

// Uses HSL lightness, the mean of the largest and smallest channel, not perceived brightness.
// White gives 1 and counts as light; 0x114069 gives about 0.24 and pure red 0.5, so both count as
// dark.
bool isLight(quint32 rgb)
{
    return ColorUtil::toQColor(rgb).lightnessF() > 0.6;
}
} // namespace

// The first three blocks use fixed coordinates and do not depend on one another. Just addLabels()
// uses the running sample position, which it sets itself before the first sample.
TextGallery::TextGallery()
{
    addFaces();
    addFormatting();
    addAutoSize();
    addLabels();
}

// Sets up embedding and the default format before the HTML goes in, so the markup starts from that
// format and changes just what its tags name. The field is returned so that a caller can measure
// it or alter it after it has been filled, as the device-font and auto-size samples do.
AbstractTextField* TextGallery::addText(const QString& name, const QString& html, const TextFormat& format,
                                        double x, double y, double w)
{
    auto* field = new AbstractTextField(QString(), w);
    field->setObjectName(name);
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(format);
    field->setHtmlText(html);
    field->setPosition(x, y);
    addChild(field);
    return field;
}

// The text serves both as object name and as HTML, so a heading with a literal angle bracket or
// ampersand would have to be escaped, and its name would then hold the escaped form.
void TextGallery::addHeading(const QString& text, double x, double y)
{
    addText(text, text,
            TextFormat()
                .withFont(Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD)
                .withSize(15)
                .withColor(Layout::HEADING_COLOR),
            x, y);
}

void TextGallery::addFaces()
{
    const double x = Layout::MARGIN;
    addHeading(QStringLiteral("Faces"), x, 10);
    const QString faces[] = {Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD, Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN};
    double y = 32;
    for (const QString& face : faces) {
        addText(face, face + QStringLiteral(" 0123"),
                TextFormat().withFont(face).withSize(18).withColor(0xFFFFFF), x, y);
        y += 26;
    }
    // The superscript face's name would itself come out raised and small: it is named in the
    // text face, and its forms follow.
    addText(Fonts::GG_SUPERSCRIPT,
            QString(Fonts::GG_SUPERSCRIPT) + QStringLiteral(" <font face=\"") + Fonts::GG_SUPERSCRIPT +
                QStringLiteral("\">0123456789 $ \u20AC TM</font>"),
            textFace(18, 0xFFFFFF), x, y);
    y += 26;
    double sx = x;
    for (double size : {10.0, 12.0, 14.0, 18.6, 24.0, 33.0, 50.0}) {
        const QString sizeText = QString::number(size);
        auto* f =
            addText(QStringLiteral("size ") + sizeText, sizeText, textFace(size, Layout::BODY_COLOR), sx, y);
        sx += f->width() + 4;
    }
    addPrice(sx + 12, y);
}

// A price as offers show it: the cents and the period set in the superscript face.
void TextGallery::addPrice(double x, double y)
{
    addText(QStringLiteral("price"),
            QStringLiteral("$49<font face=\"") + Fonts::GG_SUPERSCRIPT + QStringLiteral("\">99</font>"),
            TextFormat().withFont(Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD).withSize(36).withColor(0xFFFFFF), x,
            y);
}

void TextGallery::addFormatting()
{
    const double x = Layout::MARGIN;
    addHeading(QStringLiteral("HTML, wrap, leading, spacing"), x, 180);
    // One paragraph combines inline styles, a change of size and face, entities, a forced break
    // and two aligned paragraphs. The width passed is 400 − 20 = 380, the figure quoted in the
    // sample text, so the two have to be changed together.
    addText(QStringLiteral("wrapped paragraph"),
            QStringLiteral(
                "A <b>bold</b>, <i>italic</i> and <u>underlined</u> word, "
                "<font color=\"#ED1C24\">red</font>, <font size=\"20\">20 px</font> and "
                "<font face=\"Neue Haas Grotesk Display Std 75 Bold\">Display</font> inside a paragraph "
                "that wraps at 380 px and grows downwards.<br>A line break &amp; entities: "
                "&lt;&gt; &quot;caf&#233;&quot;"
                "<p align=\"right\">A right-aligned paragraph.</p>"
                "<p align=\"center\">A centred paragraph.</p>"),
            textFace(14, Layout::BODY_COLOR), x, 202, Layout::FEATURES_WIDTH - 20);
    // The two leading samples have the same size and the same y, 200 px apart, so the difference
    // in line distance can be seen side by side.
    addText(QStringLiteral("negative leading"), QStringLiteral("Leading -3.5<br>tightens the lines"),
            textFace(20, Layout::BODY_COLOR).withLeading(-3.5), x, 355);
    addText(QStringLiteral("positive leading"), QStringLiteral("Leading +6<br>opens them"),
            textFace(20, Layout::BODY_COLOR).withLeading(6), x + 200, 355);
    addText(QStringLiteral("letter spacing"), QStringLiteral("Letter spacing 4 px"),
            textFace(16, Layout::BODY_COLOR).withLetterSpacing(4), x, 420);
    // The field is filled with embedded fonts on and switched afterwards, so the sample also shows
    // the setting changing on a field that already has text.
    auto* device = addText(QStringLiteral("device fonts"), QStringLiteral("Display face, embedded fonts off"),
                           TextFormat()
                               .withFont(Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD)
                               .withSize(16)
                               .withColor(Layout::BODY_COLOR),
                           x, 448);
    device->setEmbedFonts(false);
    // No background colour is passed, so the field's own default appears behind the dark blue
    // text. The margins of 8 make the gap between the text and the edge of the background visible.
    auto* boxed = addText(QStringLiteral("background and margins"), QStringLiteral("Background, margins"),
                          textFace(14, 0x114069).withMargins(8, 8), x + 250, 420);
    boxed->setBackground(true);
}

void TextGallery::addAutoSize()
{
    const double x = Layout::MARGIN;
    // Works out to 16 + 200 − 20 = 196. The blue line drawn there spans y 512 to 612, past the
    // tops of all three samples at 518, 548 and 578, and is the mark their edges or centres are
    // judged against.
    const double guide = x + Layout::FEATURES_WIDTH / 2 - 20;
    addHeading(QStringLiteral("Auto-size: left keeps its left edge, centre its centre"), x, 490);
    auto* line = new DisplayObject;
    line->graphics().beginFill(Layout::GUIDE_COLOR);
    line->graphics().drawRect(guide, 512, 1, 100);
    line->graphicsChanged();
    addChild(line);
    const QString longer = QStringLiteral("grew with its text");
    // Placed with a short text and then given a longer one, so that the growth itself is tested:
    // the left edge should still touch the guide afterwards.
    auto* left =
        addText(QStringLiteral("auto-size left"), QStringLiteral("left"), textFace(16, 0xFFFFFF), guide, 518);
    left->setHtmlText(QStringLiteral("left: ") + longer);
    auto* centre =
        addText(QStringLiteral("auto-size centre"), QStringLiteral("centre"), textFace(16, 0xFFFFFF), 0, 548);
    // The order matters: centre mode is set first, then the short field is centred on the guide,
    // and the text grows last. A short field 50 px wide goes to x 196 − 25 = 171. Centring after
    // the growth would hide whether the field kept its centre.
    centre->setAutoSize(AbstractTextField::AutoSize::Center);
    centre->setX(guide - centre->width() / 2);
    centre->setHtmlText(QStringLiteral("centre: ") + longer);
    // The fixed width of 200 starts 100 px left of the guide, so the field spans 96 to 296 and is
    // centred on the line from the start. Here the align format centres the lines inside that
    // width.
    auto* wrapped = addText(QStringLiteral("auto-size centre, wrapped"),
                            QStringLiteral("centre, wrapped at 200 px: ") + longer,
                            textFace(16, 0xFFFFFF).withAlign(TextAlign::Center), guide - 100, 578, 200);
    wrapped->setAutoSize(AbstractTextField::AutoSize::Center);
}

// Places one label under a small caption with its class name, on a chip of contrasting colour, and
// moves the running position on. The label should arrive with its text set, since its height and
// first colour are read here.
void TextGallery::addLabelSample(const QString& name, AbstractTextField* label)
{
    label->setObjectName(name);
    auto* caption = new AbstractTextField;
    caption->setObjectName(CAPTION_PREFIX + name);
    caption->setEmbedFonts(true);
    caption->setDefaultTextFormat(textFace(10, Layout::CAPTION_COLOR));
    caption->setText(name);
    const double pad = Layout::CHIP_PADDING;
    // Caption, label and the padding above and below the label count as one block, so a caption is
    // not parted from its chip. A caption of 14 and a label of 20 make 14 + 20 + 6 = 40.
    const double height = caption->height() + label->height() + 2 * pad;
    // Tested before anything is placed. On a stage 800 high the limit is 784, so a block of 40 at
    // y 750 would reach 790 and goes to the top of the next column instead. A block taller than a
    // whole column also moves on once and is then placed as it is.
    if (_sampleY + height > stageHeight() - Layout::MARGIN) {
        _sampleX += Layout::SAMPLE_COLUMN_WIDTH;
        _sampleY = 10;
    }
    caption->setPosition(_sampleX, _sampleY);
    addChild(caption);
    auto* chip = new DisplayObject;
    // The colour of the first character decides the chip, so inline colours further on have no
    // effect. A label without a colour counts as black and gets the light chip.
    const quint32 color = label->textFormatAt(0).color.value_or(0x000000);
    chip->graphics().beginFill(isLight(color) ? Layout::DARK_CHIP : Layout::LIGHT_CHIP);
    // The chip is 203 wide, which leaves 10 px before the next column. Its width does not follow
    // the label, so a label wider than the chip's inner 197 px would run past its padding.
    chip->graphics().drawRect(0, 0, Layout::SAMPLE_COLUMN_WIDTH - 10, label->height() + 2 * pad);
    chip->graphicsChanged();
    chip->setPosition(_sampleX, _sampleY + caption->height());
    // The label becomes a child of the chip, so its position is relative to the chip's corner and
    // not to the page.
    label->setPosition(pad, pad);
    chip->addChild(label);
    addChild(chip);
    // The step includes the gap of 4, so the block of 40 from the example moves the next one down
    // by 44.
    _sampleY += height + Layout::SAMPLE_GAP;
}

void TextGallery::addLabels()
{
    // Samples start at the top of the first column on the right. The order of the calls below is
    // the order on the page, so a label added in the middle shifts those after it and can change
    // where columns break.
    _sampleX = Layout::SAMPLES_X;
    _sampleY = 10;
    // Passed to those labels that take their font as an argument, so they all show the same bold
    // display face here.
    const QString display = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD;
    // The names are plain ASCII literals, as QLatin1String requires for a faithful conversion.
    // They are typed by hand next to each constructor, so a renamed class needs its string changed
    // too.
    auto add = [this](const char* name, AbstractTextField* label) {
        addLabelSample(QLatin1String(name), label);
    };
    // The markup colours part of the line, which shows whether the label lets an inline colour
    // stand; DetailsContentTitleLabel below is given one that its sample text describes as
    // overridden.
    add("LegalLabel",
        new LegalLabel(QStringLiteral("Legal line, <font color=\"#ED1C24\">inline red</font>")));
    add("BundlesBtnLabel", new BundlesBtnLabel(QStringLiteral("Bundles")));
    add("AboutViewLabel", new AboutViewLabel(QStringLiteral("Device id"), display));
    add("BundlesMiscLegalLabel", new BundlesMiscLegalLabel(QStringLiteral("Offer valid for new customers.")));
    add("CornerPromoDescLabel", new CornerPromoDescLabel(QStringLiteral("Limited offer")));
    add("DetailsContentDesc",
        new DetailsContentDesc(QStringLiteral("Record up to six shows at once and watch "
                                              "them anywhere in the home."),
                               190));
    add("UpgradeViewCtaButtonLabel", new UpgradeViewCtaButtonLabel(QStringLiteral("Upgrade now")));
    add("BackBtnLabel", new BackBtnLabel(QStringLiteral("Back")));
    add("DetailsContentTitleLabel", new DetailsContentTitleLabel(QStringLiteral(
                                        "Title, <font color=\"#0066CC\">blue</font> overridden")));
    add("DetailsContentHeaderLabel", new DetailsContentHeaderLabel(QStringLiteral("Header")));
    add("ChannelOverviewCellTitleLabel", new ChannelOverviewCellTitleLabel(QStringLiteral("Channel 4")));
    add("BundlesViewTitleLabel", new BundlesViewTitleLabel(QStringLiteral("Bundles")));
    add("BundlesOffersGridTopBarLabel", new BundlesOffersGridTopBarLabel(QStringLiteral("Monthly price")));
    add("ChannelOverviewTogglesFiltersLabel",
        new ChannelOverviewTogglesFiltersLabel(QStringLiteral("Sports")));
    add("InternetMultipleDevicesPromptCopy", new InternetMultipleDevicesPromptCopy(QStringLiteral("12"), 30));
    add("BottomNavBtnLabel", new BottomNavBtnLabel(QStringLiteral("Live streaming")));
    add("DetailsToggleBtnLabel", new DetailsToggleBtnLabel(QStringLiteral("More details")));
    add("CustomSpeedTitleLabel", new CustomSpeedTitleLabel(QStringLiteral("Speed")));
    add("CustomSpeedCtaHeaderLabel", new CustomSpeedCtaHeaderLabel(QStringLiteral("Pick your speed")));
    add("CustomSpeedSelectedSpeedLabel", new CustomSpeedSelectedSpeedLabel(QStringLiteral("250 Mbps")));
    add("CompareItCtaCta", new CompareItCtaCta(QStringLiteral("Compare it")));
    add("HomePageMenuButtonLabel", new HomePageMenuButtonLabel(QStringLiteral("TV")));
    add("BundlesViewTermsAndConditionsCtaLabel",
        new BundlesViewTermsAndConditionsCtaLabel(QStringLiteral("Terms and conditions")));
    add("BulletSubHeader", new BulletSubHeader(QStringLiteral("Bullet sub-header")));
    // The forced break makes a two-line sample. Its chip grows with it, because addLabelSample()
    // measures each label instead of assuming one line.
    add("TvRecordShowsCopyUnderPhone",
        new TvRecordShowsCopyUnderPhone(QStringLiteral("Tap a show<br>to record it")));
    add("InternetSpeedMatchTabletTitleLabel",
        new InternetSpeedMatchTabletTitleLabel(QStringLiteral("Upload")));
    add("BundlesOffersToggleBtnLabel", new BundlesOffersToggleBtnLabel(QStringLiteral("Show offers")));
    add("InternetMultipleDevicesMaxMsgResetLabel",
        new InternetMultipleDevicesMaxMsgResetLabel(QStringLiteral("Reset")));
    add("InternetSpeedMatchTabletSpeedLabel",
        new InternetSpeedMatchTabletSpeedLabel(QStringLiteral("35 Mbps")));
    add("BulletTitle", new BulletTitle(QStringLiteral("Bullet title")));
    add("InternetMultipleDevicesMaxMsgLabel",
        new InternetMultipleDevicesMaxMsgLabel(20, QStringLiteral("Need more speed")));
    add("TvRecordShowPromptCopy",
        new TvRecordShowPromptCopy(QStringLiteral("Record<br>six shows"), display, 17.48));
    add("ChannelOverviewAlphabetLabel", new ChannelOverviewAlphabetLabel(QStringLiteral("A B C")));
    add("TvInteractiveHeaderLabel", new TvInteractiveHeaderLabel(QStringLiteral("NOW PLAYING")));
    add("InternetDeviceNumToggleLabel", new InternetDeviceNumToggleLabel(QStringLiteral("8"), display, 27));
    add("CompareItSpeedLabel", new CompareItSpeedLabel(QStringLiteral("100 Mbps")));
    add("InternetSpeedMatchSpeedToggleBtnLabel",
        new InternetSpeedMatchSpeedToggleBtnLabel(QStringLiteral("Cable")));
    add("TvViewShowGridButtonLabel",
        new TvViewShowGridButtonLabel(QStringLiteral("NEW"), 0x114069, 0xFFFFFF));
    add("TvKeepSeriesSelectBarLabel",
        new TvKeepSeriesSelectBarLabel(QStringLiteral("Season 2"), display, 20.69, 0x000000));
    add("TvKeepSeriesItemNumLabel", new TvKeepSeriesItemNumLabel(QStringLiteral("07")));
    add("TvKeepSeriesItemTitleLabel", new TvKeepSeriesItemTitleLabel(QStringLiteral("Episode title")));
    add("SpeedBoxSpeedItemLabel", new SpeedBoxSpeedItemLabel(QStringLiteral("50 Mbps")));
}
