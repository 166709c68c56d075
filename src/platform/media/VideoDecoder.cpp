#include "platform/media/VideoDecoder.h"

#include "platform/media/MediaLibraries.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {
constexpr int IO_BUFFER_SIZE = 64 * 1024;
// Lines of converted pictures start on this boundary, as libswscale's vector code wants.
constexpr int LINE_ALIGN = 64;
// Pictures held at once: the decoded queue (2), the start decoded ahead (1), one being
// drawn and one being converted. More are allocated when a holder keeps some, but not
// pooled: a moment of load that keeps one more picture in flight does not leave it held
// for good (4 MB for the home background).
constexpr size_t POOL_SIZE = 5;
// Videos up to the stage's size (1280 x 800) decode on one thread; larger ones on two.
// Each video already has a decoding thread of its own, and one core keeps up with a
// stage-sized video with room to spare; a second frame thread only holds one more frame
// in flight, with its own copy of the decoder's state and tables (7 MB for the home
// background), and costs more CPU in handing frames between the threads.
constexpr int SMALL_VIDEO_PIXELS = 1280 * 800;
// Damaged packets in a row, without a picture between them, before decoding gives up.
constexpr int MAX_FAILED_PACKETS = 48;

int readFile(void* opaque, uint8_t* buffer, int size)
{
    const qint64 n = static_cast<QFile*>(opaque)->read(reinterpret_cast<char*>(buffer), size);
    if (n < 0)
        return AVERROR(EIO);
    return n == 0 ? AVERROR_EOF : static_cast<int>(n);
}

int64_t seekFile(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<QFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        offset += file->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file->seek(offset) ? offset : AVERROR(EIO);
}

void freeAligned(void* data)
{
    std::free(data);
}
} // namespace

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder()
{
    // Without the libraries nothing of theirs was made.
    if (!_av)
        return;
    _av->sws_freeContext(_scaler);
    _av->av_packet_free(&_packet);
    _av->av_frame_free(&_frame);
    _av->avcodec_free_context(&_codec);
    _av->avformat_close_input(&_format);
    if (_io) {
        _av->av_freep(&_io->buffer);
        _av->avio_context_free(&_io);
    }
}

bool VideoDecoder::open(const QString& path, QString* error)
{
    QString reason;
    _av = MediaLibraries::load(&reason);
    if (!_av) {
        refuse(reason);
    } else {
        // Failures are told by the decoder's own messages; the libraries' lines would only
        // repeat them, once per damaged packet.
        static std::once_flag quiet;
        std::call_once(quiet, [this] { _av->av_log_set_level(AV_LOG_FATAL); });
    }
    const bool ok = _av && openInput(path) && openCodec();
    if (!ok && error)
        *error = _error;
    return ok;
}

QString VideoDecoder::avError(int code) const
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    _av->av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

bool VideoDecoder::openInput(const QString& path)
{
    // Read through QFile, so that embedded resources play like files.
    _file = std::make_unique<QFile>(path);
    if (!_file->open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the file cannot be read (%1)").arg(_file->errorString()));
    auto* buffer = static_cast<unsigned char*>(_av->av_malloc(IO_BUFFER_SIZE));
    _io = _av->avio_alloc_context(buffer, IO_BUFFER_SIZE, 0, _file.get(), &readFile, nullptr, &seekFile);
    _format = _av->avformat_alloc_context();
    if (!_io || !_format)
        return refuse(QStringLiteral("out of memory"));
    _format->pb = _io;
    _format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (const int r = _av->avformat_open_input(&_format, nullptr, nullptr, nullptr); r < 0)
        return refuse(QStringLiteral("it is not a media file (%1)").arg(avError(r)));
    // Containers that tell the picture size in their header (MP4) need no probing: it
    // decodes pictures on the calling thread, the main one, at every new source.
    _stream = _av->av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (_stream < 0 || _format->streams[_stream]->codecpar->width <= 0) {
        if (const int r = _av->avformat_find_stream_info(_format, nullptr); r < 0)
            return refuse(QStringLiteral("its streams cannot be read (%1)").arg(avError(r)));
        _stream = _av->av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    }
    if (_stream < 0)
        return refuse(QStringLiteral("it holds no video"));
    for (unsigned i = 0; i < _format->nb_streams; ++i)
        if (int(i) != _stream)
            _format->streams[i]->discard = AVDISCARD_ALL;
    return true;
}

bool VideoDecoder::openCodec()
{
    const AVStream* stream = _format->streams[_stream];
    const AVCodec* codec = _av->avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return refuse(QStringLiteral("no decoder for its video (%1)")
                          .arg(QString::fromUtf8(_av->avcodec_get_name(stream->codecpar->codec_id))));
    _codec = _av->avcodec_alloc_context3(codec);
    if (!_codec || _av->avcodec_parameters_to_context(_codec, stream->codecpar) < 0)
        return refuse(QStringLiteral("its video parameters are unusable"));
    _size = QSize(_codec->width, _codec->height);
    if (_size.isEmpty())
        return refuse(QStringLiteral("its video has no picture size"));
    _codec->thread_count = _size.width() * _size.height() <= SMALL_VIDEO_PIXELS ? 1 : 2;
    _codec->pkt_timebase = stream->time_base;
    if (const int r = _av->avcodec_open2(_codec, codec, nullptr); r < 0)
        return refuse(QStringLiteral("its video cannot be decoded (%1)").arg(avError(r)));
    _frame = _av->av_frame_alloc();
    _packet = _av->av_packet_alloc();
    if (!_frame || !_packet)
        return refuse(QStringLiteral("out of memory"));

    _timeBase = av_q2d(stream->time_base);
    _startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        _frameDuration = av_q2d(av_inv_q(rate));
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        _duration = stream->duration * _timeBase;
    else if (_format->duration > 0)
        _duration = double(_format->duration) / AV_TIME_BASE;
    return true;
}

int VideoDecoder::threadCount() const
{
    return _codec ? _codec->thread_count : 0;
}

bool VideoDecoder::seek(double seconds)
{
    if (!_codec)
        return false;
    seconds = std::max(0.0, seconds);
    const auto target = _startPts + static_cast<int64_t>(std::floor(seconds / _timeBase));
    int r = _av->av_seek_frame(_format, _stream, target, AVSEEK_FLAG_BACKWARD);
    if (r < 0)
        r = _av->av_seek_frame(_format, _stream, _startPts, AVSEEK_FLAG_BACKWARD);
    if (r < 0)
        return refuse(QStringLiteral("it cannot be sought (%1)").arg(avError(r)));
    _av->avcodec_flush_buffers(_codec);
    _draining = false;
    _failedPackets = 0;
    // Decoding restarts at the key frame before; the frames before the target are dropped.
    _skipBefore = seconds - _frameDuration / 2;
    return true;
}

VideoDecoder::Result VideoDecoder::decode(Frame* out, QSize outputSize)
{
    if (!_codec)
        return fail(QStringLiteral("it is not open"));
    for (;;) {
        const int received = _av->avcodec_receive_frame(_codec, _frame);
        if (received == 0) {
            _failedPackets = 0;
            const double time = frameTime(_frame);
            if (time < _skipBefore) {
                _av->av_frame_unref(_frame);
                continue;
            }
            const bool converted = convert(_frame, outputSize, &out->image);
            _av->av_frame_unref(_frame);
            if (!converted)
                return fail(QStringLiteral("its pictures cannot be converted"));
            out->time = std::max(0.0, time);
            out->duration = _frameDuration;
            return Result::Frame;
        }
        if (received == AVERROR_EOF)
            return Result::End;
        if (received != AVERROR(EAGAIN))
            return fail(QStringLiteral("decoding failed (%1)").arg(avError(received)));
        if (_draining)
            return Result::End;
        const int read = _av->av_read_frame(_format, _packet);
        if (read < 0) {
            // The end of the file, or the rest cannot be read: the decoder gives out what it holds.
            _draining = true;
            _av->avcodec_send_packet(_codec, nullptr);
            continue;
        }
        if (_packet->stream_index != _stream) {
            _av->av_packet_unref(_packet);
            continue;
        }
        const int sent = _av->avcodec_send_packet(_codec, _packet);
        _av->av_packet_unref(_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN) && ++_failedPackets > MAX_FAILED_PACKETS)
            return fail(QStringLiteral("its video data is damaged (%1)").arg(avError(sent)));
    }
}

double VideoDecoder::frameTime(const AVFrame* frame) const
{
    const int64_t pts =
        frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    return pts == AV_NOPTS_VALUE ? _skipBefore : (pts - _startPts) * _timeBase;
}

bool VideoDecoder::convert(const AVFrame* frame, QSize outputSize, QImage* out)
{
    const QSize size = outputSize.isEmpty() ? QSize(frame->width, frame->height) : outputSize;
    // A picture at most CROP_LIMIT pixels larger than its place (an odd width that the
    // encoder rounded up to even) is cut to size from its top left instead of scaled: the
    // conversion without scaling costs a fraction, and the pixel left off is not missed.
    const int overW = frame->width - size.width(), overH = frame->height - size.height();
    const bool crop = overW >= 0 && overH >= 0 && overW <= CROP_LIMIT && overH <= CROP_LIMIT;
    const QSize source = crop ? size : QSize(frame->width, frame->height);
    _scaler = _av->sws_getCachedContext(_scaler, source.width(), source.height(),
                                        AVPixelFormat(frame->format), size.width(), size.height(),
                                        AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler)
        return false;
    int slot = -1;
    QImage image = takePooledImage(size, &slot);
    if (image.isNull())
        return false;
    // QImage::Format_RGB32 is 0xffRRGGBB in a 32-bit word: B, G, R, 255 in memory. The
    // picture has no other holder here, so bits() writes in place and gives it a new cache
    // key: painters that keep textures of pictures (OpenGL) upload it again.
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    _av->sws_scale(_scaler, frame->data, frame->linesize, 0, source.height(), planes, strides);
    if (slot >= 0)
        _pool[size_t(slot)] = image;
    *out = std::move(image);
    return true;
}

QImage VideoDecoder::takePooledImage(QSize size, int* slot)
{
    // A pooled picture that nobody else holds is taken out, written over and put back.
    std::erase_if(_pool, [size](const QImage& image) { return image.size() != size; });
    for (size_t i = 0; i < _pool.size(); ++i) {
        if (_pool[i].isDetached()) {
            *slot = int(i);
            return std::exchange(_pool[i], QImage());
        }
    }
    const int stride = FFALIGN(size.width() * 4, LINE_ALIGN);
    // The stride is a multiple of the alignment, and so is the size, as aligned_alloc wants.
    auto* data = static_cast<uchar*>(std::aligned_alloc(LINE_ALIGN, size_t(stride) * size.height()));
    if (!data)
        return {};
    if (_pool.size() < POOL_SIZE) {
        *slot = int(_pool.size());
        _pool.emplace_back();
    }
    return QImage(data, size.width(), size.height(), stride, QImage::Format_RGB32, &freeAligned, data);
}

VideoDecoder::Result VideoDecoder::fail(const QString& reason)
{
    _error = reason;
    return Result::Error;
}

bool VideoDecoder::refuse(const QString& reason)
{
    _error = reason;
    return false;
}
