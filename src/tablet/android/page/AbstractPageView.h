#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"

#include <QPointer>

#include <functional>
#include <memory>

class AbstractPageInteractiveView;
class AbstractPageMediaView;
class BackBtn;
class DetailsContentContainer;
class DetailsToggleBtns;
class LegalLabel;
class TapCta;
class TapCtaModel;
class ViewDetailsModel;
class ViewModel;

/// The frame every full-screen page shares: a back button at the lower left, a details
/// toggle when the section has several details, the legal line of the current detail, a
/// delayed tap hint, the entry and exit animations and the back-home sequence.
class AbstractPageView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double BACK_BTN_X = 45;
    static constexpr double LEGAL_X = 30;
    static constexpr double LEGAL_BOTTOM = 15;
    static constexpr double ANIM_DURATION = 0.3;
    static constexpr double BACK_BTN_RISE = 100;
    static constexpr double TOGGLE_RISE = 40;
    static constexpr double LEGAL_RISE = 20;
    static constexpr double LEGAL_DELAY = 0.1;

    explicit AbstractPageView(std::shared_ptr<ViewModel> model);
    ~AbstractPageView() override;

    /// Schedules the hint of `tapCta` after its delay, replacing any earlier one; it shows
    /// only if the view on screen is still the one of now.
    virtual void addTapCta(const std::shared_ptr<TapCtaModel>& tapCta);
    virtual void killTapCta();
    virtual void onDetailsToggle(const std::shared_ptr<ViewDetailsModel>& detail);
    virtual void setDetailsTo(const std::shared_ptr<ViewDetailsModel>& detail);
    virtual void hideBackBtn();
    virtual void animateIn(double delay = 0, std::function<void()> callback = {});
    /// Fades the frame out and stops the time-out; calls `callback` once the fade has
    /// ended, at once when nothing is shown to fade (dropped if the page leaves the stage first).
    virtual void animateOut(std::function<void()> callback = {});
    virtual void stopAllVideos() {}
    virtual void resumeAllVideos() {}
    virtual void onBackBtnClick(PointerEvent& event);
    /// The back sequence without a press, for the inactivity time-out: goes home after the
    /// interaction delay and, when `track`, reports the time-out as an event (category of
    /// the section, action of what is on screen, label key "time_out") so that an abandoned
    /// demonstration is told apart from a live one. Without `track` (the time-out was
    /// reported by an overlay above the page) it reports nothing.
    void returnHome(bool track = true);

    const std::shared_ptr<ViewDetailsModel>& currentDetailsModel() const { return _currentDetailsModel; }
    const std::shared_ptr<ViewModel>& viewModel() const { return model; }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    std::shared_ptr<ViewModel> model;
    ChildPtr<BackBtn> backBtn;
    ChildPtr<DetailsToggleBtns> detailsToggle;
    ChildPtr<LegalLabel> legalLabel;
    std::shared_ptr<ViewDetailsModel> _currentDetailsModel;
    bool isFirstTime = true;
    double padding_bottom = 65;
    ChildPtr<AbstractPageInteractiveView> interactiveView;
    ChildPtr<DetailsContentContainer> contentContainer;
    ChildPtr<AbstractPageMediaView> mediaView;

private:
    /// Goes home after the interaction delay; reports the event with `labelKey` unless empty.
    void backSequence(const QString& labelKey);
    /// The action key of events about what the page shows: the demonstration on screen,
    /// or the detail itself where its demonstration has no id of its own.
    QString trackedAction() const;
    void showTapCta(const std::shared_ptr<TapCtaModel>& tapCta);

    QString _tapCtaViewId;
    Clock::CallId _tapCtaCall = 0;
    QPointer<TapCta> _tapCta;
};
