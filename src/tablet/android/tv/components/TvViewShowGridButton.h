#pragma once

#include "abstracts/AbstractSprite.h"

class TvRecordShowsShowModel;
class TvViewShowGridButtonLabel;

/// A cell of the phone's programme guide: a navy rounded box, half or full width, with
/// an optional "new" badge and the show's title, cut with "..." until it fits. A cell
/// that cannot be tapped is dimmed; one that can sends `click` on a press. Selecting
/// turns it the recording colour for good.
class TvViewShowGridButton : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 50;
    static constexpr double HALF_WIDTH = 89;
    static constexpr double FULL_WIDTH = 188;
    static constexpr double CORNER = 10;
    static constexpr quint32 NAVY_BLUE_COLOR = 0x114069;
    static constexpr quint32 PINK_COLOR = 0x751B1B;
    static constexpr double TEXT_GAP = 4;
    static constexpr double DIMMED_ALPHA = 0.75;
    static constexpr double DIMMED_EXPOSURE = 0.5;

    TvViewShowGridButton(const TvRecordShowsShowModel& model, int index);

    /// Cuts `text` by five characters at a time, ending it in "...", until `fits` accepts
    /// it; stops once only "..." is left.
    static QString shorten(const QString& text, const std::function<bool(const QString&)>& fits);

    void showSelect();
    bool getSelected() const { return _selected; }
    bool isInteractable() const;
    const QString& video() const { return _video; }
    int index() const { return _index; }
    double width() const override { return _width; }
    QString shownTitle() const;

    Signal<TvViewShowGridButton*> click;

protected:
    void onAddedToStage() override;

private:
    void drawBox(quint32 color);

    const TvRecordShowsShowModel& _model;
    int _index;
    QString _video;
    double _width;
    bool _selected = false;
    TvViewShowGridButtonLabel* _newLabel = nullptr;
    TvViewShowGridButtonLabel* _title = nullptr;
};
