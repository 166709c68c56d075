#include "support/InternetFixture.h"

#include "tablet/android/config/TapCtaModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/internet/models/InternetKelvraGatewayModels.h"
#include "tablet/android/internet/models/InternetMultipleDevicesModel.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/shell/ViewIDs.h"

namespace {
const QStringList TRACKING_KEYS = {
    QStringLiteral("internet_faster_uploads"),
    QStringLiteral("internet_multiple_devices"),
    QStringLiteral("internet_powerful_wifi"),
    QStringLiteral("internet_upload_speed_with_dropdown"),
    QStringLiteral("internet_upload_speed_with_compare_it"),
    QStringLiteral("internet_faster_wifi"),
    QStringLiteral("internet_parental_control"),
    QStringLiteral("internet_guest_wifi"),
    QStringLiteral("faster_wifi"),
    QStringLiteral("parental_control"),
    QStringLiteral("guest_wifi"),
    QStringLiteral("compare_it"),
    QStringLiteral("compare_it_to_cirra"),
    QStringLiteral("close"),
    QStringLiteral("max_speed_20"),
};

std::shared_ptr<ViewDetailsModel> detail(const QString& id, const QString& title)
{
    auto d = std::make_shared<ViewDetailsModel>();
    d->id = id;
    d->detailsTitle = title;
    d->detailsLogo = InternetFixture::missingPicture(QStringLiteral("logo.png"));
    d->header = title + QStringLiteral(" header");
    d->desc = title + QStringLiteral(" description");
    d->legal = title + QStringLiteral(" legal");
    return d;
}

std::shared_ptr<TapCtaModel> hint(double x, double y)
{
    auto t = std::make_shared<TapCtaModel>();
    t->copy = QStringLiteral("Tap");
    t->xpos = x;
    t->ypos = y;
    t->showTapCtaDelay = 2;
    return t;
}
} // namespace

InternetFixture::InternetFixture() : HomeFixture(TRACKING_KEYS) {}

QString InternetFixture::missingPicture(const QString& name)
{
    return QStringLiteral("/nonexistent/") + name;
}

std::shared_ptr<ViewDetailsModel> InternetFixture::fasterUploads()
{
    auto d = detail(ViewIDs::INTERNET_FASTER_UPLOADS, QStringLiteral("Faster uploads"));
    auto m = std::make_shared<InternetSpeedMatchModel>();
    m->speeds = {{QStringLiteral("Kelvra 250"), QStringLiteral("250 Mbps upload"), shortClip()},
                 {QStringLiteral("Kelvra 500"), QStringLiteral("500 Mbps upload"), longClip()},
                 {QStringLiteral("Kelvra 1 Gig"), QStringLiteral("940 Mbps upload"), shortClip()}};
    m->customSpeed = std::make_shared<CustomSpeedModel>();
    for (const char* s : {"5", "10", "25", "35", "50"})
        m->customSpeed->vSpeeds.push_back({QString::fromLatin1(s), shortClip()});
    m->customSpeed->unit = QStringLiteral("Mbps");
    m->customSpeed->ctaHeader = QStringLiteral("Have cable?");
    m->customSpeed->ctaLabel = QStringLiteral("Compare your speed");
    m->customSpeed->popupHeader = QStringLiteral("Choose your speed");
    m->customSpeed->compareIt = QStringLiteral("Compare it");
    m->tapCtaModel = hint(1010, 560);
    d->internetSpeedMatchModel = m;
    return d;
}

std::shared_ptr<ViewDetailsModel> InternetFixture::multipleDevices()
{
    auto d = detail(ViewIDs::INTERNET_MULTIPLE_DEVICES, QStringLiteral("Many devices"));
    auto m = std::make_shared<InternetMultipleDevicesModel>();
    m->maxNumOfDevices = 20;
    m->defaultNumOfDevices = 5;
    int x = 0;
    for (auto [speed, count] : {std::pair{"50", 1}, {"100", 3}, {"250", 6}, {"500", 10}, {"1 Gig", 20}})
        m->vRecommendedSpeeds.push_back({QString::fromLatin1(speed), count, double(x += 124)});
    m->maxDevicesCopy = QStringLiteral("For 20 devices we recommend");
    m->maxDevicesSpeed = QStringLiteral("1 Gig");
    m->maxDevicesResetCopy = QStringLiteral("Start over");
    m->promptCopy = QStringLiteral("devices online");
    m->vTvVideos = {shortClip(), longClip()};
    m->vLaptopVideos = {missingPicture(QStringLiteral("laptop.png"))};
    m->vTabletVideos = {};
    m->vPhoneVideos = {shortClip(), missingPicture(QStringLiteral("phone.txt"))};
    m->tapCtaModel = hint(980, 535);
    d->internetMultipleDevicesModel = m;
    return d;
}

std::shared_ptr<ViewDetailsModel> InternetFixture::powerfulWifi()
{
    auto d = detail(ViewIDs::INTERNET_POWERFUL_WIFI, QStringLiteral("Powerful Wi-Fi"));
    d->bulletList = {
        {QStringLiteral("faster_wifi"), QStringLiteral("Stronger signal"), QStringLiteral("Every room")},
        {QStringLiteral("parental_control"), QStringLiteral("Parental control"), QStringLiteral("Bedtimes")},
        {QStringLiteral("guest_wifi"), QStringLiteral("Guest Wi-Fi"), QStringLiteral("For visitors")}};
    auto stronger = std::make_shared<InternetKelvraGatewayStrongerWifiModel>();
    stronger->id = QStringLiteral("faster_wifi");
    stronger->defaultVideo = shortClip();
    stronger->defaultImage = missingPicture(QStringLiteral("gateway.png"));
    stronger->tapCtaModel = hint(96, 400);
    d->internetStrongerWifiModel = stronger;
    d->internetParentalControlModel =
        std::make_shared<InternetKelvraGatewayParentalControlModel>(InternetKelvraGatewayParentalControlModel{
            QStringLiteral("parental_control"), missingPicture(QStringLiteral("parental.png"))});
    d->internetGuestWifiModel =
        std::make_shared<InternetKelvraGatewayGuestWifiModel>(InternetKelvraGatewayGuestWifiModel{
            QStringLiteral("guest_wifi"), missingPicture(QStringLiteral("guest.png"))});
    return d;
}

std::shared_ptr<ViewModel> InternetFixture::section()
{
    auto s = std::make_shared<ViewModel>();
    s->id = ViewIDs::INTERNET_VIEW;
    s->title = QStringLiteral("Internet");
    s->vDetails = {fasterUploads(), multipleDevices(), powerfulWifi()};
    return s;
}
