#include "core/VideoEncoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

VideoEncoder::VideoEncoder(QString ffmpeg, QString output, QSize size)
    : _ffmpeg(std::move(ffmpeg)), _output(std::move(output)),
      _partial(_output + QStringLiteral(".partial.mp4")), _size(size)
{
}

VideoEncoder::~VideoEncoder()
{
    // The process must be gone before the partial file is removed, as it may still be writing to
    // it. After a successful finish() the file has already been renamed and the removal does
    // nothing.
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished();
    }
    QFile::remove(_partial);
}

void VideoEncoder::start()
{
    QDir().mkpath(QFileInfo(_output).absolutePath());
    const QString size = QStringLiteral("%1x%2").arg(_size.width()).arg(_size.height());
    // QImage::Format_RGB32 is B, G, R, 0xFF in memory on little-endian hosts: ffmpeg's bgr0.
    const QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                              QStringLiteral("error"),        QStringLiteral("-y"),
                              QStringLiteral("-f"),           QStringLiteral("rawvideo"),
                              QStringLiteral("-pix_fmt"),     QStringLiteral("bgr0"),
                              QStringLiteral("-s"),           size,
                              QStringLiteral("-r"),           QString::number(FPS),
                              QStringLiteral("-i"),           QStringLiteral("-"),
                              QStringLiteral("-an"),          QStringLiteral("-c:v"),
                              QStringLiteral("libx264"),      QStringLiteral("-preset"),
                              QStringLiteral("medium"),       QStringLiteral("-crf"),
                              QStringLiteral("21"),           QStringLiteral("-profile:v"),
                              QStringLiteral("main"),         QStringLiteral("-pix_fmt"),
                              QStringLiteral("yuv420p"),      QStringLiteral("-g"),
                              QString::number(FPS * 2),       QStringLiteral("-movflags"),
                              QStringLiteral("+faststart"),   QStringLiteral("-f"),
                              QStringLiteral("mp4"),          _partial};
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    _process.start(_ffmpeg, args);
    if (!_process.waitForStarted())
        fail(QStringLiteral("cannot start %1: %2").arg(_ffmpeg, _process.errorString()));
}

void VideoEncoder::write(const QImage& frame)
{
    Q_ASSERT(frame.size() == _size && frame.format() == QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(_size.width()) * 4;
    for (int y = 0; y < frame.height(); ++y)
        _process.write(reinterpret_cast<const char*>(frame.constScanLine(y)), rowBytes);
    while (_process.bytesToWrite() > 0) {
        if (!_process.waitForBytesWritten(-1))
            fail(QStringLiteral("ffmpeg stopped taking frames: %1")
                     .arg(QString::fromLocal8Bit(_process.readAllStandardError())));
    }
}

void VideoEncoder::finish()
{
    _process.closeWriteChannel();
    _process.waitForFinished(-1);
    if (_process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0)
        fail(
            QStringLiteral("ffmpeg failed: %1").arg(QString::fromLocal8Bit(_process.readAllStandardError())));
    QFile::remove(_output);
    if (!QFile::rename(_partial, _output))
        fail(QStringLiteral("cannot move the finished video into place"));
}

void VideoEncoder::fail(const QString& message)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(_output, message).toStdString());
}
