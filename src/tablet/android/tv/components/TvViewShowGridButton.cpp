#include "tablet/android/tv/components/TvViewShowGridButton.h"

#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/models/TvRecordShowsModel.h"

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
    if (fits(text))
        return text;
    // Each pass drops five characters, the dots of the pass before among them, so pass k
    // keeps the first size - CUT - (k - 1) * (CUT - 3) characters; once only the dots are
    // left there is nothing more to drop. The first pass that fits is found by halving, so
    // a very long title costs a few layouts rather than one per pass.
    const qsizetype dropped = CUT - ELLIPSIS.size();
    const auto afterPass = [&text, dropped](qsizetype k) {
        return text.left(std::max<qsizetype>(0, text.size() - CUT - (k - 1) * dropped)) + ELLIPSIS;
    };
    qsizetype low = 1, high = 1;
    while (afterPass(high) != ELLIPSIS && !fits(afterPass(high)))
        high *= 2;
    // afterPass(high) fits or is the dots alone; find the first pass that does either.
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        const QString shown = afterPass(mid);
        if (shown == ELLIPSIS || fits(shown))
            high = mid;
        else
            low = mid + 1;
    }
    return afterPass(low);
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
