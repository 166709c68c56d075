#include "tablet/android/models/InternetMultipleDevicesModel.h"

#include "tablet/android/models/ConfigNode.h"
#include "tablet/android/models/TapCtaModel.h"

std::shared_ptr<InternetMultipleDevicesModel> InternetMultipleDevicesModel::read(const ConfigNode& data)
{
    auto model = std::make_shared<InternetMultipleDevicesModel>();
    model->maxNumOfDevices = data.integer(QStringLiteral("max_num_of_devices"));
    model->defaultNumOfDevices = data.integer(QStringLiteral("default_num_of_devices"));
    model->maxDevicesCopy = data.text(QStringLiteral("maxDevicesCopy"));
    model->maxDevicesSpeed = data.text(QStringLiteral("maxDevicesSpeed"));
    model->maxDevicesResetCopy = data.text(QStringLiteral("maxDevicesResetCopy"));
    model->promptCopy = data.text(QStringLiteral("promptCopy"));
    model->tapCtaModel = TapCtaModel::read(data);
    for (const ConfigNode& s : data.objects(QStringLiteral("recommended_speed")))
        model->vRecommendedSpeeds.push_back({s.text(QStringLiteral("speed")),
                                             s.integer(QStringLiteral("num_devices")),
                                             s.number(QStringLiteral("xpos"))});
    const ConfigNode videos = data.object(QStringLiteral("videos"));
    model->vTvVideos = videos.paths(QStringLiteral("tv"));
    model->vLaptopVideos = videos.paths(QStringLiteral("laptop"));
    model->vTabletVideos = videos.paths(QStringLiteral("tablet"));
    model->vPhoneVideos = videos.paths(QStringLiteral("phone"));
    return model;
}
