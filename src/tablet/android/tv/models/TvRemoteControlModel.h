#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

/// The remote-control demonstration: the looping video on the TV.
class TvRemoteControlModel : public TVInteractiveModel {
public:
    QString featureVideo;

    /// "remoteControl" of a mobile-app detail's "interactionData".
    static std::shared_ptr<TvRemoteControlModel> read(const ConfigNode& node);
};
