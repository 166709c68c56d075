#include "tablet/android/page/DetailsContentContainer.h"

#include "ane/NativeExtension.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/kit/labels/Labels.h"

DetailsContentContainer::DetailsContentContainer(std::shared_ptr<ViewDetailsModel> model)
    : _model(std::move(model))
{
    setObjectName(QStringLiteral("DetailsContentContainer"));
}

void DetailsContentContainer::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    if (!_model->detailsLogo.isEmpty()) {
        initLogo();
        return;
    }
    initTitle();
    initHeader();
    initDesc();
}

void DetailsContentContainer::initLogo()
{
    loadLogo(_model->detailsLogo, false);
}

void DetailsContentContainer::loadLogo(const QString& source, bool addAtOnce)
{
    _detailsLogo = hold(new PictureLoader(true));
    _detailsLogo->completed.addOnce([this](const QImage&) { loadComplete(); }, this);
    _detailsLogo->failed.addOnce(
        [this](const QString& message) {
            _ane->log(objectName(), QStringLiteral("logo not shown, panel left without text: ") + message);
        },
        this);
    if (addAtOnce)
        addChild(_detailsLogo);
    _detailsLogo->load(source);
}

void DetailsContentContainer::loadComplete()
{
    _detailsLogo->setPosition(0, 0);
    addChild(_detailsLogo);
    initTitle();
    initHeader();
    initDesc();
}

void DetailsContentContainer::makeTitle(const QString& text)
{
    _detailsTitle = new DetailsContentTitleLabel(text, TITLE_WIDTH);
    if (_detailsLogo && _detailsLogo->isLoaded())
        placeBelow(_detailsTitle, _detailsLogo, _spacing.logoToTitle);
    addChild(_detailsTitle);
}

void DetailsContentContainer::placeBelow(DisplayObject* item, const DisplayObject* above, double gap)
{
    item->setY(above->y() + above->height() + gap);
}

void DetailsContentContainer::initTitle()
{
    makeTitle(_model->detailsTitle);
}

void DetailsContentContainer::initHeader()
{
    _detailsHeader = new DetailsContentHeaderLabel(_model->header);
    placeBelow(_detailsHeader, _detailsTitle, _spacing.titleToHeader);
    addChild(_detailsHeader);
}

void DetailsContentContainer::initDesc()
{
    _detailsDesc = new DetailsContentDesc(_model->desc);
    placeBelow(_detailsDesc, _detailsHeader, _spacing.headerToDesc);
    addChild(_detailsDesc);
}
