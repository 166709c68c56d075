#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>

class FeatureVideoPlayer;
class ViewDetailsModel;

/// A page's media band: a screen-wide area 460 px high, clipped, with a muted looping
/// feature video beneath whatever the subclass puts in it.
class AbstractPageMediaView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 460;

    explicit AbstractPageMediaView(std::shared_ptr<ViewDetailsModel> model);
    ~AbstractPageMediaView() override;

    /// Plays `src` muted and looping, making the player on first use.
    void playVideo(const QString& src);
    void pauseVideo();
    void stopVideo();
    FeatureVideoPlayer* getPlayer() const { return featureVideoPlayer.get(); }

protected:
    void onAddedToStage() override;

    std::shared_ptr<ViewDetailsModel> model;
    ChildPtr<DisplayObject> mediaContainer;
    ChildPtr<DisplayObject> masker;
    std::unique_ptr<FeatureVideoPlayer> featureVideoPlayer;
};
