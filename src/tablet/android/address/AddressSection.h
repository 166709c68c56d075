#pragma once

#include "tablet/android/config/ConfigSection.h"

/// The address check ("sections.addressChecker"): its details and the texts of its steps.
class AddressSection : public ConfigSection {
public:
    void clear(ConfigModel& model) const override;
    void read(const ConfigNode& sections, ConfigModel& model) const override;
};
