#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

#include <QStringList>

/// The record-several-shows demonstration: the counter's captions, the closing
/// statement at the maximum and one looping video per show, in the order they are added.
/// The maximum is the number of shows; maxNumOfShows is only the figure shown for it.
class TvRecordMultiShowsModel : public TVInteractiveModel {
public:
    QString promptCopy;
    QString promptCopySingle;
    QString recordUpTo;
    QString maxNumOfShows;
    QString showsAtOnce;
    QStringList vShows;

    /// "recordMultipleShows" of a TV detail's "interactionData".
    static std::shared_ptr<TvRecordMultiShowsModel> read(const ConfigNode& node);
};
