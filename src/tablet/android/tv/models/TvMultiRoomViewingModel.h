#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

/// The multi-room demonstration: one looping video. It has no tap hint.
class TvMultiRoomViewingModel : public TVInteractiveModel {
public:
    QString video;

    /// "multiroomViewing" of a TV detail's "interactionData".
    static std::shared_ptr<TvMultiRoomViewingModel> read(const ConfigNode& node);
};
