#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class TvRecordShowsModel;
class TvStackedVideoPanel;
class TvRecordShowsCopyUnderPhone;

/// The second phone of the record-shows demonstration: the chosen show's video behind
/// the picture of a phone on its side, and the caption under it. Built on the first video.
class TvRecordShowsVideoContainer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double VIDEO_X = 49;
    static constexpr double VIDEO_Y = 10;
    static constexpr double CAPTION_GAP = 25;

    explicit TvRecordShowsVideoContainer(std::shared_ptr<TvRecordShowsModel> model);

    void playVideo(const QString& path);
    TvStackedVideoPanel* panel() const { return _panel; }
    TvRecordShowsCopyUnderPhone* caption() const { return _caption; }

private:
    std::shared_ptr<TvRecordShowsModel> _model;
    TvStackedVideoPanel* _panel = nullptr;
    TvRecordShowsCopyUnderPhone* _caption = nullptr;
};
