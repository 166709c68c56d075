#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class Bitmap;
class InternetSpeedMatchSpeedModel;
class InternetSpeedMatchTabletSpeedLabel;
class VideoPlayer;

/// One tablet of the speed match: a white header with a title (or the speed tier's logo)
/// and a speed at its right end over a looping upload clip. The header hides the clip's
/// top 35 px; below the clip the grey screen shows.
class InternetSpeedMatchTablet : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double CONTENT_X = 43;
    static constexpr double CONTENT_Y = 20;
    static constexpr double CONTENT_WIDTH = 279;
    static constexpr double CONTENT_HEIGHT = 174;
    static constexpr double HEADER_HEIGHT = 40;
    static constexpr double TEXT_X = 53;
    static constexpr double TEXT_Y = 30;
    static constexpr double SPEED_RIGHT_MARGIN = 15;
    static constexpr double VIDEO_Y = 25;
    static constexpr quint32 SCREEN_COLOR = 0xD3D3D3;

    /// A null `title` shows the logo; a null `speedText` gives no speed label.
    InternetSpeedMatchTablet(std::shared_ptr<InternetSpeedMatchSpeedModel> speed, const QString& title,
                             const QString& speedText);
    ~InternetSpeedMatchTablet() override;

    /// Writes `speedText` (when given) and plays `src`, making the player on first use.
    void playVideo(const QString& src, const QString& speedText = QString());
    void pauseVideo();
    QString speedText() const;
    VideoPlayer* player() const { return _video.get(); }

private:
    void alignSpeed();

    Bitmap* _picture;
    InternetSpeedMatchTabletSpeedLabel* _speed = nullptr;
    std::unique_ptr<VideoPlayer> _video;
};
