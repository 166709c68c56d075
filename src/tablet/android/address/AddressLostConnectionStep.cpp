#include "tablet/android/address/AddressLostConnectionStep.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/address/AddressHeading.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/labels/Labels.h"

using Style = AddressLostConnectionStyle;

AddressLostConnectionStep::AddressLostConnectionStep(const AddressStepContext& context) : AddressStep(context)
{
}

void AddressLostConnectionStep::onAddedToStage()
{
    track(QStringLiteral("bundles_can_i_get_cirra_lost_connection"));
    _context.heading.setTexts({}, {});
    auto* error = new StyledLabel(LabelStyles::ADDRESS_NETWORK_ERROR, {}, -1, -1);
    error->setText(_context.copy.networkError);
    error->setPosition((stageWidth() - error->width()) / 2, Style::ERROR_Y);
    addChild(error);
    auto* icon = new Bitmap(BuiltinPictures::get(Style::SIGNAL_ICON), true);
    icon->setPosition((stageWidth() - icon->width()) / 2,
                      error->y() + error->height() + Style::ICON_BELOW_ERROR);
    addChild(icon);
    _tryAgainBtn =
        new FlatButton(_context.copy.tryAgain, ButtonStyles::BG_RED_FLAT, Style::TRY_AGAIN_SPACE, true);
    _tryAgainBtn->setPosition((stageWidth() - _tryAgainBtn->width()) / 2,
                              icon->y() + icon->height() + Style::TRY_AGAIN_BELOW_ICON);
    _tryAgainBtn->click.add([this](PointerEvent&) { tryAgainSig.dispatch(); }, this);
    addChild(_tryAgainBtn);
}
