#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

/// A loopback HTTP server that reads each request in full (headers and the body its
/// Content-Length announces) and then drops the connection without a word, as when an
/// answer is lost on the way back. It counts the copies of each request it took, so a
/// test sees whether anything below the caller sent a request again.
class HangUpServer : public QObject {
    Q_OBJECT
public:
    explicit HangUpServer(QObject* parent = nullptr);
    QUrl url(const QString& path = QStringLiteral("/")) const;
    /// Requests read in full, copies included.
    int requests() const { return _requests; }
    int connections() const { return _connections; }
    /// How often a request with this body arrived.
    int copies(const QByteArray& body) const { return _bodies.value(body); }

signals:
    void requestTaken();

private:
    void read(QTcpSocket* socket);

    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _pending;
    QHash<QByteArray, int> _bodies;
    int _requests = 0;
    int _connections = 0;
};
