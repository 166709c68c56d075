#include "contenttool/VideoProbe.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

bool VideoProbe::startsOnKeyFrame(const QString& path, QString* error)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        *error = QStringLiteral("cannot be opened");
        return false;
    }
    bool key = false;
    const int stream = avformat_find_stream_info(format, nullptr) >= 0
                           ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                           : -1;
    AVPacket* packet = av_packet_alloc();
    bool found = false;
    while (stream >= 0 && !found && av_read_frame(format, packet) >= 0) {
        found = packet->stream_index == stream;
        key = found && (packet->flags & AV_PKT_FLAG_KEY);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    if (!found)
        *error = QStringLiteral("holds no video packet");
    return found && key;
}
