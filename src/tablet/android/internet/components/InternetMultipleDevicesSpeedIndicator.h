#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class InternetMultipleDevicesModel;
class InternetSpeedBox;

/// Holds the recommended-speed scale at its origin.
class InternetMultipleDevicesSpeedIndicator : public AbstractSprite {
    Q_OBJECT
public:
    explicit InternetMultipleDevicesSpeedIndicator(
        const std::shared_ptr<InternetMultipleDevicesModel>& model);

    void update(int total);
    InternetSpeedBox* speedBox() const { return _speedBox; }

private:
    InternetSpeedBox* _speedBox;
};
