#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

#include <vector>

/// One live channel of the phone: its list row (normal and pressed), the picture under
/// the playing video, its small button (normal and pressed) and its video.
class TVLiveStreamingShowModel {
public:
    QString image1;
    QString image1Down;
    QString image2;
    QString image3;
    QString image3Down;
    QString videoSmall;
};

/// The live-streaming demonstration on the phone: the channels in list order. Its tap
/// hint lies in an object of its own ("tapCta1").
class TVLiveStreamingModel : public TVInteractiveModel {
public:
    std::vector<TVLiveStreamingShowModel> vShows;

    /// "liveStreaming" of a mobile-app detail's "interactionData".
    static std::shared_ptr<TVLiveStreamingModel> read(const ConfigNode& node);
};
