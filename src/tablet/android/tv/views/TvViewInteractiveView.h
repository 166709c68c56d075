#pragma once

#include "platform/media/Bitmap.h"
#include "tablet/android/page/AbstractPageInteractiveView.h"
#include "tablet/android/tv/views/TvInteractiveSideMenuView.h"

#include <QPointer>

class GenericPromptMsg;
class TvKeepSeriesView;
class TvMultiRoomView;
class TvPhoneDemonstrations;
class TvRecordMultiShowsView;

/// The interaction host of the TV and mobile-app pages: it shows one demonstration of
/// its detail at a time, keeps the current interaction id, reports page views and tells
/// the page when a newly requested demonstration is ready. A "mobile_app" detail gets a
/// drawn phone whose clipped screen container the phone demonstrations fill.
///
/// Every request ends in exactly one ready call, unless a newer request came first: the
/// older one's is dropped. An id that selects no demonstration is ready at once. Work
/// the host schedules is guarded by it and dies with it.
class TvViewInteractiveView : public AbstractPageInteractiveView {
    Q_OBJECT
public:
    static constexpr double PHONE_DEFAULT_XPOS = 350;
    static constexpr double PHONE_Y = 100;
    static constexpr double CONTENT_X = 123;
    static constexpr double CONTENT_Y = 85;
    static constexpr double SCREEN_WIDTH = 232;
    static constexpr double SCREEN_HEIGHT = 432;
    static constexpr double RECORD_X = 590;
    static constexpr double RECORD_Y = 177;
    static constexpr double PROMPT_X = 820;
    static constexpr double PROMPT_Y = 520;
    static constexpr double RECORD_READY_DELAY = 1.2;
    static constexpr double PROMPT_FADE = 0.3;
    static constexpr double PHONE_FADE = 0.4;
    static constexpr double PHONE_FADE_DELAY = 0.2;
    static constexpr double PHONE_IN_DEPTH = -1500;
    static constexpr double PHONE_IN_X = 800;
    static constexpr double PHONE_IN_Y = 500;
    static constexpr double PHONE_IN_DEPTH_DURATION = 0.6;
    static constexpr double PHONE_IN_MOVE_DURATION = 0.4;

    explicit TvViewInteractiveView(std::shared_ptr<ViewDetailsModel> detailsModel);

    /// Switches to the demonstration whose record id is `id`: the id is current at once,
    /// the previous demonstration leaves, then the new one is set up. `callback` when it
    /// is ready.
    void setInteractionFromBullet(const QString& id, std::function<void()> callback);
    /// Fades the content away before the page changes detail; `callback` once, when done
    /// (at once when nothing is shown).
    void detailsAnimateOut(std::function<void()> callback) override;
    /// The phone flies in after a change of detail; `callback` once it is in (at once
    /// without a phone).
    void detailsAnimateIn(std::function<void()> callback = {}) override;
    /// Exit with the page; `callback` once, when the content has gone.
    void animateOut(double delay, std::function<void()> callback) override;

    const QString& currentInteractionId() const { return _currentInteractionId; }
    /// Whether a demonstration is on screen (or entering) for the current id.
    bool showsDemonstration() const;
    DisplayObject* phone() const { return _phone; }
    DisplayObject* screenContainer() const { return _screenContainer; }
    DisplayObject* sideMenuPlace() const;
    TvInteractiveSideMenuView* sideMenu() const { return _sideMenuPlace; }
    Bitmap* phoneShell() const { return _phoneShell; }
    /// The phone's three demonstrations (a "mobile_app" detail on the stage only).
    TvPhoneDemonstrations* phoneDemonstrations() const { return _phoneDemos; }
    /// Pauses the live-stream video, if any.
    void stopAllVideos() override;
    TvRecordMultiShowsView* recordView() const;
    TvKeepSeriesView* keepSeriesView() const;
    TvMultiRoomView* multiRoomView() const;
    GenericPromptMsg* prompt() const;

protected:
    void onAddedToStage() override;

private:
    bool isTvDetail() const;
    bool isMobileDetail() const;
    void buildPhone();
    void showPhone();
    void tearDown(const QString& nextId, std::function<void()> next);
    void setUp(const QString& id, std::function<void()> ready);
    bool setUpTvDemonstration(const QString& id, std::function<void()> ready);
    void onToggleShow(int count, bool isMax, bool isMin);
    void removePrompt();
    void trackPage(const char* pageKey);
    void log(const QString& message) const;

    QString _currentInteractionId;
    bool _isFirstTime = true;
    quint64 _request = 0;
    QPointer<TvRecordMultiShowsView> _recordView;
    QPointer<TvKeepSeriesView> _keepSeriesView;
    QPointer<TvMultiRoomView> _multiRoomView;
    QPointer<GenericPromptMsg> _prompt;
    ChildPtr<DisplayObject> _phone;
    ChildPtr<Bitmap> _phoneShell;
    ChildPtr<TvInteractiveSideMenuView> _sideMenuPlace;
    TvPhoneDemonstrations* _phoneDemos = nullptr;
    ChildPtr<DisplayObject> _screenContainer;
};
