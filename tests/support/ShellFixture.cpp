#include "support/ShellFixture.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/media/PictureDecoder.h"
#include "support/ConfigFixture.h"
#include "support/StandInBackend.h"
#include "support/TestEnvironment.h"
#include "tablet/android/Cirra_Vedezoror_Rarizedeza.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonDocument>

namespace {
QJsonObject names(const QStringList& keys)
{
    QJsonObject table;
    for (const QString& key : keys)
        table.insert(key, key);
    return table;
}

QJsonObject tracking()
{
    const QStringList keys = {QStringLiteral("home"),  QStringLiteral("home_screen"),
                              QStringLiteral("promo"), QStringLiteral("close"),
                              QStringLiteral("back"),  QStringLiteral("bundles_channels"),
                              QStringLiteral("tv"),    QStringLiteral("internet")};
    return {{QStringLiteral("tracking"), QJsonObject{{QStringLiteral("track_mode"), QStringLiteral("DEV")},
                                                     {QStringLiteral("account_DEV"), QStringLiteral("8")},
                                                     {QStringLiteral("page_names"), names(keys)},
                                                     {QStringLiteral("event_categories"), names(keys)},
                                                     {QStringLiteral("event_actions"), names(keys)},
                                                     {QStringLiteral("event_labels"), names(keys)},
                                                     {QStringLiteral("seconds_btw_send"), 3600},
                                                     {QStringLiteral("max_file_size_allowed"), 1000000},
                                                     {QStringLiteral("max_tags_per_burst"), 20}}}};
}
} // namespace

Cirra_Vedezoror_Rarizedeza* ShellFixture::start(const TestEnvironment& env, Stage& stage,
                                                const QJsonObject& document)
{
    ConfigFixture::install(env, document);
    Storage::writeFile(ConfigFixture::installedPath(env, QStringLiteral("tracking_config.json")),
                       QJsonDocument(tracking()).toJson());
    writePicture(env, QStringLiteral("images/promo_button.png"), PROMO_BUTTON, 0xCC2222);
    writePicture(env, QStringLiteral("images/promo_feature.png"), PROMO_FEATURE, 0x2222CC);
    writePicture(env, QStringLiteral("images/new_app_icon.png"), NEW_APP_ICON, 0x22CC22);
    auto* root = new Cirra_Vedezoror_Rarizedeza;
    stage.addChild(root);
    StandInBackend::deliverStatuses();
    deliverLoads();
    Clock::instance().advance(1.6);
    return root;
}

void ShellFixture::writePicture(const TestEnvironment& env, const QString& path, QSize size, quint32 rgb)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor::fromRgb(rgb));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString file = ConfigFixture::installedPath(env, path);
    QDir().mkpath(QFileInfo(file).path());
    Storage::writeFile(file, png);
}

void ShellFixture::deliverLoads()
{
    PictureDecoder::instance().waitForWorker();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
