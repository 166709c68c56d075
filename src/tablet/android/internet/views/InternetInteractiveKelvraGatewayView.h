#pragma once

#include "platform/media/PictureLoader.h"
#include "tablet/android/page/AbstractPageInteractiveView.h"

#include <memory>

class InternetKelvraGatewayBullets;
class InternetKelvraGatewayVideoPlayer;

/// The Wi-Fi gateway: a bullet per feature under the detail panel, and on the right the
/// feature chosen: the coverage video with the gateway over it for the stronger signal,
/// or a still of the parental-control or guest Wi-Fi screen. The feature shown is kept in
/// the detail's currentInteractionId, which the page's back event and the bundles-tap
/// tracking read.
class InternetInteractiveKelvraGatewayView : public AbstractPageInteractiveView {
    Q_OBJECT
public:
    static constexpr double BULLETS_X = 68;
    static constexpr double BULLETS_Y = 304;
    static constexpr double VIDEO_X = 420;
    static constexpr double ROUTER_X = 620;
    static constexpr double ROUTER_Y = 140;
    static constexpr double PICTURE_X = 650;
    static constexpr double PICTURE_Y = 134;

    explicit InternetInteractiveKelvraGatewayView(std::shared_ptr<ViewDetailsModel> detailsModel);
    ~InternetInteractiveKelvraGatewayView() override;

    void detailsAnimateIn(std::function<void()> callback) override;
    void detailsAnimateOut(std::function<void()> callback) override;
    void animateOut(double delay, std::function<void()> callback) override;

    /// Shows the feature of `id` in place of the one shown; an unknown id shows nothing.
    void showFeature(const QString& id);

    InternetKelvraGatewayBullets* bullets() const { return _kelvraGatewayBullets; }
    InternetKelvraGatewayVideoPlayer* videoPlayer() const { return _strongWifiVideoPlayer.get(); }
    PictureLoader* router() const { return _routerLoader; }
    /// The parental-control or guest Wi-Fi picture shown, if any.
    PictureLoader* featurePicture() const { return _featureImg; }

private:
    void takeAwayFeature();
    void onSelect(const QString& id);
    /// Fades the feature shown out, then calls `done` (at once with nothing shown).
    void fadeOutFeature(double videoTime, double routerTime, std::function<void()> done);

    InternetKelvraGatewayBullets* _kelvraGatewayBullets = nullptr;
    std::unique_ptr<InternetKelvraGatewayVideoPlayer> _strongWifiVideoPlayer;
    PictureLoader* _routerLoader = nullptr;
    /// _parentalControlImg or _guestWifiImg: at most one feature shows at a time.
    ChildPtr<PictureLoader> _featureImg;
};
