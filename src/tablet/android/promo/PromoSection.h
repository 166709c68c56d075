#pragma once

#include "tablet/android/config/ConfigSection.h"

/// The promotion ("sections.promo"), read into ConfigModel::getPromoModel().
class PromoSection : public ConfigSection {
public:
    void clear(ConfigModel& model) const override;
    void read(const ConfigNode& sections, ConfigModel& model) const override;
};
