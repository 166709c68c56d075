#include "models/TrackModel.h"

TrackModel* TrackModel::getInstance()
{
    static TrackModel instance;
    return &instance;
}
