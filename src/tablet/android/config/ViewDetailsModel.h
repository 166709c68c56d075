#pragma once

#include "tablet/android/config/ViewDetailsBulletModel.h"

#include <QString>

#include <memory>
#include <vector>

class TvRecordMultiShowsModel;
class TvKeepSeriesModel;
class TvMultiRoomViewingModel;
class TvRecordShowsModel;
class TvRemoteControlModel;
class TVLiveStreamingModel;
class InternetSpeedMatchModel;
class InternetMultipleDevicesModel;
class InternetKelvraGatewayStrongerWifiModel;
class InternetKelvraGatewayParentalControlModel;
class InternetKelvraGatewayGuestWifiModel;

/// One detail (sub-feature) of a section. Demonstration records of the detail's kind
/// hang on subclasses and further fields.
class ViewDetailsModel {
public:
    virtual ~ViewDetailsModel() = default;

    QString id;
    QString detailsTitle;
    QString detailsLogo;
    /// The speed tier's branded logo; shown instead of detailsLogo when present.
    QString cirraKelvraLogo;
    QString header;
    QString desc;
    std::vector<ViewDetailsBulletModel> bulletList;
    QString featureVideo;
    QString legal;
    /// Not from the document: the id of the demonstration on screen, set by its page.
    QString currentInteractionId;

    /// The demonstrations of a "tv" detail (all three or none).
    std::shared_ptr<TvRecordMultiShowsModel> tvRecordMultiShowsModel;
    std::shared_ptr<TvKeepSeriesModel> tvKeepSeriesModel;
    std::shared_ptr<TvMultiRoomViewingModel> tvMultiroomModel;
    /// The demonstrations of a "mobile_app" detail (all three or none).
    std::shared_ptr<TvRecordShowsModel> tvRecordShowsModel;
    std::shared_ptr<TvRemoteControlModel> tvRemoteControlModel;
    std::shared_ptr<TVLiveStreamingModel> tvLiveStreamingModel;
    // Demonstration records of the internet details, each on its own detail only and only
    // when the document gives its "interactionData".
    std::shared_ptr<InternetSpeedMatchModel> internetSpeedMatchModel;
    std::shared_ptr<InternetMultipleDevicesModel> internetMultipleDevicesModel;
    std::shared_ptr<InternetKelvraGatewayStrongerWifiModel> internetStrongerWifiModel;
    std::shared_ptr<InternetKelvraGatewayParentalControlModel> internetParentalControlModel;
    std::shared_ptr<InternetKelvraGatewayGuestWifiModel> internetGuestWifiModel;
};
