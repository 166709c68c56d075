#include "tablet/android/internet/components/InternetDetailsContentContainer.h"

#include "tablet/android/config/ViewDetailsModel.h"

InternetDetailsContentContainer::InternetDetailsContentContainer(std::shared_ptr<ViewDetailsModel> model)
    : DetailsContentContainer(std::move(model))
{
    _spacing = {40, 5, 25};
}

void InternetDetailsContentContainer::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    if (!_model->cirraKelvraLogo.isEmpty())
        loadLogo(_model->cirraKelvraLogo, true);
    else if (!_model->detailsLogo.isEmpty())
        loadLogo(_model->detailsLogo, true);
}

void InternetDetailsContentContainer::loadComplete()
{
    initTitle();
    initHeader();
    initDesc();
    setY(PANEL_Y);
}

void InternetDetailsContentContainer::initTitle()
{
    makeTitle(QString());
}
