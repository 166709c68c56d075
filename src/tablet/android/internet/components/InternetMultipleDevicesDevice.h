#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDeviceNumToggle.h"

#include <QRectF>
#include <QStringList>

#include <memory>

class Bitmap;
class PictureLoader;
class VideoPlayer;

/// One household device of the many-devices demonstration: its picture, with a screen
/// window through which a black screen, a clip or a still shows, and its counter, which
/// it places on the page beside itself (the demonstration's parent) and keeps under
/// itself through every move, depth and fade.
///
/// Every count above 0 shows the next entry of its media list, wrapping round; at 0 the
/// screen is black. A clip that cannot play leaves the list with one log line, and the
/// screen goes on with the entry after it.
class InternetMultipleDevicesDevice : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double COUNTER_GAP = 35;

    /// `screen`: the screen window in the picture (empty for a device without a screen).
    InternetMultipleDevicesDevice(const QStringList& videos, const QString& kindName, const QString& picture,
                                  const QRectF& screen);
    ~InternetMultipleDevicesDevice() override;

    void setNum(int n);
    int getNum() const { return _currentNum; }
    const QString& kindName() const { return _kindName; }
    InternetMultipleDevicesDeviceNumToggle* numToggle() const { return _numToggle; }
    /// The player, made with the first clip; null before.
    VideoPlayer* video() const { return _video.get(); }
    /// The still shown, if any.
    PictureLoader* image() const { return _image; }

    /// The picture's height.
    double height() const override;

    Signal<const QString&> plusSig;
    Signal<const QString&> minusSig;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    /// Shows the entry at `_srcIdx` and moves on past it.
    void showNext();
    void showMedia(const QString& path);
    void skipShownClip(const QString& code);
    void placeCounter();

    QStringList _vVideos;
    QString _kindName;
    QRectF _screen;
    Bitmap* _deviceBM;
    DisplayObject* _bg = nullptr;
    std::unique_ptr<VideoPlayer> _video;
    PictureLoader* _image = nullptr;
    ChildPtr<InternetMultipleDevicesDeviceNumToggle> _numToggle;
    int _srcIdx = 0;
    /// The entry on the screen, -1 when none is.
    int _shownIdx = -1;
    int _currentNum = 0;
};
