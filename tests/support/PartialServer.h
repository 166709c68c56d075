#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

/// A loopback HTTP server that promises a whole body (its Content-Length) but sends only
/// its first `sent` bytes, then either drops the connection (a server that fails
/// mid-download) or holds it open (a download that stalls half-way).
class PartialServer : public QObject {
    Q_OBJECT
public:
    enum class Ending { Close, Hold };

    PartialServer(QByteArray body, qint64 sent, Ending ending, QObject* parent = nullptr);
    QUrl url(const QString& path = QStringLiteral("/archive.zip")) const;

private:
    void answer(QTcpSocket* socket);

    QTcpServer _server;
    QByteArray _body;
    qint64 _sent;
    Ending _ending;
    QList<QTcpSocket*> _held;
};
