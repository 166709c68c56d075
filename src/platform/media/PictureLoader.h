#pragma once

#include "platform/Signal.h"
#include "platform/media/Bitmap.h"

/// A picture that loads itself from a local file or an embedded resource and shows it
/// once loaded. Whatever the outcome, it is reported later on the event loop, never
/// inside load(): `completed` with the picture or `failed` with a message that names the
/// source and the reason. A loader destroyed, unloaded or given another source before its
/// load finishes reports nothing for that load.
///
/// Decoding runs on the picture decoder's worker thread (PictureDecoder); the loader only
/// takes the finished picture.
class PictureLoader : public Bitmap {
    Q_OBJECT
public:
    explicit PictureLoader(bool smoothing = false);

    /// Starts loading `source`, abandoning a load in progress. The picture shown so far
    /// stays until the new one has loaded; a failed load leaves nothing shown.
    void load(const QString& source);
    /// Like load(), but no step of the clock waits for the picture (PictureDecoder::
    /// requestUnhurried): for a loader kept hidden until well after its screen is built.
    void loadUnhurried(const QString& source);
    /// Abandons a load in progress and releases the picture.
    void unload();
    const QString& source() const { return _source; }
    bool isLoading() const { return _loading; }
    bool isLoaded() const { return !image().isNull(); }

    Signal<const QImage&> completed;
    Signal<const QString&> failed;

    /// Reads a picture at once (premultiplied; safe on any thread); on failure returns a
    /// null picture and sets `error`.
    static QImage read(const QString& source, QString* error);

private:
    void start(const QString& source, bool unhurried);
    void finish(quint64 ticket, const QImage& picture, const QString& error);

    QString _source;
    quint64 _ticket = 0;
    bool _loading = false;
};
