#pragma once

#include "tablet/android/tv/models/TVInteractiveModel.h"

#include <vector>

/// One series that fits into a recording capacity. labelHeader is the series' identity
/// across capacities (never shown); labelTitle is "<count> <noun>".
class TvKeepSeriesHourContentModel {
public:
    QString labelTitle;
    QString labelHeader;
    QString imageSrc;
    int numOfImages = 0;
};

/// One selectable recording capacity and the series that fit into it, left to right.
class TvKeepSeriesHourModel {
public:
    int numOfHours = 0;
    std::vector<TvKeepSeriesHourContentModel> vContent;
};

/// The keep-entire-series demonstration: the unit word of the capacities and the
/// capacities left to right.
class TvKeepSeriesModel : public TVInteractiveModel {
public:
    QString sHours;
    std::vector<TvKeepSeriesHourModel> vHours;

    /// "keepSeries" of a TV detail's "interactionData".
    static std::shared_ptr<TvKeepSeriesModel> read(const ConfigNode& node);
};
