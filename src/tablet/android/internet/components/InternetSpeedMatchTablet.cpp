#include "tablet/android/internet/components/InternetSpeedMatchTablet.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/VideoPlayer.h"
#include "tablet/android/kit/labels/Labels.h"

namespace {
DisplayObject* rectangle(quint32 color, const QRectF& r)
{
    auto* o = new DisplayObject;
    o->graphics().beginFill(color);
    o->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
    o->graphicsChanged();
    return o;
}
} // namespace

InternetSpeedMatchTablet::InternetSpeedMatchTablet(std::shared_ptr<InternetSpeedMatchSpeedModel>,
                                                   const QString& title, const QString& speedText)
    : _picture(new Bitmap(BuiltinPictures::get(QStringLiteral("internetSpeedMatchTablet.png")), true))
{
    addChild(rectangle(SCREEN_COLOR, {CONTENT_X, CONTENT_Y + HEADER_HEIGHT, CONTENT_WIDTH, CONTENT_HEIGHT}));
    addChild(rectangle(0xFFFFFF, {CONTENT_X, CONTENT_Y, CONTENT_WIDTH, HEADER_HEIGHT}));
    DisplayObject* heading = nullptr;
    if (!title.isNull())
        heading = new InternetSpeedMatchTabletTitleLabel(title);
    else
        heading = new Bitmap(BuiltinPictures::get(QStringLiteral("cirraKelvraLogoInTablet.png")), true);
    heading->setMouseEnabled(false);
    heading->setPosition(TEXT_X, TEXT_Y);
    addChild(heading);
    if (!speedText.isNull()) {
        _speed = new InternetSpeedMatchTabletSpeedLabel(speedText);
        _speed->setMouseEnabled(false);
        _speed->setY(TEXT_Y);
        addChild(_speed);
        alignSpeed();
    }
    addChild(_picture);
}

InternetSpeedMatchTablet::~InternetSpeedMatchTablet() = default;

void InternetSpeedMatchTablet::alignSpeed()
{
    _speed->setX(CONTENT_X + CONTENT_WIDTH - _speed->textWidth() - SPEED_RIGHT_MARGIN);
}

void InternetSpeedMatchTablet::playVideo(const QString& src, const QString& speedText)
{
    if (!speedText.isNull() && _speed) {
        _speed->setText(speedText);
        alignSpeed();
    }
    if (!_video) {
        _video = std::make_unique<VideoPlayer>(CONTENT_WIDTH - 1, CONTENT_HEIGHT);
        _video->setVolume(0);
        _video->setLoop(true);
        _video->container()->setPosition(CONTENT_X, VIDEO_Y);
        // Above the grey screen, beneath the header.
        addChildAt(_video->container(), 1);
    }
    _video->setSource(src);
    if (!_video->playing())
        _video->play();
}

void InternetSpeedMatchTablet::pauseVideo()
{
    if (_video)
        _video->pause();
}

QString InternetSpeedMatchTablet::speedText() const
{
    return _speed ? _speed->text() : QString();
}
