#pragma once

#include "abstracts/AbstractSprite.h"

#include <QHash>

#include <memory>
#include <vector>

class PictureLoader;
class TvRecordShowsModel;
class TvViewShowGridButton;

/// The phone's programme guide: a header, the channel-logo column and the show cells,
/// half-width cells two to a row and a full-width cell on a row of its own. Cell 0 starts
/// selected; a press on another tappable cell that is not selected sends
/// recordShowSelectSig with the cell's video and whether this tap reaches the maximum
/// (every cell but the first counted), and tracks the show.
///
/// Cells are known by their video: two cells with one video share one entry, the later.
class TvInteractiveShowsGridView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double HEADER_HEIGHT = 31;
    static constexpr double HEADER_LABEL_X = 85;
    static constexpr double CELLS_X = 63;
    static constexpr double CELLS_Y = 35;
    static constexpr double GAP = 3;

    explicit TvInteractiveShowsGridView(std::shared_ptr<TvRecordShowsModel> model);

    /// Marks the cell of `video` selected.
    void onShowSelect(const QString& video);

    const std::vector<TvViewShowGridButton*>& cells() const { return _cells; }
    TvViewShowGridButton* cellOf(const QString& video) const { return _byVideo.value(video); }
    int selectedCount() const { return _count; }

    Signal<const QString&, bool> recordShowSelectSig;

protected:
    void onAddedToStage() override;

private:
    void layOutCells(double top);
    void onCell(TvViewShowGridButton* cell);

    std::shared_ptr<TvRecordShowsModel> _model;
    std::vector<TvViewShowGridButton*> _cells;
    QHash<QString, TvViewShowGridButton*> _byVideo;
    int _count = 0;
};
