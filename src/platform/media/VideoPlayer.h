#pragma once

#include "platform/Signal.h"
#include "platform/media/VideoDisplay.h"
#include "platform/media/VideoMetadata.h"
#include "platform/media/VideoStream.h"

#include <QObject>
#include <QPointer>

class DisplayObject;

/// A simple video player: a source, a loop flag, a volume and a size, with play, pause,
/// stop and seek, shown smoothed in a display container that the caller places in the
/// tree.
///
/// Reports of the stream go first to the overridable handlers onMetadata() and onStatus(),
/// then out through `metadataSig` and `statusSig`. The player's own status handling
/// plays the video again from its start at each end while the loop flag is on.
///
/// The container belongs to the tree once added; dispose() (also run on destruction)
/// closes the stream and removes and frees the container.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    explicit VideoPlayer(double width = 320, double height = 240, QObject* parent = nullptr);
    ~VideoPlayer() override;

    const QString& source() const { return _source; }
    /// While playing, a new source starts at once.
    void setSource(const QString& source);
    bool loop() const { return _loop; }
    void setLoop(bool on) { _loop = on; }
    double volume() const { return _stream.volume(); }
    void setVolume(double volume) { _stream.setVolume(volume); }

    /// The displayed size of the video.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    void setSize(double w, double h);

    /// Starts the source, resumes it when paused, or plays it again after its end.
    void play();
    void pause();
    /// Ends playback: the source is closed and the picture cleared; play() starts over.
    void stop();
    void seek(double seconds);
    double time() const { return _stream.time(); }
    /// Asked to play and neither paused, stopped nor run to its end.
    bool playing() const { return _playing; }
    const VideoMetadata& metadata() const { return _stream.metadata(); }

    /// What the video is drawn into; null once disposed or freed by the tree.
    DisplayObject* container() const { return _container; }
    VideoDisplay* display() const { return _display; }
    VideoStream* stream() { return &_stream; }

    void dispose();
    bool isDisposed() const { return _disposed; }

    Signal<const VideoMetadata&> metadataSig;
    Signal<const QString&> statusSig;

protected:
    virtual void onMetadata(const VideoMetadata& metadata) { Q_UNUSED(metadata); }
    virtual void onStatus(const QString& code);

private:
    void handleStatus(const QString& code);

    VideoStream _stream;
    QPointer<DisplayObject> _container;
    QPointer<VideoDisplay> _display;
    QString _source;
    bool _loop = false;
    bool _playing = false;
    bool _disposed = false;
};
