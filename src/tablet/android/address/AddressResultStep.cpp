#include "tablet/android/address/AddressResultStep.h"

#include "platform/media/PictureLoader.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressHeading.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/kit/labels/Labels.h"

using Style = AddressResultStyle;

AddressResultStep::AddressResultStep(const AddressStepContext& context, bool available, double pageTop)
    : AddressStep(context), _available(available), _pageTop(pageTop)
{
}

void AddressResultStep::onAddedToStage()
{
    const AddressResultCopy& copy = _available ? _context.copy.congratulations : _context.copy.notAvailable;
    track(_available ? QStringLiteral("bundles_can_i_get_cirra_congrats")
                     : QStringLiteral("bundles_can_i_get_cirra_confirmation_unavailable"));
    auto* brandImage = new PictureLoader(true);
    brandImage->setY(-_pageTop);
    brandImage->setMouseEnabled(false);
    brandImage->load(copy.brandImage);
    addChild(brandImage);
    makeTexts(copy);
}

void AddressResultStep::makeTexts(const AddressResultCopy& copy)
{
    StyledLabel* title = _context.heading.title();
    StyledLabel* desc = _context.heading.desc();
    title->setHtmlText(copy.title);
    title->setTextFormat(TextFormat().withSize(LabelStyles::ADDRESS_RESULT_TITLE_SIZE));
    title->setY(Style::TITLE_Y);
    double bottom = title->y() + title->height();
    if (!copy.subtitle.isEmpty()) {
        auto* subtitle =
            new StyledLabel(LabelStyles::ADDRESS_SUBTITLE, {}, -1, -1,
                            TextFormat().withLetterSpacing(LabelStyles::ADDRESS_SUBTITLE_LETTER_SPACING));
        subtitle->setText(copy.subtitle);
        subtitle->setPosition(AddressPageStyle::LEFT, bottom + Style::SUBTITLE_BELOW_TITLE);
        addChild(subtitle);
        bottom = subtitle->y() + subtitle->height();
    }
    desc->setText(copy.desc);
    desc->setY(bottom + Style::GAP);
    bottom = desc->y() + desc->height();
    if (_available && !copy.disclaimer.isEmpty()) {
        auto* disclaimer = new StyledLabel(LabelStyles::ADDRESS_DISCLAIMER, {}, AddressListView::WIDTH, -1);
        disclaimer->setText(copy.disclaimer);
        disclaimer->setPosition(AddressPageStyle::LEFT, bottom + Style::GAP);
        addChild(disclaimer);
    }
}
