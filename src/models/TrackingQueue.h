#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

/// The offline queue of tracking tags, kept in one JSON file that is rewritten whole
/// (atomically) on every change, so every change is on disk when the call returns:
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

    /// The most files kept aside; older ones are removed.
    static constexpr int MAX_KEPT_ASIDE = 3;

    /// Reads the file. A missing file gives a new empty queue (Created). An unreadable or
    /// malformed one is kept aside under a time-stamped name (see keptAside()) and replaced
    /// by a queue of the complete tags a tolerant read of it recovers (Replaced, `why`
    /// says what was wrong and how many were recovered). A new queue is saved at once.
    LoadOutcome load(QString* why = nullptr);
    /// Why a file was kept aside: a queue that could not be read, or the oldest tags
    /// trimmed from a queue over its size limit.
    enum class Aside { Damaged, Trimmed };
    /// The files of one kind kept aside beside the queue, oldest first.
    QStringList keptAside(Aside kind = Aside::Damaged) const;
    /// Brings a queue larger than `limit` bytes down to it by removing its oldest tags
    /// (by their "time", a tag without one counting as oldest; each kind keeps its order),
    /// which are kept aside as a queue file of their own, and saves. Returns how many
    /// tags were removed; `why` says where they went or what failed.
    int trimTo(qint64 limit, QString* why = nullptr);
    /// Reads the file again; when it cannot be read or parsed the queue stays as it is
    /// and false is returned.
    bool reload(QString* why = nullptr);

    /// Appends the tag and saves. Returns false and fills `error` when the file could not
    /// be written (the tag stays queued in memory).
    bool append(Kind kind, const QJsonObject& tag, QString* error = nullptr);
    /// Removes the oldest tags of each kind and saves.
    bool removeFirst(int events, int pageViews, QString* error = nullptr);
    /// Writes the queue to its file.
    bool save(QString* error = nullptr);

    /// The oldest `n` tags of a kind (fewer when fewer are queued), oldest first.
    QList<QJsonObject> first(Kind kind, int n) const;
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
        void assign(QList<QByteArray> all);
    };
    const QList<QByteArray>& items(Kind kind) const
    {
        return (kind == Kind::Event ? _events : _pageViews).items;
    }
    bool parse(const QByteArray& data, QString* why);
    /// The complete tags of a damaged queue text, each kind in its order.
    void recover(const QByteArray& data);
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

    QString _path;
    Tags _events;
    Tags _pageViews;
    QByteArray _vars;
    qint64 _size = 0;
};
