#pragma once

#include "tablet/android/config/ConfigSection.h"

/// The bundles-and-offers section ("sections.bundles"): each detail read by its id, the
/// channel rows drawn once (the faces must be registered by then).
class BundlesSection : public ConfigSection {
public:
    void clear(ConfigModel& model) const override;
    void read(const ConfigNode& sections, ConfigModel& model) const override;
};
