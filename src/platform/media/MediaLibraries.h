#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QString>

// The FFmpeg functions the video decoder calls, each with the library that holds it.
#define CIRRA_MEDIA_FUNCTIONS(F)                                                                             \
    F(avutil, av_malloc)                                                                                     \
    F(avutil, av_free)                                                                                       \
    F(avutil, av_freep)                                                                                      \
    F(avutil, av_strerror)                                                                                   \
    F(avutil, av_log_set_level)                                                                              \
    F(avutil, av_frame_alloc)                                                                                \
    F(avutil, av_frame_free)                                                                                 \
    F(avutil, av_frame_unref)                                                                                \
    F(swscale, sws_getCachedContext)                                                                         \
    F(swscale, sws_scale)                                                                                    \
    F(swscale, sws_freeContext)                                                                              \
    F(avcodec, avcodec_find_decoder)                                                                         \
    F(avcodec, avcodec_get_name)                                                                             \
    F(avcodec, avcodec_alloc_context3)                                                                       \
    F(avcodec, avcodec_parameters_to_context)                                                                \
    F(avcodec, avcodec_open2)                                                                                \
    F(avcodec, avcodec_send_packet)                                                                          \
    F(avcodec, avcodec_receive_frame)                                                                        \
    F(avcodec, avcodec_flush_buffers)                                                                        \
    F(avcodec, avcodec_free_context)                                                                         \
    F(avcodec, av_packet_alloc)                                                                              \
    F(avcodec, av_packet_free)                                                                               \
    F(avcodec, av_packet_unref)                                                                              \
    F(avformat, avio_alloc_context)                                                                          \
    F(avformat, avio_context_free)                                                                           \
    F(avformat, avformat_alloc_context)                                                                      \
    F(avformat, avformat_open_input)                                                                         \
    F(avformat, avformat_find_stream_info)                                                                   \
    F(avformat, avformat_close_input)                                                                        \
    F(avformat, av_find_best_stream)                                                                         \
    F(avformat, av_read_frame)                                                                               \
    F(avformat, av_seek_frame)

/// The functions of CIRRA_MEDIA_FUNCTIONS, by their names.
struct MediaFunctions {
#define CIRRA_MEDIA_FUNCTION_POINTER(library, name) decltype(&::name) name = nullptr;
    CIRRA_MEDIA_FUNCTIONS(CIRRA_MEDIA_FUNCTION_POINTER)
#undef CIRRA_MEDIA_FUNCTION_POINTER
};

/// FFmpeg's libraries, loaded when a video is first played rather than with the program.
/// They bring some eighty libraries of their own (every codec, network protocol and
/// subtitle format that Debian builds them with): about 19 MB of memory and 20 ms of
/// loading, which a run that plays no video (an update on its own) never needs.
///
/// The libraries are those of the major versions the program was built against, found
/// where the system keeps them, as when they were linked.
class MediaLibraries {
public:
    using Functions = MediaFunctions;

    /// The functions, once the libraries are loaded: the first call loads them, and calls
    /// made meanwhile from other threads wait for it. Null, with the reason in `error`, when
    /// they cannot be loaded (every later call answers the same).
    static const Functions* load(QString* error = nullptr);
    /// Starts loading on a thread of its own, so that the first video does not wait for it
    /// (the thread is joined when the program ends).
    static void preload();
};
