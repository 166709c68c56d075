#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

#include <vector>

/// One cell of the phone's programme guide. The video is also the cell's identity.
class TvRecordShowsShowModel {
public:
    QString title;
    bool isNew = false;
    bool isInteractable = false;
    /// 1 for a half-width cell, 2 for a full-width one.
    int spaces = 0;
    QString video;
};

/// The record-shows demonstration on the phone: the guide's background and cells, and
/// the caption under the second phone.
class TvRecordShowsModel : public TVInteractiveModel {
public:
    QString copyUnderVideo;
    QString networkLogoBg;
    std::vector<TvRecordShowsShowModel> vShows;

    /// "recordShows" of a mobile-app detail's "interactionData".
    static std::shared_ptr<TvRecordShowsModel> read(const ConfigNode& node);
};
