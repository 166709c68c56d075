#pragma once

#include "tablet/android/models/TapCtaModel.h"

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

protected:
    /// Reads "id" and "legal", and the tap hint keys at the record's own level.
    void readCommon(const ConfigNode& node);
};
