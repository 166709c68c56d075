#pragma once

#include "tablet/android/internet/components/InternetMultipleDevicesMaxMessage.h"
#include "tablet/android/page/AbstractPageInteractiveView.h"

#include <vector>

class InternetMultipleDevicesDevice;
class InternetMultipleDevicesModel;
class InternetMultipleDevicesSpeedIndicator;

/// Many devices at once: a phone, a tablet, a laptop, a TV and a console with counters,
/// the recommended-speed scale under them, and a message with a reset when a shopper
/// adds a device beyond the maximum.
///
/// The running total is a number of its own: it starts at the settings' default while
/// every count starts at 1, and moves by one with every successful plus or minus.
class InternetInteractiveMultipleDevicesView : public AbstractPageInteractiveView {
    Q_OBJECT
public:
    static constexpr double INDICATOR_Y = 600;
    static constexpr double DEVICES_X = 30;
    static constexpr double FLOOR_Y = 500;
    static constexpr double MESSAGE_X = 600;
    static constexpr double MESSAGE_Y = 180;
    static constexpr double FAR_Z = -2000;

    explicit InternetInteractiveMultipleDevicesView(std::shared_ptr<ViewDetailsModel> detailsModel);

    void detailsAnimateIn(std::function<void()> callback) override;
    void detailsAnimateOut(std::function<void()> callback) override;
    void animateOut(double delay, std::function<void()> callback) override;

    int currentNumOfDevices() const { return _currentNumOfDevices; }
    /// Phone, tablet, laptop, TV, console.
    const std::vector<InternetMultipleDevicesDevice*>& devices() const { return _devices; }
    InternetMultipleDevicesSpeedIndicator* speedIndicator() const { return _speedIndicator; }
    InternetMultipleDevicesMaxMessage* maxDeviceMsg() const { return _maxDeviceMsg; }

    /// The total after every plus, minus and reset.
    Signal<int> devicesChangeSig;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    InternetMultipleDevicesDevice* device(const QString& kind) const;
    void onPlus(const QString& kind);
    void onMinus(const QString& kind);
    void onReset();
    void startCounts();
    void closeMaxMessage();
    void trackLabel(const QString& label);

    std::shared_ptr<InternetMultipleDevicesModel> _model;
    InternetMultipleDevicesDevice* _phone = nullptr;
    InternetMultipleDevicesDevice* _tablet = nullptr;
    InternetMultipleDevicesDevice* _laptop = nullptr;
    InternetMultipleDevicesDevice* _tv = nullptr;
    InternetMultipleDevicesDevice* _gameController = nullptr;
    std::vector<InternetMultipleDevicesDevice*> _devices;
    InternetMultipleDevicesSpeedIndicator* _speedIndicator = nullptr;
    ChildPtr<InternetMultipleDevicesMaxMessage> _maxDeviceMsg;
    int _currentNumOfDevices = 0;
};
