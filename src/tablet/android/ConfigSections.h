#pragma once

#include "tablet/android/config/ConfigModel.h"

/// The features' parts of the configuration document, in the order the document is read:
/// the promotion, the TV and mobile-app sections, the address check, the internet and the
/// bundles sections.
class ConfigSections {
public:
    static ConfigModel::Sections all();
};
