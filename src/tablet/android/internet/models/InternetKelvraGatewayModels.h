#pragma once

#include <QString>

#include <memory>

class ConfigNode;
class TapCtaModel;

/// The stronger-signal part of the Wi-Fi gateway demonstration: the coverage clip and
/// the gateway picture over it.
class InternetKelvraGatewayStrongerWifiModel {
public:
    /// Interaction id; a bullet with this id shows this part.
    QString id;
    QString defaultVideo;
    QString defaultImage;
    /// Copy and place from "strongerWifi", the delay from the level above it.
    std::shared_ptr<TapCtaModel> tapCtaModel;

    /// `interactionData` holds "strongerWifi" and the hint's delay.
    static std::shared_ptr<InternetKelvraGatewayStrongerWifiModel> read(const ConfigNode& interactionData);
};

/// The parental-control part: one picture of its screen.
class InternetKelvraGatewayParentalControlModel {
public:
    QString id;
    QString image;

    /// `interactionData` holds "parentalControl".
    static std::shared_ptr<InternetKelvraGatewayParentalControlModel> read(const ConfigNode& interactionData);
};

/// The guest Wi-Fi part: one picture of its screen.
class InternetKelvraGatewayGuestWifiModel {
public:
    QString id;
    QString image;

    /// `interactionData` holds "guestWifi".
    static std::shared_ptr<InternetKelvraGatewayGuestWifiModel> read(const ConfigNode& interactionData);
};
