#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ConfigNode;
class TapCtaModel;

/// One cell of the recommended-speed scale: the figure it shows and the device count
/// from which it applies.
class InternetMultipleDevicesRecommenededSpeedModel {
public:
    QString speed;
    int numOfDevices = 0;
    double xpos = 0;
};

/// The settings of the many-devices demonstration ("interactionData" of its detail).
class InternetMultipleDevicesModel {
public:
    int maxNumOfDevices = 0;
    int defaultNumOfDevices = 0;
    /// Ascending by device count.
    std::vector<InternetMultipleDevicesRecommenededSpeedModel> vRecommendedSpeeds;
    QString maxDevicesCopy;
    QString maxDevicesSpeed;
    QString maxDevicesResetCopy;
    QString promptCopy;
    /// The media each device kind cycles through: clips (".mp4", ".flv") and stills (".png").
    QStringList vTvVideos;
    QStringList vLaptopVideos;
    QStringList vTabletVideos;
    QStringList vPhoneVideos;
    std::shared_ptr<TapCtaModel> tapCtaModel;

    static std::shared_ptr<InternetMultipleDevicesModel> read(const ConfigNode& interactionData);
};
