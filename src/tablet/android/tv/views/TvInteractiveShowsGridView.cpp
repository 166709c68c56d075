#include "tablet/android/tv/views/TvInteractiveShowsGridView.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/components/TvViewShowGridButton.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

TvInteractiveShowsGridView::TvInteractiveShowsGridView(std::shared_ptr<TvRecordShowsModel> model)
    : _model(std::move(model))
{
}

void TvInteractiveShowsGridView::onAddedToStage()
{
    addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("tvInteractiveHeader.png"))));
    auto* header = new TvInteractiveHeaderLabel(_model->header);
    header->setPosition(HEADER_LABEL_X, (HEADER_HEIGHT - header->height()) / 2);
    addChild(header);
    auto* logos = new PictureLoader;
    logos->setY(HEADER_HEIGHT);
    addChild(logos);
    logos->load(_model->networkLogoBg);
    layOutCells(logos->y() + CELLS_Y);
}

void TvInteractiveShowsGridView::layOutCells(double top)
{
    int row = 0;
    int column = 0;
    for (size_t i = 0; i < _model->vShows.size(); ++i) {
        const TvRecordShowsShowModel& show = _model->vShows[i];
        auto* cell = new TvViewShowGridButton(show, static_cast<int>(i));
        cell->setPosition(CELLS_X + column * (cell->width() + GAP),
                          top + row * (TvViewShowGridButton::HEIGHT + GAP));
        addChild(cell);
        _cells.push_back(cell);
        _byVideo.insert(show.video, cell);
        if (show.spaces == 2 || column != 0) {
            ++row;
            column = 0;
        } else {
            column = 1;
        }
        if (i == 0)
            cell->showSelect();
        else if (show.isInteractable)
            cell->mouseDown.add([this, cell](PointerEvent&) { onCell(cell); }, this);
        else
            cell->setMouseEnabled(false);
    }
    _count = _cells.empty() ? 0 : 1;
}

void TvInteractiveShowsGridView::onCell(TvViewShowGridButton* cell)
{
    if (cell->getSelected())
        return;
    const bool isMax = _count >= static_cast<int>(_cells.size()) - 1;
    recordShowSelectSig.dispatch(cell->video(), isMax);
    ++_count;
    const auto category = trackModel->eventCategories["mobile_app"];
    const auto action = trackModel->eventActions["record_shows"];
    TrackingManager::trackEvent(category, action, trackModel->eventLabels.item("shows", cell->index()));
    if (isMax)
        TrackingManager::trackEvent(category, action, trackModel->eventLabels["max_shows"]);
}

void TvInteractiveShowsGridView::onShowSelect(const QString& video)
{
    if (TvViewShowGridButton* cell = cellOf(video))
        cell->showSelect();
}
