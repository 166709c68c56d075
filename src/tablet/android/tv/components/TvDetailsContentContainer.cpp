#include "tablet/android/tv/components/TvDetailsContentContainer.h"

#include "platform/media/PictureLoader.h"

void TvDetailsContentContainer::initTitle()
{
    makeTitle(QString());
}

void TvDetailsContentContainer::loadComplete()
{
    DetailsContentContainer::loadComplete();
    _detailsLogo->setX(0);
    setY(PANEL_Y);
}
