#pragma once

#include "abstracts/AbstractSprite.h"
#include "platform/PointerEvent.h"
#include "platform/media/VideoStream.h"

#include <QStringList>

class Bitmap;
class PictureLoader;
class VideoDisplay;

/// One panel of the home menu: a frame picture with a video area that plays a silent
/// playlist of clips over and over, or shows a picture when the first path names one.
class HomePageMenuVideoBtn : public AbstractSprite {
    Q_OBJECT
public:
    inline static const QString LEFT = QStringLiteral("bg_left");
    inline static const QString CENTER = QStringLiteral("bg_center");
    inline static const QString RIGHT = QStringLiteral("bg_right");

    static constexpr double VIDEO_W = 385;
    static constexpr double VIDEO_H = 222;
    static constexpr double VIDEO_TOP = 10;

    /// With `loop` the first clip repeats instead of the playlist advancing. A clip that
    /// cannot play is dropped from the playlist with a log line.
    HomePageMenuVideoBtn(const QString& location, const QStringList& clips, bool loop = false);

    void pauseVideo();
    void resumeVideo();
    void seek(double seconds);
    bool showsPicture() const;
    /// The index of the clip playing in the playlist that is left.
    int currentClip() const { return _srcCnt; }
    /// The clips left to play, in order.
    const QStringList& clips() const { return _vSrc; }
    VideoStream* stream() { return &_stream; }

    double defaultX = 0;
    double defaultY = 0;
    double defaultZ = 0;
    double defaultRotationY = 0;
    double defaultRotationZ = 0;

    Signal<PointerEvent&> click;

private:
    void makeFrame(const QString& location);
    void playCurrent();
    void onStatus(const QString& code);
    void dropCurrent(const QString& code);

    QStringList _vSrc;
    int _srcCnt = 0;
    bool _loop;
    ChildPtr<Bitmap> _frame;
    QRectF _videoArea;
    VideoStream _stream;
    ChildPtr<VideoDisplay> _video;
    ChildPtr<PictureLoader> _picture;
};
