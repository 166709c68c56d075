#pragma once

#include "tablet/android/internet/components/InternetDeviceName.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDevice.h"

// The five device kinds: each its built-in picture and the screen window cut into it.

class InternetMultipleDevicesPhone : public InternetMultipleDevicesDevice {
    Q_OBJECT
public:
    explicit InternetMultipleDevicesPhone(const QStringList& videos)
        : InternetMultipleDevicesDevice(videos, InternetDeviceName::PHONE,
                                        QStringLiteral("internetMultipleDevicesPhone.png"), {40, 14, 62, 112})
    {
    }
};

class InternetMultipleDevicesTablet : public InternetMultipleDevicesDevice {
    Q_OBJECT
public:
    explicit InternetMultipleDevicesTablet(const QStringList& videos)
        : InternetMultipleDevicesDevice(videos, InternetDeviceName::TABLET,
                                        QStringLiteral("internetMultipleDevicesTablet.png"),
                                        {35, 15, 186, 118})
    {
    }
};

class InternetMultipleDevicesLaptop : public InternetMultipleDevicesDevice {
    Q_OBJECT
public:
    explicit InternetMultipleDevicesLaptop(const QStringList& videos)
        : InternetMultipleDevicesDevice(videos, InternetDeviceName::LAPTOP,
                                        QStringLiteral("internetMultipleDevicesLaptop.png"),
                                        {65, 9, 208, 120})
    {
    }
};

class InternetMultipleDevicesTV : public InternetMultipleDevicesDevice {
    Q_OBJECT
public:
    explicit InternetMultipleDevicesTV(const QStringList& videos)
        : InternetMultipleDevicesDevice(videos, InternetDeviceName::TV,
                                        QStringLiteral("internetMultipleDevicesTV.png"), {3, 4, 322, 184})
    {
    }
};

/// The console has a counter but no screen and no media.
class InternetMultipleDevicesGameController : public InternetMultipleDevicesDevice {
    Q_OBJECT
public:
    InternetMultipleDevicesGameController()
        : InternetMultipleDevicesDevice({}, InternetDeviceName::CONSOLE,
                                        QStringLiteral("internetMultipleDevicesGameController.png"), {})
    {
    }
};
