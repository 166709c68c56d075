#include "tablet/android/internet/components/InternetMultipleDevicesSpeedIndicator.h"

#include "tablet/android/internet/components/InternetSpeedBox.h"

InternetMultipleDevicesSpeedIndicator::InternetMultipleDevicesSpeedIndicator(
    const std::shared_ptr<InternetMultipleDevicesModel>& model)
    : _speedBox(new InternetSpeedBox(model))
{
    addChild(_speedBox);
}

void InternetMultipleDevicesSpeedIndicator::update(int total)
{
    _speedBox->update(total);
}
