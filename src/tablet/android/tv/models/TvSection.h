#pragma once

#include "tablet/android/config/ConfigSection.h"

/// The TV and mobile-app sections ("sections.tv", "sections.cirra_mobile_app") with the
/// demonstration records of their details.
class TvSection : public ConfigSection {
public:
    void clear(ConfigModel& model) const override;
    void read(const ConfigNode& sections, ConfigModel& model) const override;
};
