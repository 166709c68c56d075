#pragma once

#include "support/HomeFixture.h"

#include <QStringList>

#include <memory>

class ViewModel;
class ViewDetailsModel;

/// The internet section with its three demonstrations filled in by hand (real test clips,
/// pictures that do not exist), and the tracking names its screens use, each named by its
/// key.
class InternetFixture : public HomeFixture {
public:
    InternetFixture();

    /// Faster uploads (3 speeds, 5 comparison speeds), many devices (maximum 20, default
    /// 5, the scale 1/3/6/10/20, two clips for the TV) and the Wi-Fi gateway, in that order.
    static std::shared_ptr<ViewModel> section();
    static std::shared_ptr<ViewDetailsModel> fasterUploads();
    static std::shared_ptr<ViewDetailsModel> multipleDevices();
    static std::shared_ptr<ViewDetailsModel> powerfulWifi();
    static QString missingPicture(const QString& name);
};
