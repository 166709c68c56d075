#include "tablet/android/home/HomePageMenuVideoBtn.h"

#include "ane/NativeExtension.h"
#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoStatus.h"

#include <cmath>

namespace {

struct FrameStyle {
    QString location;
    QString picture;
    double widthScale;
};

const FrameStyle& frameStyle(const QString& location)
{
    static const FrameStyle styles[] = {
        {HomePageMenuVideoBtn::LEFT, QStringLiteral("homePageMenuBtnGenericBgLeft.png"), 0.92},
        {HomePageMenuVideoBtn::CENTER, QStringLiteral("homePageMenuBtnGenericBgCenter.png"), 1.0},
        {HomePageMenuVideoBtn::RIGHT, QStringLiteral("homePageMenuBtnGenericBgRight.png"), 0.91},
    };
    for (const FrameStyle& style : styles)
        if (style.location == location)
            return style;
    return styles[1];
}

} // namespace

HomePageMenuVideoBtn::HomePageMenuVideoBtn(const QString& location, const QStringList& clips, bool loop)
    : _vSrc(clips), _loop(loop)
{
    setObjectName(QStringLiteral("HomePageMenuVideoBtn"));
    makeFrame(location);

    auto* black = addChild(new DisplayObject);
    black->graphics().beginFill(0x000000);
    black->graphics().drawRect(_videoArea.x(), _videoArea.y(), VIDEO_W, VIDEO_H);
    black->graphicsChanged();

    if (!_vSrc.isEmpty() && _vSrc.front().contains(QLatin1String(".png"))) {
        _picture = new PictureLoader(true);
        _picture->setPos(_videoArea.topLeft());
        _picture->completed.add(
            [this](const QImage&) {
                _picture->setWidth(VIDEO_W);
                _picture->setHeight(VIDEO_H);
            },
            this);
        _picture->failed.add([this](const QString& message) { _ane->log(objectName(), message); }, this);
        addChild(_picture);
        _picture->load(_vSrc.front());
        _vSrc.clear();
    } else {
        _video = new VideoDisplay(VIDEO_W, VIDEO_H);
        _video->setSmoothing(true);
        _video->setPos(_videoArea.topLeft());
        _video->attachStream(&_stream);
        addChild(_video);
        _stream.setVolume(0);
        _stream.statusSig.add([this](const QString& code) { onStatus(code); }, this);
        playCurrent();
    }
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

void HomePageMenuVideoBtn::makeFrame(const QString& location)
{
    const FrameStyle& style = frameStyle(location);
    // The side frames are narrowed once here: a frame drawn scaled is smoothed anew at every
    // video frame, since a panel in perspective is flattened again each time its video moves.
    QImage picture = BuiltinPictures::get(style.picture);
    if (style.widthScale != 1.0)
        picture = picture.scaled(int(std::lround(picture.width() * style.widthScale)), picture.height(),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    _frame = new Bitmap(picture, true);
    _frame->setPosition(-_frame->width() / 2, -_frame->height() / 2);
    addChild(_frame);
    _videoArea = QRectF(-VIDEO_W / 2, _frame->y() + VIDEO_TOP, VIDEO_W, VIDEO_H);
}

void HomePageMenuVideoBtn::playCurrent()
{
    if (_vSrc.isEmpty())
        return;
    _stream.play(_vSrc.at(_srcCnt));
}

void HomePageMenuVideoBtn::onStatus(const QString& code)
{
    if (VideoStatus::isError(code)) {
        dropCurrent(code);
        return;
    }
    if (code != VideoStatus::BUFFER_EMPTY || _vSrc.isEmpty())
        return;
    if (!_loop)
        _srcCnt = (_srcCnt + 1) % _vSrc.size();
    playCurrent();
}

// A clip that cannot play leaves the playlist with one log line, and the panel goes on
// with the next one instead of staying black; only a playlist with no clip left is black.
void HomePageMenuVideoBtn::dropCurrent(const QString& code)
{
    if (_vSrc.isEmpty())
        return;
    _ane->log(objectName(), QStringLiteral("clip %1 cannot play (%2); skipped").arg(_vSrc.at(_srcCnt), code));
    _vSrc.removeAt(_srcCnt);
    if (_vSrc.isEmpty()) {
        _ane->log(objectName(), QStringLiteral("no clip of the panel can play; it stays black"));
        return;
    }
    _srcCnt %= _vSrc.size();
    playCurrent();
}

void HomePageMenuVideoBtn::pauseVideo()
{
    if (_video)
        _stream.pause();
}

void HomePageMenuVideoBtn::resumeVideo()
{
    if (_video)
        _stream.resume();
}

void HomePageMenuVideoBtn::seek(double seconds)
{
    if (_video)
        _stream.seek(seconds);
}

bool HomePageMenuVideoBtn::showsPicture() const
{
    return _picture != nullptr;
}
