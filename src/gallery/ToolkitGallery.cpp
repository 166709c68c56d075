#include "gallery/ToolkitGallery.h"

#include "abstracts/AbstractTextField.h"
#include "components/ScrollMVC/AbstractScrollView.h"
#include "components/ScrollMVC/ScrollController.h"
#include "components/ScrollMVC/ScrollModel.h"
#include "components/ScrollMVC/ScrollSliderView.h"
#include "components/ScrollMVC/SliderBar.h"
#include "tablet/android/bundles/components/BundlesAvailabilityBtn.h"
#include "tablet/android/bundles/components/TermsAndCondsBtn.h"
#include "tablet/android/home/HomePageMenuTextBtn.h"
#include "tablet/android/internet/components/CompareItCtaBtn.h"
#include "tablet/android/kit/AbstractBtnBackground.h"
#include "tablet/android/kit/CloseBtn.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/RadioButton.h"
#include "tablet/android/kit/SpinLoader.h"
#include "tablet/android/kit/slider/CirraScrollSliderView.h"
#include "tablet/android/kit/slider/CirraSliderBar.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/promo/PromoCtaBtn.h"
#include "tablet/android/shell/UpgradeAppViewBtn.h"

namespace {
// Positions and sizes in the gallery's coordinates, and colours as 0xRRGGBB. The columns are
// fixed, not measured: the first list starts at x 800, its slider at 800 + 200 + 14 = 1014 and the
// second list at 800 + 250 = 1050, so LIST_GAP has to cover the list, the gap and the slider's own
// width.
struct Layout {
    static constexpr double MARGIN = 16;
    static constexpr double HEADING_GAP = 34;
    static constexpr double LIGHT_BUTTONS_X = 16;
    static constexpr double FLAT_BUTTONS_X = 300;
    static constexpr double WIDGETS_X = 580;
    static constexpr double LISTS_X = 800;
    static constexpr double LIST_GAP = 250;
    static constexpr double LIST_Y = 70;
    static constexpr double LIST_WIDTH = 200;
    static constexpr double WINDOW_HEIGHT = 420;
    static constexpr double ROW_HEIGHT = 44;
    static constexpr int ROWS = 24;
    static constexpr double TRACK_INSET = 20;
    static constexpr double SLIDER_GAP = 14;
    static constexpr double CHIP_PADDING = 6;
    static constexpr double SAMPLE_GAP = 10;
    static constexpr quint32 HEADING_COLOR = 0xED1C24;
    static constexpr quint32 CAPTION_COLOR = 0x8C8C8C;
    static constexpr quint32 LIGHT_CHIP = 0xF2F2F2;
    static constexpr quint32 DARK_CHIP = 0x262626;
    static constexpr quint32 ROW_COLORS[2] = {0xFFFFFF, 0xEDEDED};
    static constexpr quint32 ROW_TEXT_COLOR = 0x454545;
};

// Returns a field without position or parent; the caller sets both. The text is already in place
// on return, because addSample and addScrollingList read height() at once to place things around
// it.
AbstractTextField* freeText(const QString& text, double size, quint32 color,
                            const QString& face = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN)
{
    auto* field = new AbstractTextField;
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(TextFormat().withFont(face).withSize(size).withColor(color));
    field->setText(text);
    return field;
}

// Shares its signature with addressSlider, so addScrollingList can take either one as a plain
// function pointer.
ScrollSliderView* gridSlider(ScrollModel* model, double track)
{
    return new ScrollSliderView(model, new SliderBar, track);
}

ScrollSliderView* addressSlider(ScrollModel* model, double track)
{
    return new CirraScrollSliderView(model, new CirraSliderBar, track);
}
} // namespace

ToolkitGallery::ToolkitGallery()
{
    addButtons();
    addWidgets();
    addScrollingLists();
}

// Defaulted here and not in the header, because destroying _areas needs the full ScrollModel and
// ScrollController, which the header only declares. Within an area the controller goes before the
// model it points to, as members are destroyed in reverse order.
ToolkitGallery::~ToolkitGallery() = default;

void ToolkitGallery::addHeading(const QString& text, double x, double y)
{
    auto* heading = freeText(text, 20, Layout::HEADING_COLOR, Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD);
    heading->setPosition(x, y);
    addChild(heading);
}

// The chip is sized from the sample's width() and height() at this moment, so a sample that builds
// later has to come in a box of its final size. A sample of 90 by 40 gets a chip of 102 by 52; one
// without a size yet would get 12 by 12.
double ToolkitGallery::addSample(const QString& name, DisplayObject* sample, double x, double y, bool light)
{
    sample->setObjectName(name);
    auto* caption = freeText(name, 11, Layout::CAPTION_COLOR);
    caption->setPosition(x, y);
    addChild(caption);
    auto* chip = new DisplayObject;
    chip->graphics().beginFill(light ? Layout::LIGHT_CHIP : Layout::DARK_CHIP);
    chip->graphics().drawRect(0, 0, sample->width() + 2 * Layout::CHIP_PADDING,
                              sample->height() + 2 * Layout::CHIP_PADDING);
    chip->graphicsChanged();
    chip->setPosition(x, y + caption->height());
    // Relative to the chip, which becomes the parent on the next line. The offset of 6 matches the
    // 2 * CHIP_PADDING in the rectangle, so the margin is equal on all sides.
    sample->setPosition(Layout::CHIP_PADDING, Layout::CHIP_PADDING);
    chip->addChild(sample);
    addChild(chip);
    // With a chip 52 high at y 64, the next caption goes to 64 + 52 + 10 = 126.
    return chip->y() + chip->height() + Layout::SAMPLE_GAP;
}

void ToolkitGallery::addButtons()
{
    addHeading(QStringLiteral("Buttons"), Layout::LIGHT_BUTTONS_X, Layout::MARGIN);
    // The name serves as both the visible caption and the objectName, so changing one changes the
    // other.
    struct Sample {
        const char* name;
        AbstractButton* button;
    };
    // Text-only buttons on light chips, since their bars are transparent and their text dark.
    const Sample textOnly[] = {
        {"BackBtn", new BackBtn(QStringLiteral("Back"))},
        {"BundlesAvailabilityBtn", new BundlesAvailabilityBtn(QStringLiteral("Bundles & offers"))},
        {"PromoCtaBtn", new PromoCtaBtn(QStringLiteral("Find out more"))},
        {"UpgradeAppViewBtn", new UpgradeAppViewBtn(QStringLiteral("Upgrade now"))},
    };
    // These go on dark chips. The two FlatButton names spell out the arguments passed, so they
    // have to change together with them.
    const Sample flat[] = {
        {"CompareItCtaBtn", new CompareItCtaBtn(QStringLiteral("Compare"))},
        {"FlatButton red, space 70",
         new FlatButton(QStringLiteral("Verify"), AbstractBtnBackground::TYPE_RED_FLAT, 70)},
        {"FlatButton grey, space 72, no arrow",
         new FlatButton(QStringLiteral("Clear form"), AbstractBtnBackground::TYPE_GREY_FLAT, 72, false)},
        {"HomePageMenuTextBtn", new HomePageMenuTextBtn(QStringLiteral("Internet"))},
    };
    double y = Layout::MARGIN + Layout::HEADING_GAP;
    for (const Sample& s : textOnly)
        y = addSample(QString::fromLatin1(s.name), s.button, Layout::LIGHT_BUTTONS_X, y, true);
    // Back to the top, so that the second column starts level with the first, at 16 + 34 = 50.
    y = Layout::MARGIN + Layout::HEADING_GAP;
    for (const Sample& s : flat)
        y = addSample(QString::fromLatin1(s.name), s.button, Layout::FLAT_BUTTONS_X, y, false);
}

void ToolkitGallery::addWidgets()
{
    addHeading(QStringLiteral("Widgets"), Layout::WIDGETS_X, Layout::MARGIN);
    double y = Layout::MARGIN + Layout::HEADING_GAP;
    y = addSample(QStringLiteral("CloseBtn"), new CloseBtn, Layout::WIDGETS_X, y, true);

    // Radio buttons build when they join the stage: a box gives them their room now.
    auto* radios = new DisplayObject;
    // The rectangle is there only for its size: addSample reads 90 by 40 from it while the buttons
    // are still unbuilt.
    radios->graphics().beginFill(0, 0);
    radios->graphics().drawRect(0, 0, 90, 40);
    radios->graphicsChanged();
    auto* off = new RadioButton;
    auto* on = new RadioButton;
    on->setX(50);
    on->toggle(true);
    radios->addChild(off);
    radios->addChild(on);
    y = addSample(QStringLiteral("RadioButton off, on"), radios, Layout::WIDGETS_X, y, true);

    // The spinner turns about its origin and builds when it joins the stage.
    auto* spinnerBox = new DisplayObject;
    spinnerBox->graphics().beginFill(0, 0);
    spinnerBox->graphics().drawRect(0, 0, 80, 80);
    spinnerBox->graphicsChanged();
    auto* spinner = new SpinLoader;
    // The middle of the 80 by 80 box, which leaves 40 on every side of the spinner's origin.
    spinner->setPosition(40, 40);
    spinnerBox->addChild(spinner);
    y = addSample(QStringLiteral("SpinLoader"), spinnerBox, Layout::WIDGETS_X, y, true);

    addSample(QStringLiteral("TermsAndCondsBtn"),
              new TermsAndCondsBtn(QStringLiteral("Terms and conditions")), Layout::WIDGETS_X, y, true);
}

void ToolkitGallery::addScrollingLists()
{
    addScrollingList(QStringLiteral("Scrolling list, ScrollSliderView"), Layout::LISTS_X, gridSlider, false);
    addScrollingList(QStringLiteral("Address list, CirraScrollSliderView"),
                     Layout::LISTS_X + Layout::LIST_GAP, addressSlider, true);
}

// Builds one list; makeSlider decides its slider and withRadios whether rows carry a radio button.
// All parts but the caption sit in the holder, so their coordinates are relative to the list's top
// left corner.
void ToolkitGallery::addScrollingList(const QString& name, double x,
                                      ScrollSliderView* (*makeSlider)(ScrollModel*, double), bool withRadios)
{
    auto* caption = freeText(name, 11, Layout::CAPTION_COLOR);
    // Placed upwards from the list, so the caption ends 4 above it whatever its height.
    caption->setPosition(x, Layout::LIST_Y - caption->height() - 4);
    addChild(caption);

    auto* holder = new DisplayObject;
    holder->setObjectName(name);
    holder->setPosition(x, Layout::LIST_Y);
    addChild(holder);

    ScrollingArea area;
    // The model comes first, since the view, the slider and the controller all take its raw
    // pointer.
    area.model = std::make_unique<ScrollModel>(Layout::WINDOW_HEIGHT);
    auto* view = new AbstractScrollView(area.model.get());
    for (int i = 0; i < Layout::ROWS; ++i) {
        auto* row = new DisplayObject;
        row->graphics().beginFill(Layout::ROW_COLORS[i % 2]);
        row->graphics().drawRect(0, 0, Layout::LIST_WIDTH, Layout::ROW_HEIGHT);
        row->graphicsChanged();
        // Rows are stacked without gaps: the last one, index 23, starts at 1012 and ends at 1056.
        row->setY(i * Layout::ROW_HEIGHT);
        auto* text = freeText(QStringLiteral("Row %1").arg(i + 1), 16, Layout::ROW_TEXT_COLOR);
        text->setPosition(withRadios ? 44 : 12, (Layout::ROW_HEIGHT - text->height()) / 2);
        row->addChild(text);
        if (withRadios) {
            auto* radio = new RadioButton;
            // Centres a button 22 high: (44 - 22) / 2 = 11. The height is written out because the
            // button cannot be measured before it builds.
            radio->setPosition(12, (Layout::ROW_HEIGHT - 22) / 2);
            row->addChild(radio);
            if (i == 2)
                radio->toggle(true);
        }
        view->addChild(row);
    }
    // The mask is a sibling of the view and not its child, so it keeps to the 200 by 420 window
    // when the view moves.
    auto* mask = new DisplayObject;
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, Layout::LIST_WIDTH, Layout::WINDOW_HEIGHT);
    mask->graphicsChanged();
    holder->addChild(mask);
    view->setMask(mask);
    holder->addChild(view);

    // The track is 420 - 2 * 20 = 380 long and starts 20 down, which leaves 20 free at both ends
    // of the window.
    ScrollSliderView* slider = makeSlider(area.model.get(), Layout::WINDOW_HEIGHT - 2 * Layout::TRACK_INSET);
    slider->setPosition(Layout::LIST_WIDTH + Layout::SLIDER_GAP, Layout::TRACK_INSET);
    holder->addChild(slider);

    area.controller = std::make_unique<ScrollController>(holder, area.model.get());
    area.controller->setView(view);
    area.controller->setSliderView(slider);
    // 24 * 44 = 1056 against a window of 420. The height comes from the constants and is not
    // measured, so it has to follow any change in how the rows are stacked.
    area.model->setScrollViewH(Layout::ROWS * Layout::ROW_HEIGHT);
    view->activate();
    // Only the two unique_ptrs move; the model and controller keep their addresses, so the raw
    // pointers handed out above stay valid, even when the vector grows.
    _areas.push_back(std::move(area));
}
