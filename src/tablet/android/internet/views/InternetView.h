#pragma once

#include "tablet/android/page/AbstractPageView.h"

#include "tablet/android/internet/components/CustomSpeedCta.h"
#include "tablet/android/internet/components/CustomSpeedPopup.h"
#include "tablet/android/internet/components/InternetMultipleDevicesPrompt.h"

class BottomNav;
class InternetInteractiveMultipleDevicesView;
class InternetInteractiveSpeedMatchView;

/// The internet page: a detail panel on the left, the detail's demonstration on the
/// right, a bottom navigation across the details, its own back button and the legal
/// line. Its details are faster uploads (with the comparison popup), many devices and
/// the Wi-Fi gateway.
///
/// Input is off from the start of a detail switch until shortly after the new
/// demonstration has come in. A detail whose demonstration cannot be made (an unknown
/// id, or a known one without its settings) shows its panel alone.
class InternetView : public AbstractPageView {
    Q_OBJECT
public:
    static constexpr double BAND_HEIGHT = 115;
    static constexpr double PANEL_X = 70;
    static constexpr double LEGAL_X = 50;
    static constexpr double LEGAL_BOTTOM = 20;
    static constexpr double BACK_BTN_DROP = 7;
    static constexpr double CTA_Y = 451;
    static constexpr double PROMPT_X = 550;
    static constexpr double PROMPT_Y = 50;
    static constexpr double UNLOCK_DELAY = 0.2;

    explicit InternetView(std::shared_ptr<ViewModel> model);
    ~InternetView() override;

    void onDetailsToggle(const std::shared_ptr<ViewDetailsModel>& detail) override;
    void animateIn(double delay = 0, std::function<void()> callback = {}) override;
    void animateOut(std::function<void()> callback = {}) override;

    BottomNav* bottomNav() const { return _bottomNav; }
    AbstractPageInteractiveView* demonstration() const;
    DetailsContentContainer* panel() const;
    AbstractPageMediaView* media() const;
    CustomSpeedCta* customSpeedCta() const { return _customSpeedCta; }
    CustomSpeedPopup* customSpeedPopup() const { return _customSpeedPopup; }
    InternetMultipleDevicesPrompt* multipleDevicesPrompt() const { return _multipleDevicesPrompt; }
    BackBtn* backButton() const;
    LegalLabel* legal() const;

    /// Opens the comparison popup, as a tap on the call to action does.
    void openCustomSpeedPopup();

    /// The segment after a detail that names the open comparison popup.
    inline static const QString CUSTOM_SPEED_PATH = QStringLiteral("custom_speed");
    /// Whether `rest` (after the section's id) names a place of the page: a detail, by its
    /// id with or without the section's prefix ("faster_uploads"), then a Wi-Fi feature or
    /// the comparison popup.
    static bool knowsPath(const ViewModel& section, const QStringList& rest);
    /// Goes there through the same calls a shopper's taps make, each once the page has
    /// settled from the step before.
    void openPath(const QStringList& rest);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void setInput(bool on);
    void unlockSoon();
    void takeAwayDetail(const std::shared_ptr<ViewDetailsModel>& next);
    void buildDetail(const std::shared_ptr<ViewDetailsModel>& detail);
    /// The demonstration of `detail` and its tap hint; null without one.
    AbstractPageInteractiveView* makeDemonstration(const std::shared_ptr<ViewDetailsModel>& detail,
                                                   std::shared_ptr<TapCtaModel>* tapCta);
    void showCustomSpeedCta(const ViewDetailsModel& detail);
    void removePrompt();
    void closePopup();
    void onCompare(int index);
    static std::shared_ptr<ViewDetailsModel> detailFor(const ViewModel& section, const QString& segment);

    BottomNav* _bottomNav = nullptr;
    ChildPtr<CustomSpeedCta> _customSpeedCta;
    ChildPtr<CustomSpeedPopup> _customSpeedPopup;
    ChildPtr<InternetMultipleDevicesPrompt> _multipleDevicesPrompt;
    ChildPtr<InternetInteractiveSpeedMatchView> _speedMatch;
    ChildPtr<InternetInteractiveMultipleDevicesView> _multipleDevices;
    std::vector<std::function<void()>> _openSteps;
};
