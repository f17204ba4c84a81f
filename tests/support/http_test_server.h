/*
 * Runs on Qt signals alone, without a thread of its own, so requests are served only while the
 * event loop of the thread that made the server turns. A new connection gets a buffer that fills
 * across reads until head and body are complete. The request is then parsed, recorded and handed
 * to the handler, whose return value decides how the socket is answered. Sockets put on hold wait
 * in a list shared with release; pieces and trickled bytes are paced by timers that end with their
 * socket.
 */
#pragma once

// A small HTTP/1.1 server of the test's own, on a loopback address (or an
// address inside a namespace the test made): it records every request and
// answers with what the test's handler returns, at once, in pieces, byte by
// byte, when the test releases it, or never. One request per connection.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace http_test {

struct Request {
    QByteArray method;
    QByteArray path;
    std::map<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    // Lowers the name to match the stored keys, so "Content-Length" and "content-length" find the
    // same entry. An absent header and one with an empty value both give an empty result.
    QByteArray header(const QByteArray& name) const {
        const auto found = headers.find(name.toLower());
        return found == headers.end() ? QByteArray() : found->second;
    }
};

// Where several modes are set, silent wins over held, held over trickle, trickle over pieces, and
// body comes last.
struct Response {
    int status = 200;
    QByteArray body;
    QByteArray content_type = "text/xml; charset=\"utf-8\"";
    // Further header lines, as name and value.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // Written one after the other with a pause between (body unused then).
    std::vector<QByteArray> pieces;
    int pause_ms = 0;
    // Never answers.
    bool silent = false;
    // Answered when the test calls Server::release.
    bool held = false;
    // Announces a long body and sends one byte per pause_ms, never ending.
    bool trickle = false;

    static Response of(int status, QByteArray body, QByteArray content_type = "text/xml; charset=\"utf-8\"") {
        Response response;
        response.status = status;
        response.body = std::move(body);
        response.content_type = std::move(content_type);
        return response;
    }
};

class Server {
public:
    using Handler = std::function<Response(const Request&)>;

    // Port 0 lets the system choose; port() tells which one it got.
    explicit Server(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0)
        : m_server(std::make_unique<QTcpServer>()) {
        start(address, port);
    }
    // Serves TLS with this configuration (its certificate and key).
    Server(const QSslConfiguration& tls, const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0)
        : m_tls(true) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        m_server = std::move(server);
        start(address, port);
    }

    bool listening() const { return m_server->isListening(); }
    quint16 port() const { return m_server->serverPort(); }
    QString base() const {
        return QStringLiteral("%1://%2:%3")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), m_server->serverAddress().toString())
            .arg(port());
    }

    Handler handler = [](const Request&) { return Response::of(404, "not here"); };
    std::vector<Request> requests;

    // Answers every request held so far with `response`.
    void release(const Response& response) {
        // The list is emptied before the walk: a response that is itself held adds to m_held
        // again, which would otherwise change the vector being walked.
        const std::vector<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
        for (const QPointer<QTcpSocket>& socket : held)
            if (socket) answer(socket, response);
    }

private:
    void start(const QHostAddress& address, quint16 port) {
        // A failed listen raises nothing here and shows only in listening().
        m_server->listen(address, port);
        // A TLS server offers a connection once its handshake is done.
        const auto drain = [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection()) accept(socket);
        };
        // With TLS, newConnection can come before the handshake is done, when nothing is pending
        // yet; the second signal then brings the socket. The loop stops at null, so a signal that
        // finds the queue empty does no harm.
        QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), drain);
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), drain);
    }

    static QByteArray reason(int status) {
        switch (status) {
        case 200: return "OK";
        case 304: return "Not Modified";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    // The length is passed in because the announced length need not be that of response.body:
    // pieces give their sum, a trickle a number of its own.
    static QByteArray head(const Response& response, qsizetype length) {
        QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) +
                          "\r\nContent-Type: " + response.content_type + "\r\nContent-Length: " +
                          QByteArray::number(length) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.headers) text += name + ": " + value + "\r\n";
        return text + "\r\n";
    }

    void accept(QTcpSocket* socket) {
        socket->setParent(m_server.get());
        // Shared by the successive readyRead calls of this one connection, as a request may arrive
        // in several parts.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            Request request = parse(buffer->left(end));
            const qsizetype length = request.header("content-length").toLongLong();
            // The 4 is the blank line's own length: with the head ending at 100 and a content
            // length of 20, 124 bytes must be there. Without that header the length is 0.
            if (buffer->size() < end + 4 + length) return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Recorded before the handler runs, so the handler already finds the current request
            // last in the list.
            requests.push_back(request);
            answer(socket, handler(request));
        });
    }

    static Request parse(const QByteArray& head_text) {
        Request request;
        const QList<QByteArray> lines = head_text.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        return request;
    }

    void answer(QTcpSocket* socket, const Response& response) {
        if (response.silent) return;
        if (response.held) {
            m_held.emplace_back(socket);
            return;
        }
        if (response.trickle) {
            socket->write(head(response, 1 << 20));
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
            timer->start(response.pause_ms);
            return;
        }
        if (response.pieces.empty()) {
            socket->write(head(response, response.body.size()) + response.body);
            socket->disconnectFromHost();
            return;
        }
        qsizetype length = 0;
        for (const QByteArray& piece : response.pieces) length += piece.size();
        socket->write(head(response, length));
        // The pieces are copied to shared storage since the response may be gone before the later
        // timers fire.
        write_pieces(socket, std::make_shared<std::vector<QByteArray>>(response.pieces), 0, response.pause_ms);
    }

    static void write_pieces(QTcpSocket* socket, std::shared_ptr<std::vector<QByteArray>> pieces, std::size_t next,
                             int pause_ms) {
        socket->write(pieces->at(next));
        // Hands this piece to the system now, so it doesn't wait in Qt's buffer and go out
        // together with the next.
        socket->flush();
        if (next + 1 == pieces->size()) {
            socket->disconnectFromHost();
            return;
        }
        // With the socket as context, its destruction cancels the pieces still to come.
        QTimer::singleShot(pause_ms, socket,
                           [socket, pieces, next, pause_ms] { write_pieces(socket, pieces, next + 1, pause_ms); });
    }

    bool m_tls = false;
    std::unique_ptr<QTcpServer> m_server;
    std::vector<QPointer<QTcpSocket>> m_held;
};

} // namespace http_test
