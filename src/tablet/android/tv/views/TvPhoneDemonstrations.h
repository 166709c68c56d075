#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "platform/media/Bitmap.h"
#include "tablet/android/tv/components/TvRecordShowsVideoContainer.h"
#include "tablet/android/tv/components/TvRemoteControlVideoPlayer.h"
#include "tablet/android/tv/views/TvInteractiveLiveStreamTvView.h"
#include "tablet/android/tv/views/TvInteractiveRemoteControlView.h"
#include "tablet/android/tv/views/TvInteractiveShowsGridView.h"

class TvViewInteractiveView;
class ViewDetailsModel;

/// The three demonstrations a mobile-app detail runs on its host's phone: the scripted
/// live-streaming introduction and channel switching, the programme guide with the second
/// phone, and the remote control with the TV video and its prompts. The host asks it to
/// set one up and to tear down what is shown; it adds its parts to the host and to the
/// phone's screen container.
///
/// Timed work names every part it touches as a guard (the live view and the finger, the
/// guide, the panel), so it dies when any of them is dropped or the host leaves the stage.
class TvPhoneDemonstrations : public QObject {
    Q_OBJECT
public:
    // The live-streaming introduction, in the host's coordinates and seconds from set-up.
    static constexpr double MENU_OPEN_SHIFT = 190;
    static constexpr double FINGER_RADIUS = 20;
    static constexpr quint32 FINGER_COLOR = 0xED1C24;
    static constexpr double FINGER_ALPHA = 0.9;
    static constexpr double FINGER_X = 580;
    static constexpr double FINGER_Y = 80;
    static constexpr double FINGER_MENU_Y = 260;
    static constexpr double FINGER_LIST_X = 530;
    static constexpr double FINGER_LIST_Y = 350;
    static constexpr double FINGER_IN_AT = 0.75;
    static constexpr double FINGER_MOVE = 0.4;
    static constexpr double FIRST_TAP_AT = 1.15;
    static constexpr double MENU_CHOSEN_AT = 1.45;
    static constexpr double MENU_CLOSE_AT = 1.55;
    static constexpr double MENU_CLOSE = 0.4;
    static constexpr double FINGER_TO_LIST_AT = 2.5;
    static constexpr double SECOND_TAP_AT = 2.9;
    static constexpr double CHANNEL_AT = 3.2;
    static constexpr double INTRO_END = 4.4;
    static constexpr int INTRO_CHANNEL = 1;
    static constexpr double SNAPSHOT_GAP = 70;
    static constexpr double SNAPSHOT_Y = 160;
    static constexpr double SNAPSHOT_SCALE = 0.75;
    static constexpr double TRAIL_GAP = 310;
    static constexpr double TRAIL_Y = 190;
    static constexpr double TRAIL_SCALE = 0.65;
    static constexpr double TRAIL_EXPOSURE = 0.95;
    static constexpr double SNAPSHOT_FADE = 1;
    static constexpr double COVER_X = 114;
    static constexpr double COVER_Y = 20;
    static constexpr double COVER_WIDTH = 252;
    static constexpr double COVER_HEIGHT = 504;
    static constexpr double COVER_CORNER = 80;
    static constexpr double COVER1_ALPHA = 0.65;
    static constexpr double COVER2_ALPHA = 0.6;
    // The phone's places and the other two demonstrations.
    static constexpr double PHONE_SLIDE = 0.4;
    static constexpr double REMOTE_PHONE_X = 800;
    static constexpr double REMOTE_VIDEO_X = 440;
    static constexpr double REMOTE_VIDEO_Y = 220;
    static constexpr double PROMPT_X = 280;
    static constexpr double PROMPT_Y = 340;
    static constexpr double PROMPT_HOLD = 1;
    static constexpr double PROMPT_FADE = 0.4;
    static constexpr double SECOND_PHONE_X = 745;
    static constexpr double SECOND_PHONE_Y = 240;
    static constexpr double READY_DELAY = 0.2;
    static constexpr double EXIT_FADE = 0.4;
    static constexpr double LIVE_EXIT_FADE = 0.3;

    TvPhoneDemonstrations(TvViewInteractiveView* host, std::shared_ptr<ViewDetailsModel> detailsModel);
    ~TvPhoneDemonstrations() override;

    /// Sets up the demonstration of record id `id`; `ready` once it is ready. False, and
    /// nothing done, when `id` names none of the detail's phone demonstrations.
    bool setUp(const QString& id, std::function<void()> ready);
    /// Drops what the last demonstration added (the screen container is the host's).
    void tearDown();
    /// Fades the parts beside the phone away (change of detail, exit with the page).
    void fadeOut();
    void stopAllVideos();
    /// Whether one of the three demonstrations is on the phone.
    bool showsDemonstration() const { return _liveView || _guide || _remote; }

    TvInteractiveLiveStreamTvView* liveView() const { return _liveView; }
    DisplayObject* finger() const { return _finger; }
    DisplayObject* snapshot1() const { return _snapshot1; }
    DisplayObject* snapshot2() const { return _snapshot2; }
    TvInteractiveShowsGridView* guide() const { return _guide; }
    TvRecordShowsVideoContainer* secondPhone() const { return _secondPhone; }
    TvInteractiveRemoteControlView* remote() const { return _remote; }
    TvRemoteControlVideoPlayer* tvPlayer() const { return _tvPlayer.get(); }
    Bitmap* remotePrompt() const { return _prompt; }

private:
    void setUpLiveStreaming(std::function<void()> ready);
    void setUpRecordShows(std::function<void()> ready);
    void setUpRemoteControl(std::function<void()> ready);
    void bringPhoneTo(double x);
    void tapFinger(double at);
    DisplayObject* takeSnapshot(double coverAlpha);
    double screenContentWidth() const;
    void onRemoteAction(const QString& action);
    void disposeSnapshot(ChildPtr<DisplayObject>& snapshot);
    void trackPage(const char* pageKey);

    TvViewInteractiveView* _host;
    std::shared_ptr<ViewDetailsModel> _detailsModel;
    ChildPtr<TvInteractiveLiveStreamTvView> _liveView;
    ChildPtr<DisplayObject> _finger;
    ChildPtr<DisplayObject> _snapshot1;
    ChildPtr<DisplayObject> _snapshot2;
    ChildPtr<TvInteractiveShowsGridView> _guide;
    ChildPtr<TvRecordShowsVideoContainer> _secondPhone;
    ChildPtr<TvInteractiveRemoteControlView> _remote;
    std::unique_ptr<TvRemoteControlVideoPlayer> _tvPlayer;
    ChildPtr<Bitmap> _prompt;
};
