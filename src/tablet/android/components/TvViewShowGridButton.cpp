#include "tablet/android/components/TvViewShowGridButton.h"

#include "tablet/android/components/labels/TvViewShowGridButtonLabel.h"
#include "tablet/android/models/ConfigModel.h"
#include "tablet/android/models/TvRecordShowsModel.h"

namespace {
const QString ELLIPSIS = QStringLiteral("...");
constexpr qsizetype CUT = 5;
} // namespace

TvViewShowGridButton::TvViewShowGridButton(const TvRecordShowsShowModel& model, int index)
    : _model(model), _index(index), _video(model.video), _width(model.spaces == 2 ? FULL_WIDTH : HALF_WIDTH)
{
    setMouseChildren(false);
    drawBox(NAVY_BLUE_COLOR);
}

bool TvViewShowGridButton::isInteractable() const
{
    return _model.isInteractable;
}

void TvViewShowGridButton::drawBox(quint32 color)
{
    graphics().clear();
    graphics().beginFill(color);
    graphics().drawRoundRect(0, 0, _width, HEIGHT, CORNER, CORNER);
    graphicsChanged();
}

QString TvViewShowGridButton::shorten(const QString& text, const std::function<bool(const QString&)>& fits)
{
    QString shown = text;
    // Each pass drops five characters, the dots of the pass before among them; once only
    // the dots are left there is nothing more to drop.
    while (!fits(shown) && shown != ELLIPSIS)
        shown = shown.left(std::max<qsizetype>(0, shown.size() - CUT)) + ELLIPSIS;
    return shown;
}

void TvViewShowGridButton::onAddedToStage()
{
    double left = TEXT_GAP;
    if (_model.isNew) {
        _newLabel = new TvViewShowGridButtonLabel(ConfigModel::getInstance()->getGlobalModel()->newLabel,
                                                  NAVY_BLUE_COLOR, 0xFFFFFF);
        _newLabel->setPosition(TEXT_GAP, (HEIGHT - _newLabel->height()) / 2);
        addChild(_newLabel);
        left = _newLabel->x() + _newLabel->width() + TEXT_GAP;
    }
    _title = new TvViewShowGridButtonLabel(_model.title);
    _title->setX(left);
    addChild(_title);
    _title->setText(shorten(_model.title, [this, left](const QString& s) {
        _title->setText(s);
        return _title->textWidth() + left <= _width;
    }));
    _title->setY((HEIGHT - _title->height()) / 2);
    if (!_model.isInteractable) {
        setAlpha(DIMMED_ALPHA);
        setExposure(DIMMED_EXPOSURE);
    }
}

QString TvViewShowGridButton::shownTitle() const
{
    return _title ? _title->text() : QString();
}

void TvViewShowGridButton::showSelect()
{
    _selected = true;
    drawBox(PINK_COLOR);
    if (_newLabel)
        _newLabel->setTextColor(PINK_COLOR);
}
