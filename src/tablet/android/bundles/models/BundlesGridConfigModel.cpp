#include "tablet/android/bundles/models/BundlesGridConfigModel.h"

std::vector<double> BundlesGridConfigModel::VECTOR_GRID_WIDTHS;
