#pragma once

#include "tablet/android/page/AbstractPageInteractiveView.h"

class Bitmap;
class InternetSpeedMatchModel;
class InternetSpeedMatchSpeedToggle;
class InternetSpeedMatchTablet;

/// Faster uploads: a cable tablet on the left and a Kelvra tablet on the right, each
/// playing an upload clip, with the speed tiers as radio buttons beneath. The radio
/// buttons switch the right tablet; the comparison popup (through the page) the left.
///
/// Indexes out of the lists' range are clamped to them; a list without entries leaves
/// its tablet as it is.
class InternetInteractiveSpeedMatchView : public AbstractPageInteractiveView {
    Q_OBJECT
public:
    static constexpr double TABLET_GAP = 50;
    static constexpr double TOGGLE_X = 80;
    static constexpr double TOGGLE_Y = 300;
    static constexpr int DEFAULT_CHOICE = 1;
    inline static const QString CABLE = QStringLiteral("CABLE");

    explicit InternetInteractiveSpeedMatchView(std::shared_ptr<ViewDetailsModel> detailsModel);

    void animateIn(double delay, std::function<void()> callback) override;
    void animateOut(double delay, std::function<void()> callback) override;
    void detailsAnimateIn(std::function<void()> callback) override;
    void detailsAnimateOut(std::function<void()> callback) override;

    /// The comparison popup's result; -1 (a close) keeps the left speed.
    void updateLeftVideo(int index);
    int currentLeftVideoIdx() const { return _leftVideoIdx; }
    int currentRightVideoIdx() const { return _rightVideoIdx; }

    InternetSpeedMatchTablet* tabletLeft() const { return _tabletLeft; }
    InternetSpeedMatchTablet* tabletRight() const { return _tabletRight; }
    InternetSpeedMatchSpeedToggle* speedToggle() const { return _speedToggle; }
    Bitmap* vsIcon() const { return _vsIcon; }

private:
    void applyIndexes(int left, int right);
    void onToggle(int left, int right);
    void track(const QString& label);
    QString leftSpeedText() const;

    std::shared_ptr<InternetSpeedMatchModel> _model;
    InternetSpeedMatchTablet* _tabletLeft;
    InternetSpeedMatchTablet* _tabletRight;
    Bitmap* _vsIcon;
    InternetSpeedMatchSpeedToggle* _speedToggle;
    int _leftVideoIdx = 0;
    int _rightVideoIdx = 0;
};
