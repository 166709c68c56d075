#pragma once

#include <QString>
#include <QStringList>

#include <limits>

/// The "global" settings of the configuration document, plus the version values that
/// start-up fills before the document is read.
class GlobalModel {
public:
    QString backBtnLabel;
    QString bundlesBtnLabel;
    QString newLabel;
    QString homePageVideo;
    /// Videos of the home menu: 1 the TV entry, 2 the internet entry, 3 the mobile-app entry.
    QStringList video_1_src;
    QStringList video_2_src;
    QStringList video_3_src;
    QString promoButtonDescCopy;
    QString promoButtonCtaCopy;
    QString promoImage;
    bool showFPS = false;
    int secondsOfGoBackTimeOutDelay = 0;
    /// The home legal line ("homepage_legal").
    QString legal;
    double interactionTriggerDelay = std::numeric_limits<double>::quiet_NaN();
    int secondsToCheckIfVideoStuck = 0;
    /// The upgrade prompt's texts; "" when absent or empty (then no prompt shows).
    QString upgradeMessage = QStringLiteral("");
    QString upgradeCta = QStringLiteral("");
    QString upgradeUrl = QStringLiteral("");
    QString upgradeNewAppIcon = QStringLiteral("");
    /// Address of the address-validation service that the address check POSTs to.
    QString webserviceURL;

    QString apkVersion;
    QString latestApkVersion;
    /// The installed content version; -1 until known.
    int assetVersion = -1;
    QString lastUpdatedDate = QStringLiteral("-");
    QString updateDescription = QStringLiteral("-");
    QString environment = QStringLiteral("-");
};
