#pragma once

#include <QString>

/// Identifiers of the views and of the section details. The details of the configuration
/// document carry the same strings as their ids; screens compare them exactly.
struct ViewIDs {
    inline static const QString HOME = QStringLiteral("home");
    inline static const QString CIRRA_TV = QStringLiteral("tv");
    inline static const QString CIRRA_MOBILE_APP = QStringLiteral("mobile_app");
    inline static const QString INTERNET_FASTER_UPLOADS = QStringLiteral("internet_faster_uploads");
    inline static const QString INTERNET_MULTIPLE_DEVICES = QStringLiteral("internet_multiple_devices");
    inline static const QString INTERNET_POWERFUL_WIFI = QStringLiteral("internet_powerful_wifi");
    inline static const QString INTERNET_VIEW = QStringLiteral("internet");
    inline static const QString PROMO = QStringLiteral("promo");
    inline static const QString BUNDLES_CHANNELS = QStringLiteral("bundles");
    inline static const QString CHANNEL_OVERVIEW = QStringLiteral("channel_overview");
    inline static const QString CUSTOM_TV = QStringLiteral("custom_tv");
    inline static const QString CAN_I_GET_CIRRA = QStringLiteral("can_i_get_cirra");
};
