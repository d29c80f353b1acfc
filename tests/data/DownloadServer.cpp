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
            if (socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            paths_ << QString::fromLatin1(request.split(' ').value(1));
            if (answer_.silent)
                return;
            const std::string& body = answer_.body;
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer_.status) + " Answer\r\n";
            response +=
                "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(qsizetype(body.size())) +
                "\r\nConnection: close\r\n\r\n";
            response += QByteArray(body.data(), qsizetype(answer_.cutShort ? body.size() / 2 : body.size()));
            socket->write(response);
            socket->disconnectFromHost();
        });
    }
}
