#include "support/BundlesFixture.h"

#include "content/AssetPathManager.h"
#include "platform/media/PictureDecoder.h"
#include "support/ConfigFixture.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/config/ConfigModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

namespace {
QJsonObject namesOf(const QStringList& keys)
{
    QJsonObject table;
    for (const QString& key : keys)
        table.insert(key, key);
    return table;
}

QJsonObject package(const QString& grid, const QString& prefix, int toggleY)
{
    return {{QStringLiteral("topBarImg"), prefix + QStringLiteral("_bar.png")},
            {QStringLiteral("gridImg"), grid},
            {QStringLiteral("toggleImg"), prefix + QStringLiteral("_toggle.png")},
            {QStringLiteral("toggleX"), 40},
            {QStringLiteral("toggleY"), toggleY}};
}
} // namespace

BundlesFixture::BundlesFixture()
{
    TrackModel::getInstance()->setConfigObj(tracking().value(QStringLiteral("tracking")).toObject());
    writePictures();
}

QJsonObject BundlesFixture::tracking()
{
    const QStringList keys = {QStringLiteral("home"),
                              QStringLiteral("tv"),
                              QStringLiteral("mobile_app"),
                              QStringLiteral("internet"),
                              QStringLiteral("back"),
                              QStringLiteral("time_out"),
                              QStringLiteral("home_screen"),
                              QStringLiteral("bundles_channels"),
                              QStringLiteral("bundles"),
                              QStringLiteral("channel_overview"),
                              QStringLiteral("custom_tv"),
                              QStringLiteral("can_i_get_cirra"),
                              QStringLiteral("terms_and_conditions"),
                              QStringLiteral("phone_on"),
                              QStringLiteral("phone_off"),
                              QStringLiteral("all_channels_on"),
                              QStringLiteral("all_channels_off"),
                              QStringLiteral("premium_on"),
                              QStringLiteral("premium_off"),
                              QStringLiteral("family_on"),
                              QStringLiteral("family_off"),
                              QStringLiteral("sports_on"),
                              QStringLiteral("sports_off"),
                              QStringLiteral("see_all"),
                              QStringLiteral("see_less"),
                              QStringLiteral("bundles_bundles_channels"),
                              QStringLiteral("bundles_channel_overview"),
                              QStringLiteral("bundles_custom_tv"),
                              QStringLiteral("bundles_terms_and_conditions"),
                              QStringLiteral("record_multiple_shows"),
                              QStringLiteral("keep_entire_series"),
                              QStringLiteral("multiroom_viewing"),
                              QStringLiteral("live_streaming"),
                              QStringLiteral("record_shows"),
                              QStringLiteral("remote_control"),
                              QStringLiteral("faster_wifi"),
                              QStringLiteral("parental_control"),
                              QStringLiteral("guest_wifi"),
                              QStringLiteral("internet_faster_uploads"),
                              QStringLiteral("internet_multiple_devices"),
                              QStringLiteral("bundles_can_i_get_cirra_address_form"),
                              QStringLiteral("bundles_can_i_get_cirra_select_address"),
                              QStringLiteral("bundles_can_i_get_cirra_congrats"),
                              QStringLiteral("bundles_can_i_get_cirra_confirmation_unavailable"),
                              QStringLiteral("bundles_can_i_get_cirra_invalid_address"),
                              QStringLiteral("bundles_can_i_get_cirra_lost_connection"),
                              QStringLiteral("clear_form"),
                              QStringLiteral("verify")};
    QJsonObject labels = namesOf(keys);
    labels.insert(QStringLiteral("custom_tv_feature_names"),
                  QJsonArray{QStringLiteral("feature 0"), QStringLiteral("feature 1")});
    const QJsonObject names{{QStringLiteral("track_mode"), QStringLiteral("DEV")},
                            {QStringLiteral("account_DEV"), QStringLiteral("UA-TEST")},
                            {QStringLiteral("page_names"), namesOf(keys)},
                            {QStringLiteral("event_categories"), namesOf(keys)},
                            {QStringLiteral("event_actions"), namesOf(keys)},
                            {QStringLiteral("event_labels"), labels},
                            {QStringLiteral("seconds_btw_send"), 3600},
                            {QStringLiteral("max_file_size_allowed"), 1000000},
                            {QStringLiteral("max_tags_per_burst"), 10}};
    return {{QStringLiteral("tracking"), names}};
}

void BundlesFixture::writePictures()
{
    writePicture(QStringLiteral("images/triple_bar.png"), {1280, 60}, 0xCC0000);
    writePicture(QStringLiteral("images/double_bar.png"), {1280, 60}, 0x0000CC);
    writePicture(TRIPLE_GRID, {1280, 1200}, 0xFFEEEE);
    writePicture(DOUBLE_GRID, {1280, 900}, 0xEEEEFF);
    writePicture(SHORT_GRID, {1280, 200}, 0xEEFFEE);
    writePicture(QStringLiteral("images/triple_toggle.png"), {200, 40}, 0x880000);
    writePicture(QStringLiteral("images/double_toggle.png"), {200, 40}, 0x000088);
    writePicture(TALL_TERMS, {1100, 1500}, 0xFAFAFA);
    writePicture(QStringLiteral("images/short_terms.png"), {1100, 400}, 0xF0F0F0);
    writePicture(QStringLiteral("images/custom_bg.png"), {1280, 300}, 0xDDDDDD);
    writePicture(QStringLiteral("images/custom_sub.png"), {980, 30}, 0x999999);
    writePicture(QStringLiteral("images/long.png"), {980, 300}, 0xFFFFFF);
    writePicture(QStringLiteral("images/short.png"), {484, 250}, 0xFFFFFF);
}

QJsonArray BundlesFixture::channels(int count)
{
    static const QStringList filters{QStringLiteral("premium"), QStringLiteral("family"),
                                     QStringLiteral("sports")};
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const QChar letter = QLatin1Char(static_cast<char>('A' + i % 26));
        list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("%1 channel %2").arg(letter).arg(i)},
                                {QStringLiteral("channelInfo"), QStringLiteral("info")},
                                {QStringLiteral("optionsAvailable"), QStringLiteral("1,3")},
                                {QStringLiteral("filterName"), filters[i % 3]}});
    }
    return list;
}

QJsonObject BundlesFixture::section()
{
    const QJsonObject offers{
        {QStringLiteral("id"), QStringLiteral("bundles")},
        {QStringLiteral("detailsTitle"), QStringLiteral("Bundles")},
        {QStringLiteral("headingWhite"), QStringLiteral("Offers")},
        {QStringLiteral("legal"), TALL_TERMS},
        {QStringLiteral("legalScrollable"), true},
        {QStringLiteral("triplePlay"), package(TRIPLE_GRID, QStringLiteral("images/triple"), 300)},
        {QStringLiteral("doublePlay"), package(DOUBLE_GRID, QStringLiteral("images/double"), 24)}};
    QJsonArray columns;
    for (const char* label : {"Channel", "One", "Two", "Three", "Four"})
        columns.append(QJsonObject{{QStringLiteral("label"), QLatin1String(label)},
                                   {QStringLiteral("backgroundColor"), 15329769}});
    const QJsonObject overview{
        {QStringLiteral("id"), QStringLiteral("channel_overview")},
        {QStringLiteral("detailsTitle"), QStringLiteral("Channels")},
        {QStringLiteral("headingWhite"), QStringLiteral("Channels")},
        {QStringLiteral("legal"), QStringLiteral("images/short_terms.png")},
        {QStringLiteral("legalScrollable"), true},
        {QStringLiteral("filters"), QJsonArray{QStringLiteral("All Channels"), QStringLiteral("Premium"),
                                               QStringLiteral("Family"), QStringLiteral("Sports")}},
        {QStringLiteral("columnTitles"), columns},
        {QStringLiteral("channels"), channels(30)}};
    const QJsonObject custom{
        {QStringLiteral("id"), QStringLiteral("custom_tv")},
        {QStringLiteral("detailsTitle"), QStringLiteral("Custom TV")},
        {QStringLiteral("headingWhite"), QStringLiteral("Custom TV")},
        {QStringLiteral("bgSrc"), QStringLiteral("images/custom_bg.png")},
        {QStringLiteral("subheaderSrc"), QStringLiteral("images/custom_sub.png")},
        {QStringLiteral("features_long"),
         QJsonArray{QStringLiteral("images/long.png"), QStringLiteral("images/long.png")}},
        {QStringLiteral("features_short"),
         QJsonArray{QStringLiteral("images/short.png"), QStringLiteral("images/short.png"),
                    QStringLiteral("images/short.png")}},
        {QStringLiteral("legal"), TALL_TERMS},
        {QStringLiteral("legalScrollable"), false}};
    const QJsonObject address{{QStringLiteral("id"), QStringLiteral("can_i_get_cirra")},
                              {QStringLiteral("detailsTitle"), QStringLiteral("Can I get it?")}};
    return {{QStringLiteral("id"), QStringLiteral("bundles_channels")},
            {QStringLiteral("title"), QStringLiteral("Bundles")},
            {QStringLiteral("terms_and_conditions"), QStringLiteral("Terms")},
            {QStringLiteral("details"), QJsonArray{offers, overview, custom, address}}};
}

QString BundlesFixture::read(const QJsonObject& bundles)
{
    const QJsonObject document =
        ConfigFixture::edited(ConfigFixture::document(), QStringLiteral("sections.bundles"), bundles);
    QString fault;
    ConfigModel* config = ConfigModel::getInstance();
    if (!config->setConfigObj(document, &fault))
        return fault;
    // The home screen's settings of this fixture stay as they were set up.
    GlobalModel* global = config->getGlobalModel();
    global->homePageVideo = longClip();
    global->video_1_src = {shortClip()};
    global->video_2_src = {shortClip()};
    global->video_3_src = {shortClip()};
    global->interactionTriggerDelay = INTERACTION_DELAY;
    global->secondsOfGoBackTimeOutDelay = TIME_OUT_SECONDS;
    return {};
}

std::shared_ptr<BundlesViewModel> BundlesFixture::model() const
{
    return ConfigModel::getInstance()->getBundlesModel();
}

DisplayObject* BundlesFixture::makeAddressCheck()
{
    return new AddressCheckPageView(ConfigModel::getInstance()->getAddressCheckerModel());
}

void BundlesFixture::writePicture(const QString& path, QSize size, quint32 rgb)
{
    const QString file = AssetPathManager::toLocalFile(AssetPathManager::getAssetsPath() + path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(rgb));
    picture.save(file);
}

void BundlesFixture::deliverLoads()
{
    PictureDecoder::instance().waitForWorker();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
