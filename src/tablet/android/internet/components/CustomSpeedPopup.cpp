#include "tablet/android/internet/components/CustomSpeedPopup.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/internet/components/CompareItCtaBtn.h"
#include "tablet/android/internet/components/CompareItSpeedList.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <algorithm>

namespace {
const QString DROPDOWN = QStringLiteral("internet_upload_speed_with_dropdown");
const QString COMPARE_IT = QStringLiteral("internet_upload_speed_with_compare_it");
} // namespace

CustomSpeedPopup::CustomSpeedPopup(std::shared_ptr<CustomSpeedModel> model, int defaultIdx)
    : _model(std::move(model)), _idx(defaultIdx)
{
}

DisplayObject* CustomSpeedPopup::area(double x, double y, double w, double h, quint32 color, double alpha)
{
    auto* o = addChild(new DisplayObject);
    o->graphics().beginFill(color, alpha);
    o->graphics().drawRect(x, y, w, h);
    o->graphicsChanged();
    return o;
}

void CustomSpeedPopup::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _dim = area(0, 0, stageWidth(), stageHeight(), 0x000000, 0.5);
    _dim->mouseClick.add([this](PointerEvent&) { close(); });
    const QRectF p((stageWidth() - PANEL_WIDTH) / 2, (stageHeight() - PANEL_HEIGHT) / 2, PANEL_WIDTH,
                   PANEL_HEIGHT);
    // A tap on the panel outside its controls does nothing: the panel is no child of the
    // dim layer, so the tap does not reach it.
    _panel = area(p.x(), p.y(), p.width(), p.height(), PANEL_COLOR, 1);

    auto* title = new CustomSpeedTitleLabel(_model->popupHeader);
    title->setMouseEnabled(false);
    title->setPosition(p.x() + MARGIN, p.y() + MARGIN);
    addChild(title);

    _compareBtn = new CompareItCtaBtn(_model->compareIt);
    _compareBtn->setPosition(title->x(), p.bottom() - COMPARE_FROM_BOTTOM);
    _compareBtn->click.add([this](PointerEvent&) { compare(); });
    addChild(_compareBtn);

    const bool known = _idx >= 0 && size_t(_idx) < _model->vSpeeds.size();
    _selected = new CustomSpeedSelectedSpeedLabel(
        known ? _model->vSpeeds[size_t(_idx)].speed + QLatin1Char(' ') + _model->unit : QString());
    _selected->setMouseEnabled(false);
    _selected->setPosition(title->x(), p.y() + SELECTED_Y);
    addChild(_selected);
    const double underlineY = _selected->y() + _selected->height();
    area(title->x(), underlineY, UNDERLINE_WIDTH, 1, UNDERLINE_COLOR, 1);
    auto* arrow = addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("down_arrow.png")), true));
    arrow->setPosition(title->x() + UNDERLINE_WIDTH - arrow->width(),
                       underlineY - ARROW_GAP - arrow->height());
    _opener = area(title->x(), underlineY - OPENER_HEIGHT, UNDERLINE_WIDTH, OPENER_HEIGHT, 0x000000, 0);
    _opener->mouseClick.add([this](PointerEvent&) { openList(); });

    _list = new CompareItSpeedList(_model);
    _list->setPosition(p.x() + MARGIN, p.y() + LIST_Y);
    _list->selectSig.add([this](const QString& speed) { choose(speed); });
    addChild(_list);

    auto* closeMark = addChild(new Bitmap(BuiltinPictures::get(QStringLiteral("closeBtn.png")), true));
    closeMark->setPosition(p.right() - CLOSE_FROM_RIGHT, p.y() + CLOSE_Y);
    closeMark->setMouseEnabled(false);
    _closeArea = area(p.right() - CLOSE_TOUCH, p.y(), CLOSE_TOUCH, CLOSE_TOUCH, 0x000000, 0);
    _closeArea->mouseClick.add([this](PointerEvent&) { close(); });

    _list->toggle(firstWordOfSelected());
    TrackingManager::trackPageview(trackModel->pageNames[DROPDOWN]);
}

bool CustomSpeedPopup::isListOpen() const
{
    return _list && _list->isVisibleTo(this);
}

QString CustomSpeedPopup::selectedSpeed() const
{
    return _selected ? _selected->text() : QString();
}

QString CustomSpeedPopup::firstWordOfSelected() const
{
    return selectedSpeed().section(QLatin1Char(' '), 0, 0);
}

void CustomSpeedPopup::openList()
{
    _list->setVisible(true);
    _list->toggle(firstWordOfSelected());
    TrackingManager::trackPageview(trackModel->pageNames[DROPDOWN]);
}

void CustomSpeedPopup::choose(const QString& speed)
{
    _list->setVisible(false);
    _selected->setText(speed + QLatin1Char(' ') + _model->unit);
    const auto& speeds = _model->vSpeeds;
    const auto it =
        std::find_if(speeds.begin(), speeds.end(), [&](const SpeedModel& s) { return s.speed == speed; });
    if (it != speeds.end())
        _idx = static_cast<int>(it - speeds.begin());
    TrackingManager::trackPageview(trackModel->pageNames[COMPARE_IT]);
}

void CustomSpeedPopup::compare()
{
    finish(_idx, COMPARE_IT, QStringLiteral("compare_it"));
}

void CustomSpeedPopup::close()
{
    finish(-1, isListOpen() ? DROPDOWN : COMPARE_IT, QStringLiteral("close"));
}

void CustomSpeedPopup::finish(int index, const QString& action, const QString& label)
{
    if (_done)
        return;
    _done = true;
    // The receiver removes this popup inside the signal: the event is made of what was
    // read before it.
    const QString category = trackModel->eventCategories[QStringLiteral("internet")];
    const QString actionName = trackModel->eventActions[action];
    const QString labelName = trackModel->eventLabels[label];
    compareSig.dispatch(index);
    TrackingManager::trackEvent(category, actionName, labelName);
}
