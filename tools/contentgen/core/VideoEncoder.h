#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>

/// Feeds frames to ffmpeg on its standard input and has it write a muted H.264 MP4
/// (yuv420p, constant frame rate, moov atom first so players start at once). The file
/// appears under its final name only when encoding succeeded.
class VideoEncoder {
public:
    static constexpr int FPS = 24;

    VideoEncoder(QString ffmpeg, QString output, QSize size);
    ~VideoEncoder();

    void start();
    /// `frame` must have the encoder's size in QImage::Format_RGB32.
    void write(const QImage& frame);
    void finish();

private:
    [[noreturn]] void fail(const QString& message);

    QString _ffmpeg;
    QString _output;
    QString _partial;
    QSize _size;
    QProcess _process;
};
