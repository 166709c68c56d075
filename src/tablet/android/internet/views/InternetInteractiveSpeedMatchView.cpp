#include "tablet/android/internet/views/InternetInteractiveSpeedMatchView.h"

#include "platform/Tween.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/internet/components/InternetSpeedMatchSpeedToggle.h"
#include "tablet/android/internet/components/InternetSpeedMatchTablet.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>

namespace {
std::shared_ptr<InternetSpeedMatchSpeedModel> firstSpeed(const InternetSpeedMatchModel& model)
{
    return model.speeds.empty() ? nullptr
                                : std::make_shared<InternetSpeedMatchSpeedModel>(model.speeds.front());
}

/// `index` within a list of `size` entries; -1 for an empty list.
int clampIndex(int index, size_t size)
{
    return size == 0 ? -1 : std::clamp(index, 0, static_cast<int>(size) - 1);
}
} // namespace

InternetInteractiveSpeedMatchView::InternetInteractiveSpeedMatchView(
    std::shared_ptr<ViewDetailsModel> detailsModel)
    : AbstractPageInteractiveView(std::move(detailsModel)), _model(_detailsModel->internetSpeedMatchModel),
      _tabletLeft(new InternetSpeedMatchTablet(nullptr, CABLE, QStringLiteral(""))),
      _tabletRight(new InternetSpeedMatchTablet(firstSpeed(*_model), QString(), QStringLiteral(""))),
      _vsIcon(new Bitmap(BuiltinPictures::get(QStringLiteral("internetSpeedMatchVS.png")), true)),
      _speedToggle(new InternetSpeedMatchSpeedToggle(_model))
{
    addChild(_vsIcon);
    addChild(_tabletLeft);
    _tabletRight->setX(_tabletLeft->width() + TABLET_GAP);
    addChild(_tabletRight);
    _vsIcon->setPosition(_tabletLeft->x() + _tabletLeft->width(),
                         (_tabletLeft->height() - _vsIcon->height()) / 2);
    _speedToggle->setPosition(TOGGLE_X, TOGGLE_Y);
    addChild(_speedToggle);
    _speedToggle->toggleSig.add([this](int left, int right) { onToggle(left, right); }, this);
}

void InternetInteractiveSpeedMatchView::applyIndexes(int left, int right)
{
    const CustomSpeedModel* custom = _model->customSpeed.get();
    if (left > -1 && custom)
        _leftVideoIdx = std::max(0, clampIndex(left, custom->vSpeeds.size()));
    if (right > -1)
        _rightVideoIdx = std::max(0, clampIndex(right, _model->speeds.size()));
    // Both tablets get their clip on every application, the unchanged one too.
    if (custom && size_t(_leftVideoIdx) < custom->vSpeeds.size())
        _tabletLeft->playVideo(custom->vSpeeds[size_t(_leftVideoIdx)].video, leftSpeedText());
    if (size_t(_rightVideoIdx) < _model->speeds.size()) {
        const InternetSpeedMatchSpeedModel& speed = _model->speeds[size_t(_rightVideoIdx)];
        _tabletRight->playVideo(speed.videoRightSrc, speed.titleName);
    }
}

QString InternetInteractiveSpeedMatchView::leftSpeedText() const
{
    const CustomSpeedModel* custom = _model->customSpeed.get();
    if (!custom || size_t(_leftVideoIdx) >= custom->vSpeeds.size())
        return QString();
    return custom->vSpeeds[size_t(_leftVideoIdx)].speed + QLatin1Char(' ') + custom->unit;
}

void InternetInteractiveSpeedMatchView::track(const QString& label)
{
    TrackingManager::trackEvent(trackModel->eventCategories[QStringLiteral("internet")],
                                trackModel->eventActions[ViewIDs::INTERNET_FASTER_UPLOADS], label);
}

void InternetInteractiveSpeedMatchView::onToggle(int left, int right)
{
    applyIndexes(left, right);
    // The selector sends a left index only with its default choice, where both are the
    // same; the label is the chosen speed's title either way.
    if (size_t(_rightVideoIdx) < _model->speeds.size())
        track(_model->speeds[size_t(_rightVideoIdx)].titleName);
}

void InternetInteractiveSpeedMatchView::updateLeftVideo(int index)
{
    applyIndexes(index, -1);
    const QString speed = leftSpeedText();
    if (!speed.isNull())
        track(speed);
}

void InternetInteractiveSpeedMatchView::animateIn(double delay, std::function<void()> callback)
{
    Tween::from(_tabletLeft, 0.54, TweenVars().x(120).y(300).alpha(0).delay(delay).ease(Ease::quadInOut));
    Tween::from(_tabletRight, 0.54,
                TweenVars().x(320).y(300).alpha(0).delay(delay + 0.15).ease(Ease::quadInOut));
    Tween::from(_vsIcon, 0.4, TweenVars().alpha(0).y(_vsIcon->y() + 40).delay(delay + 0.35));
    Tween::from(
        _speedToggle, 0.4,
        TweenVars().alpha(0).y(_speedToggle->y() + 40).delay(delay + 0.5).onComplete([this, callback] {
            if (callback)
                callback();
            _speedToggle->toggleOnByDefault(DEFAULT_CHOICE);
        }));
}

void InternetInteractiveSpeedMatchView::detailsAnimateIn(std::function<void()> callback)
{
    Tween::from(_vsIcon, 0.4, TweenVars().alpha(0).y(40));
    Tween::from(_speedToggle, 0.2, TweenVars().alpha(0).y(40).delay(0.1));
    Tween::from(_tabletLeft, 0.4, TweenVars().x(-820).y(-270).alpha(0));
    Tween::from(_tabletRight, 0.4, TweenVars().x(820).y(-270).alpha(0).onComplete([this, callback] {
        if (callback)
            callback();
        _speedToggle->toggleOnByDefault(DEFAULT_CHOICE);
    }));
}

void InternetInteractiveSpeedMatchView::detailsAnimateOut(std::function<void()> callback)
{
    Tween::to(_vsIcon, 0.4, TweenVars().alpha(0).y(_vsIcon->y() + 40));
    Tween::to(_speedToggle, 0.2, TweenVars().alpha(0).y(_speedToggle->y() + 40).delay(0.1));
    _tabletLeft->pauseVideo();
    _tabletRight->pauseVideo();
    Tween::to(_tabletLeft, 0.5, TweenVars().x(-820).y(0).alpha(0).ease(Ease::quadInOut));
    Tween::to(_tabletRight, 0.5,
              TweenVars().x(820).y(0).alpha(0).ease(Ease::quadInOut).onComplete(std::move(callback)));
}

void InternetInteractiveSpeedMatchView::animateOut(double delay, std::function<void()> callback)
{
    _tabletLeft->pauseVideo();
    _tabletRight->pauseVideo();
    Tween::to(_vsIcon, 0.4, TweenVars().alpha(0).y(_vsIcon->y() + 40).delay(delay));
    Tween::to(_tabletLeft, 0.2, TweenVars().alpha(0).delay(delay));
    Tween::to(_tabletRight, 0.2, TweenVars().alpha(0).delay(delay + 0.1));
    Tween::to(
        _speedToggle, 0.2,
        TweenVars().alpha(0).y(_speedToggle->y() + 40).delay(delay + 0.1).onComplete(std::move(callback)));
}
