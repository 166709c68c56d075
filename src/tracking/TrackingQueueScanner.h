#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Reads the text of a tracking queue without building its whole document: the text is
/// walked value by value, and only each value on its own is handed to the JSON parser
/// (which checks it), so a queue of a million tags costs its own bytes and a little more
/// instead of a document many times its size. It takes exactly the texts the JSON parser
/// takes whole: an object whose "events" and "pageViews" are arrays and whose "vars", when
/// there, is an array. A UTF-8 byte-order mark before it is passed over. A name may repeat,
/// and the last of a name decides whether it is an array; unlike the JSON parser, which
/// keeps only the last, the entries of every "events" (or "pageViews") array are kept,
/// so no tag is lost to a repeated name.
class TrackingQueueScanner {
public:
    struct Queue {
        /// The entries of each array as they are written, in order (one written over
        /// several lines is made compact); whether they are tags is for the reader to say.
        QList<QByteArray> events;
        QList<QByteArray> pageViews;
        /// The "vars" array, compact; "[]" when there is none (the last, when repeated).
        QByteArray vars;
        /// The member names that came more than once, in the order of their second coming.
        QStringList repeated;
    };

    enum class Fault { None, NotJson, NotAQueue };

    /// Reads `text` into `queue`. On a fault `why` says what is wrong and where.
    static Fault read(const QByteArray& text, Queue& queue, QString* why);
};
