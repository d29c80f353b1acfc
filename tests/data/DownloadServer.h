#pragma once

#include <QStringList>
#include <QTcpServer>
#include <string>

// A tiny HTTP server on 127.0.0.1 that answers every GET with one fixed answer; it runs on the
// test's own event loop, which the download keeps turning while it waits.
class DownloadServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;   // accepts the connection and never answers
        bool cutShort = false; // announces the whole body, sends half and hangs up
        bool endless = false;  // announces no length and sends the body again and again until the
                               // client hangs up
        qint64 announced = -1; // announces this length, sends the body and waits (-1: the body's)
    };
    static Answer Ok(const std::string& body) { return {200, body}; }
    static Answer Status(int status, const std::string& body) { return {status, body}; }
    static Answer Silent() { return {200, {}, true}; }
    static Answer CutShort(const std::string& body) { return {200, body, false, true}; }
    static Answer Endless(const std::string& body) { return {200, body, false, false, true}; }
    static Answer Announced(qint64 length, const std::string& body) {
        return {200, body, false, false, false, length};
    }
    // An address where nothing listens.
    static QString ClosedPortAddress();

    explicit DownloadServer(Answer answer);
    QString Address() const; // "http://127.0.0.1:port"
    const QStringList& Paths() const { return paths_; }

private:
    void Serve();
    Answer answer_;
    QTcpServer server_;
    QStringList paths_;
};
