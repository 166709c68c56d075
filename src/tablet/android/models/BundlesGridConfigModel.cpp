#include "tablet/android/models/BundlesGridConfigModel.h"

std::vector<double> BundlesGridConfigModel::VECTOR_GRID_WIDTHS;
