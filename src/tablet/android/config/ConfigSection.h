#pragma once

class ConfigModel;
class ConfigNode;

/// A feature's part of the configuration document's "sections": the feature reads it into
/// its own records of ConfigModel, so the configuration needs to know no feature. The
/// composition hands ConfigModel the features' parts in reading order (ConfigSections).
class ConfigSection {
public:
    virtual ~ConfigSection() = default;

    /// Gives the part's records their empty state; ConfigModel calls it once, when it is
    /// made, so the records exist before a document is read.
    virtual void clear(ConfigModel& model) const = 0;
    /// Reads the part from `sections` into `model`. A missing required object or array
    /// throws ConfigReadError with its location.
    virtual void read(const ConfigNode& sections, ConfigModel& model) const = 0;
};
