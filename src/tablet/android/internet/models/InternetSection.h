#pragma once

#include "tablet/android/config/ConfigSection.h"

/// The internet section ("sections.internet") with the demonstration records of the three
/// details the page knows by id.
class InternetSection : public ConfigSection {
public:
    void clear(ConfigModel& model) const override;
    void read(const ConfigNode& sections, ConfigModel& model) const override;
};
