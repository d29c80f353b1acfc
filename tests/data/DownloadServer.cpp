/*
 * Gives the first request on each loopback connection the one answer chosen at construction. The
 * constructor starts listening and hands new connections to Serve, whose per-socket handler
 * records the requested path and writes the answer. It all runs from signals, so nothing is served
 * until the event loop turns.
 */
#include "DownloadServer.h"

#include <QTcpSocket>

DownloadServer::DownloadServer(Answer answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Serve(); });
}

QString DownloadServer::Address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

QString DownloadServer::ClosedPortAddress() {
    QTcpServer probe;
    // The system picks a free port here; closing the probe leaves that number without a listener.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void DownloadServer::Serve() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            // A request may arrive in pieces, each raising readyRead; only the first is recorded
            // and answered.
            if (socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            // "GET /a HTTP/1.1" gives "/a"; value(1) gives an empty path when there is no blank.
            paths_ << QString::fromLatin1(request.split(' ').value(1));
            if (answer_.silent)
                return;
            const std::string& body = answer_.body;
            const QByteArray bytes(body.data(), qsizetype(body.size()));
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer_.status) + " Answer\r\n";
            response += "Content-Type: text/plain\r\n";
            if (answer_.endless) {
                response += "Connection: close\r\n\r\n";
                // Sends the body once more whenever the last copy has left, until the client hangs up.
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, bytes] {
                    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0)
                        socket->write(bytes);
                });
                socket->write(response + bytes);
                return;
            }
            const qint64 length = answer_.announced >= 0 ? answer_.announced : qint64(body.size());
            response += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
            // A cut-short body of 9 bytes is announced as 9 but sends 4.
            response += bytes.left(answer_.cutShort ? bytes.size() / 2 : bytes.size());
            socket->write(response);
            // Bytes still queued are sent before the socket closes.
            if (answer_.announced < 0)
                socket->disconnectFromHost();
        });
    }
}
