#pragma once

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>

/// The offline queue of tracking tags, kept in one JSON file that is rewritten whole
/// (atomically) on every change: by the plain calls before they return, by those "in
/// background" off the main thread (each change then on disk once its write ends):
///
///     {"events": [...], "pageViews": [...], "vars": []}
///
/// Tags are held as their compact JSON text, so saving a queue near its size limit costs
/// little more than writing its bytes.
class TrackingQueue {
public:
    enum class Kind { Event, PageView };
    enum class LoadOutcome { Loaded, Created, Replaced };

    explicit TrackingQueue(QString path);
    /// Waits for a write under way, so the file is whole when the queue is gone.
    ~TrackingQueue();
    TrackingQueue(const TrackingQueue&) = delete;
    TrackingQueue& operator=(const TrackingQueue&) = delete;

    /// The most files kept aside; older ones are removed.
    static constexpr int MAX_KEPT_ASIDE = 3;

    /// Reads the file. A missing file gives a new empty queue (Created). An unreadable or
    /// malformed one is kept aside under a time-stamped name (see keptAside()) and replaced
    /// by a queue of the complete tags a tolerant read of it recovers (Replaced, `why`
    /// says what was wrong and how many were recovered). A new queue is saved at once.
    LoadOutcome load(QString* why = nullptr);
    /// Why a file was kept aside: a queue that could not be read, the oldest tags trimmed
    /// from a queue over its size limit, or entries read from the file that must never be
    /// sent.
    enum class Aside { Damaged, Trimmed, Rejected };

    /// Looks at a tag read from the file (by load or reload, recovered ones included):
    /// returns an empty text to keep it, or why it must never be sent; it may add to the
    /// tag what it lacks. Entries that are not objects are refused before it is asked.
    using TagCheck = std::function<QString(Kind kind, QJsonObject& tag)>;
    /// Without a check every object read is kept as it is.
    void setTagCheck(TagCheck check) { _check = std::move(check); }
    /// What reading the file found worth a line (entries kept aside, tags amended), oldest
    /// first; taking them empties the list.
    QStringList takeNotes() { return std::exchange(_notes, {}); }
    /// The files of one kind kept aside beside the queue, oldest first.
    QStringList keptAside(Aside kind = Aside::Damaged) const;
    /// Brings a queue larger than `limit` bytes down to it by removing its oldest tags
    /// (by their "time", a tag without one counting as oldest; each kind keeps its order),
    /// which are kept aside as a queue file of their own, and saves. Returns how many
    /// tags were removed; `why` says where they went or what failed.
    int trimTo(qint64 limit, QString* why = nullptr);
    /// Reads the file again; when it cannot be read or parsed the queue stays as it is
    /// and false is returned. A file that is still the one this queue last wrote is not
    /// read again: it holds what the queue holds.
    bool reload(QString* why = nullptr);

    /// Appends the tag and saves. Returns false and fills `error` when the file could not
    /// be written (the tag stays queued in memory).
    bool append(Kind kind, const QJsonObject& tag, QString* error = nullptr);
    /// Removes the oldest tags of each kind and saves.
    bool removeFirst(int events, int pageViews, QString* error = nullptr);
    /// Called once a write has ended: an empty text, or why the file was not replaced.
    using Written = std::function<void(const QString& error)>;
    /// Removes the tags at these positions (ascending) of each kind at once and replaces
    /// the file off the main thread, so a large queue does not hold up the frames. `done` runs on the main
    /// thread when the file is replaced (or failed to be), unless `context` or this queue
    /// is gone first.
    /// Until then the file holds the queue as it was; every other change waits for the
    /// write to end before it writes, so the newest queue is always the last written.
    void removeInBackground(const QList<qsizetype>& events, const QList<qsizetype>& pageViews,
                            QObject* context, Written done);
    /// Appends the tag and replaces the file off the main thread, as removeInBackground();
    /// while a write is under way the newest queue is written once it ends, so a tap never
    /// waits for the disk. `done` runs as there (an empty text, or why the file was not
    /// replaced); a change that another one overtakes before it was written reports with it.
    void appendInBackground(Kind kind, const QJsonObject& tag, QObject* context, Written done);
    /// Waits for a write under way to end and takes in its outcome; a change not written yet
    /// is written now.
    void waitForWrite();
    /// Writes the queue to its file.
    bool save(QString* error = nullptr);

    /// The oldest `n` tags of a kind (fewer when fewer are queued), oldest first.
    QList<QJsonObject> first(Kind kind, int n) const;
    /// The tag at `position` of a kind, 0 the oldest.
    QJsonObject at(Kind kind, qsizetype position) const;
    int count(Kind kind) const { return static_cast<int>(items(kind).size()); }
    bool isEmpty() const { return _events.items.isEmpty() && _pageViews.items.isEmpty(); }
    /// The size of the file in bytes, as last read or written.
    qint64 size() const { return _size; }
    QString path() const { return _path; }

private:
    /// The tags of one kind, each as compact JSON, and their comma-joined text, kept up to
    /// date on append so that saving copies the text instead of joining every tag again.
    struct Tags {
        QList<QByteArray> items;
        QByteArray joined;
        void append(const QByteArray& item);
        void removeFirst(int n);
        /// `positions` ascending.
        void remove(const QList<qsizetype>& positions);
        void assign(QList<QByteArray> all);
    };
    const QList<QByteArray>& items(Kind kind) const
    {
        return (kind == Kind::Event ? _events : _pageViews).items;
    }
    bool parse(const QByteArray& data, QString* why);
    /// The complete tags of a damaged queue text, each kind in its order.
    void recover(const QByteArray& data);
    /// Takes the entries read from the file into the queue: those the check refuses are kept
    /// aside (with a note) and left out. Returns whether any entry was left out or amended,
    /// so the file no longer holds the queue.
    bool admit(QList<QByteArray> events, QList<QByteArray> pageViews);
    /// Checks one entry; false when it must not be queued (`why` says why). An amended
    /// tag replaces `entry`.
    bool admitOne(Kind kind, QByteArray& entry, bool& amended, QString* why) const;
    /// Moves the file aside under a time-stamped name and removes the oldest beyond the
    /// few kept; returns the new name, or empty when it could not be moved.
    QString putAside(QString* why);
    /// A free time-stamped name beside the queue for a file of this kind.
    QString asideName(Aside kind) const;
    /// Removes the oldest files of this kind beyond the few kept.
    void keepFew(Aside kind) const;
    void clear();
    QByteArray serialize() const;
    static QByteArray serialize(const QByteArray& events, const QByteArray& pageViews,
                                const QByteArray& vars);

    /// What identifies the file as this queue wrote it: a replaced or rewritten file
    /// differs in one of them.
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const QString& path);
    /// Replaces the file with the queue as it is now, off the main thread.
    void writeInBackground(QObject* context, Written done);
    /// Waits for a write under way to end and takes in its outcome.
    void takeWriteOutcome();
    static Written joined(Written first, Written then);
    struct WriteResult {
        QString error;
        qint64 size = 0;
        FileStamp stamp;
    };

    QString _path;
    TagCheck _check;
    QStringList _notes;
    FileStamp _written;
    QFuture<WriteResult> _writing;
    /// The rewrite after a burst runs on this queue's own thread: Qt's global pool belongs
    /// to the painter (see Application), which would wait behind a long write.
    QThreadPool _writer;
    bool _writePending = false;
    /// The last read left entries out or amended them: the file is to be written again.
    bool _amended = false;
    quint64 _writeGeneration = 0;
    /// Changed since the write under way began; written when it ends.
    bool _dirty = false;
    QPointer<QObject> _dirtyContext;
    Written _dirtyDone;
    /// Tells a write's completion whether this queue is still there.
    std::shared_ptr<TrackingQueue*> _self;
    Tags _events;
    Tags _pageViews;
    QByteArray _vars;
    qint64 _size = 0;
};
