#pragma once

#include <QLatin1String>
#include <QString>

/// The status codes a video stream reports.
struct VideoStatus {
    /// Playback of a source began (after play()).
    static constexpr QLatin1String PLAY_START{"NetStream.Play.Start"};
    /// The end of the file was played; followed by BUFFER_EMPTY.
    static constexpr QLatin1String PLAY_STOP{"NetStream.Play.Stop"};
    /// Nothing is left to show: reported at the end of the file.
    static constexpr QLatin1String BUFFER_EMPTY{"NetStream.Buffer.Empty"};
    static constexpr QLatin1String SEEK_NOTIFY{"NetStream.Seek.Notify"};
    static constexpr QLatin1String PAUSE_NOTIFY{"NetStream.Pause.Notify"};
    static constexpr QLatin1String UNPAUSE_NOTIFY{"NetStream.Unpause.Notify"};
    /// The source names no readable file.
    static constexpr QLatin1String STREAM_NOT_FOUND{"NetStream.Play.StreamNotFound"};
    /// The file is there but is not a video the backend can play.
    static constexpr QLatin1String FILE_STRUCTURE_INVALID{"NetStream.Play.FileStructureInvalid"};
    /// Playback broke off for another reason (a decoding or device failure).
    static constexpr QLatin1String PLAY_FAILED{"NetStream.Play.Failed"};

    static bool isError(const QString& code)
    {
        return code == STREAM_NOT_FOUND || code == FILE_STRUCTURE_INVALID || code == PLAY_FAILED;
    }
};
