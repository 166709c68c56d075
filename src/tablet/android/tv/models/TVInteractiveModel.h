#pragma once

#include "tablet/android/config/TapCtaModel.h"

#include <QString>

#include <memory>

class ConfigNode;

/// The common part of the TV and mobile-app demonstration records: the interaction id
/// (equal to the id of the bullet that selects it), its optional tap hint, the phone
/// screen's header caption (mobile-app demonstrations) and the legal text that replaces
/// the page's legal line while it is shown (absent: the line keeps its text).
class TVInteractiveModel {
public:
    virtual ~TVInteractiveModel() = default;

    QString id;
    std::shared_ptr<TapCtaModel> tapCtaModel1;
    QString header;
    QString legal;

    /// Rows of the records' field tables: the tap hint from keys at the record's own
    /// level, or from the object "tapCta1".
    static void readTapHint(const ConfigNode& node, TVInteractiveModel& record);
    static void readTapHintObject(const ConfigNode& node, TVInteractiveModel& record);
};
