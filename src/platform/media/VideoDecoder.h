#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct MediaFunctions;
struct SwsContext;
class QFile;

/// Decodes the first video stream of a file with libavformat and libavcodec, and converts
/// each picture with libswscale straight to opaque 32-bit pixels (QImage::Format_RGB32) of
/// the size it is drawn at (cut to it when a pixel or two larger). Audio and other streams are skipped
/// unread.
///
/// Pictures come from a small pool: a picture goes back to the pool once nobody else
/// holds a copy of it, so a playing video allocates no memory from frame to frame.
///
/// Not thread-safe: one thread at a time uses a decoder.
class VideoDecoder {
public:
    struct Frame {
        /// Presentation time in seconds from the start of the video, and how long it shows.
        double time = 0;
        double duration = 0;
        QImage image;
    };
    enum class Result { Frame, End, Error };

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Opens `path` (a local file or a ":/" resource) and its video decoder. False, with the
    /// reason in `error`, when it holds no video stream that the libraries can decode.
    bool open(const QString& path, QString* error);

    QSize size() const { return _size; }
    /// Length in seconds (0 when the file does not tell).
    double duration() const { return _duration; }
    double frameDuration() const { return _frameDuration; }
    /// Decoder threads in use: one for videos up to the stage's size, so that many videos
    /// at once do not each hold a pool of threads, and the frames those have in flight.
    int threadCount() const;

    /// Moves so that the next frame decoded is the one shown at `seconds`.
    bool seek(double seconds);
    /// Decodes the next frame into `out`, converted to `outputSize` (the video's own size
    /// when empty). At the end of the file: End. A damaged packet is skipped; Error only
    /// when decoding cannot go on (the reason in lastError()).
    Result decode(Frame* out, QSize outputSize);
    /// A picture at most this many pixels wider or taller than `outputSize` is cut to it
    /// from its top left rather than scaled.
    static constexpr int CROP_LIMIT = 2;
    const QString& lastError() const { return _error; }

private:
    bool openInput(const QString& path);
    bool openCodec();
    double frameTime(const AVFrame* frame) const;
    bool convert(const AVFrame* frame, QSize outputSize, QImage* out);
    QImage takePooledImage(QSize size, int* slot);
    Result fail(const QString& reason);
    bool refuse(const QString& reason);
    QString avError(int code) const;

    /// FFmpeg's functions, once open() has loaded the libraries.
    const MediaFunctions* _av = nullptr;
    std::unique_ptr<QFile> _file;
    AVIOContext* _io = nullptr;
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    int _stream = -1;
    double _timeBase = 0;
    qint64 _startPts = 0;
    QSize _size;
    double _duration = 0;
    double _frameDuration = 1.0 / 24;
    double _skipBefore = 0;
    bool _draining = false;
    int _failedPackets = 0;
    std::vector<QImage> _pool;
    QString _error;
};
