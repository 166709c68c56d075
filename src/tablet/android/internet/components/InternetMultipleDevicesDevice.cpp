#include "tablet/android/internet/components/InternetMultipleDevicesDevice.h"

#include "ane/NativeExtension.h"
#include "platform/media/BuiltinPictures.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoStatus.h"
#include "tablet/android/internet/components/InternetMultipleDevicesDeviceNumToggle.h"

namespace {
const QString TAG = QStringLiteral("InternetMultipleDevicesDevice");
}

InternetMultipleDevicesDevice::InternetMultipleDevicesDevice(const QStringList& videos,
                                                             const QString& kindName, const QString& picture,
                                                             const QRectF& screen)
    : _vVideos(videos), _kindName(kindName), _screen(screen),
      _deviceBM(new Bitmap(BuiltinPictures::get(picture), true))
{
    if (!_screen.isEmpty()) {
        _bg = addChild(new DisplayObject);
        _bg->graphics().beginFill(0x000000);
        _bg->graphics().drawRect(_screen.x(), _screen.y(), _screen.width(), _screen.height());
        _bg->graphicsChanged();
    }
    addChild(_deviceBM);
    // The counter lives on the page; it follows this device's place, depth and opacity.
    connect(this, &QGraphicsObject::xChanged, this, &InternetMultipleDevicesDevice::placeCounter);
    connect(this, &QGraphicsObject::yChanged, this, &InternetMultipleDevicesDevice::placeCounter);
    connect(this, &QGraphicsObject::opacityChanged, this, &InternetMultipleDevicesDevice::placeCounter);
}

InternetMultipleDevicesDevice::~InternetMultipleDevicesDevice() = default;

double InternetMultipleDevicesDevice::height() const
{
    return _deviceBM->height() * scaleY();
}

void InternetMultipleDevicesDevice::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    _numToggle = new InternetMultipleDevicesDeviceNumToggle(0);
    _numToggle->minusSig.add([this] { minusSig.dispatch(_kindName); }, this);
    _numToggle->plusSig.add([this] { plusSig.dispatch(_kindName); }, this);
    DisplayObject* page = parentObject() ? parentObject()->parentObject() : nullptr;
    (page ? page : parentObject())->addChild(_numToggle);
    placeCounter();
}

void InternetMultipleDevicesDevice::placeCounter()
{
    if (!_numToggle)
        return;
    _numToggle->setPosition(x() + width() / 2, y() + _deviceBM->height() + COUNTER_GAP);
    _numToggle->setZ(z());
    _numToggle->setAlpha(alpha());
}

void InternetMultipleDevicesDevice::setNum(int n)
{
    if (_video && _video->container())
        _video->container()->setVisible(false);
    if (_image) {
        _image->unload();
        removeChild(_image);
        _image = nullptr;
    }
    _currentNum = n;
    _shownIdx = -1;
    if (_numToggle)
        _numToggle->setNum(n);
    if (_vVideos.isEmpty() || n <= 0)
        return;
    showNext();
}

void InternetMultipleDevicesDevice::showNext()
{
    if (_srcIdx >= _vVideos.size())
        _srcIdx = 0;
    _shownIdx = _srcIdx;
    showMedia(_vVideos.at(_srcIdx));
    ++_srcIdx;
}

void InternetMultipleDevicesDevice::skipShownClip(const QString& code)
{
    // A late word on a clip no longer on the screen (a still has replaced it) changes nothing.
    if (_shownIdx < 0 || _shownIdx >= _vVideos.size() || _vVideos.at(_shownIdx) != _video->source())
        return;
    _ane->log(TAG, QStringLiteral("clip %1 cannot play (%2); skipped").arg(_vVideos.at(_shownIdx), code));
    _vVideos.removeAt(_shownIdx);
    if (_srcIdx > _shownIdx)
        --_srcIdx;
    _shownIdx = -1;
    _video->container()->setVisible(false);
    if (_vVideos.isEmpty())
        _ane->log(
            TAG,
            QStringLiteral("no entry of the %1's list can be shown; its screen stays black").arg(_kindName));
    else
        showNext();
}

void InternetMultipleDevicesDevice::showMedia(const QString& path)
{
    // Media sit just above the black screen and beneath the device picture.
    if (path.contains(QLatin1String(".mp4")) || path.contains(QLatin1String(".flv"))) {
        _ane->log(TAG, QStringLiteral("playVideo: ") + path);
        if (!_video) {
            _video = std::make_unique<VideoPlayer>(_screen.width(), _screen.height());
            _video->setVolume(0);
            _video->setLoop(true);
            // Statuses arrive after the call that started the clip, for the clip on the screen.
            _video->statusSig.add([this](const QString& code) {
                if (VideoStatus::isError(code))
                    skipShownClip(code);
            });
            _video->container()->setPos(_screen.topLeft());
            addChildAt(_video->container(), getChildIndex(_deviceBM));
        }
        _video->container()->setVisible(true);
        _video->setSource(path);
        if (!_video->playing())
            _video->play();
    } else if (path.contains(QLatin1String(".png"))) {
        _ane->log(TAG, QStringLiteral("showImage: ") + path);
        _image = new PictureLoader(true);
        _image->setPos(_screen.topLeft());
        addChildAt(_image, getChildIndex(_deviceBM));
        _image->load(path);
    }
}

void InternetMultipleDevicesDevice::onRemovedFromStage()
{
    // The counter lives on the page, not here.
    if (_numToggle && _numToggle->parentObject())
        _numToggle->parentObject()->removeChild(_numToggle);
}
