#pragma once

#include "tablet/android/config/ViewDetailsModel.h"

#include <QString>

#include <memory>
#include <vector>

/// One section of the configuration document: its id, title and details in order.
class ViewModel {
public:
    virtual ~ViewModel() = default;

    QString id;
    QString title;
    std::vector<std::shared_ptr<ViewDetailsModel>> vDetails;
};
