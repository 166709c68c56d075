#include "tablet/android/tv/components/TvKeepSeriesItem.h"

#include "ane/NativeExtension.h"
#include "platform/Tween.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "tablet/android/kit/labels/Labels.h"

#include <algorithm>

TvKeepSeriesItem::TvKeepSeriesItem(const TvKeepSeriesHourContentModel& content) : _content(content) {}

bool TvKeepSeriesItem::isBuilt() const
{
    return bool(_circle);
}

TvKeepSeriesItemNumLabel* TvKeepSeriesItem::numLabel() const
{
    return _num;
}

TvKeepSeriesItemTitleLabel* TvKeepSeriesItem::titleLabel() const
{
    return _title;
}

void TvKeepSeriesItem::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _picture = new PictureLoader(true);
    _picture->setVisible(false);
    _picture->completed.addOnce([this](const QImage&) { build(); }, this);
    _picture->failed.addOnce(
        [this](const QString& message) {
            _ane->log(QStringLiteral("TvKeepSeriesItem"), QStringLiteral("series not shown: ") + message);
        },
        this);
    addChild(_picture);
    _picture->load(_content.imageSrc);
}

void TvKeepSeriesItem::build()
{
    _circle = new Bitmap(BuiltinPictures::get(QStringLiteral("tvRecordShowPromptBg.png")), true);
    _circle->setX((_picture->width() - _circle->width()) / 2);
    addChild(_circle);
    _num = new TvKeepSeriesItemNumLabel;
    _title = new TvKeepSeriesItemTitleLabel;
    addChild(_num);
    addChild(_title);
    setTexts();
    const int count = std::max(0, _content.numOfImages);
    for (int i = 0; i < count; ++i)
        makeCopy(i)->setAlpha(copyAlpha(i, count));
}

void TvKeepSeriesItem::setTexts()
{
    const QStringList words = _content.labelTitle.split(QLatin1Char(' '));
    _num->setText(words.value(0));
    _title->setText(words.value(1));
    const QRectF circle(_circle->x(), _circle->y(), _circle->width(), _circle->height());
    _num->setPosition(circle.center().x() - _num->width() / 2, circle.center().y() - _num->height() / 2);
    _title->setPosition(circle.center().x() - _title->width() / 2, circle.bottom() + CAPTION_GAP);
}

QPointF TvKeepSeriesItem::copyPlace(int index) const
{
    return {PILE_STEP_X * index, _title->y() + PILE_GAP + PILE_STEP_Y * index};
}

Bitmap* TvKeepSeriesItem::makeCopy(int index)
{
    auto* copy = new Bitmap(_picture->image(), true);
    copy->setMouseEnabled(false);
    const QPointF place = copyPlace(index);
    copy->setPosition(place.x(), place.y());
    addChild(copy);
    _copies.push_back(copy);
    return copy;
}

void TvKeepSeriesItem::refresh(const TvKeepSeriesHourContentModel& content)
{
    _content = content;
    if (!isBuilt())
        return;
    setTexts();
    const int wanted = std::max(0, _content.numOfImages);
    const int current = static_cast<int>(_copies.size());
    if (wanted < current)
        dropCopies(wanted);
    else if (wanted > current)
        addCopies(wanted);
}

void TvKeepSeriesItem::dropCopies(int count)
{
    for (int i = static_cast<int>(_copies.size()) - 1; i >= count; --i) {
        Bitmap* copy = _copies.back();
        _copies.pop_back();
        Tween::to(
            copy, COPY_DURATION,
            TweenVars().alpha(0).y(copy->y() + COPY_DROP).delay(i * COPY_STAGGER).onComplete([this, copy] {
                copy->dispose();
                removeChild(copy);
            }));
    }
    for (int i = 0; i < count; ++i) {
        Bitmap* copy = _copies[static_cast<size_t>(i)];
        const QPointF place = copyPlace(i);
        copy->setPosition(place.x() - PILE_STEP_X, place.y() - PILE_STEP_Y);
        Tween::to(copy, COPY_DURATION,
                  TweenVars().x(place.x()).y(place.y()).alpha(copyAlpha(i, count)).delay(i * COPY_STAGGER));
    }
}

void TvKeepSeriesItem::addCopies(int count)
{
    const int current = static_cast<int>(_copies.size());
    for (int i = 0; i < current; ++i)
        Tween::to(_copies[static_cast<size_t>(i)], COPY_DURATION,
                  TweenVars().alpha(copyAlpha(i, count)).delay(i * COPY_STAGGER));
    for (int i = current; i < count; ++i) {
        Bitmap* copy = makeCopy(i);
        copy->setAlpha(0);
        copy->setY(copy->y() - COPY_FALL);
        Tween::to(copy, COPY_DURATION,
                  TweenVars().y(copy->y() + COPY_FALL).alpha(copyAlpha(i, count)).delay(i * COPY_STAGGER));
    }
}
