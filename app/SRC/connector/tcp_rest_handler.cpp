/*
 * Serves and sends JSON requests between nodes over HTTP, one request per connection. On the
 * server side a connection passes admit, collects bytes until its request is framed, goes through
 * handleRequest, and is either answered at once or kept in a table under its request id until
 * sendDelayedResponse or a timer ends it. On the client side a request that wants an answer waits
 * in a second table until its reply or its timer comes, whichever is first. The tables have no
 * lock, so they belong to the object's own thread; the two sending methods move themselves there.
 */
#include "SRC/connector/tcp_rest_handler.h"

// The logger comes before Qt's network headers (Qt's "emit" macro).
#include "utils/logs_manager.h"
#include "utils/net_address.h"

#include "SRC/connector/address_rate_limit.h"
#include "SRC/connector/rest_request_framing.h"

#include <chrono>

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace {

// Bytes read from a connection at a time, so one read cannot take far more
// than the request limit.
constexpr qint64 kSocketReadChunk = 64 * 1024;

// Connections the system holds for the server while it accepts no more.
constexpr int kListenBacklog = 256;

// Addresses whose connections are counted at once; beyond it a new address
// waits until an old one's window has passed.
constexpr std::size_t kMaxCountedAddresses = 4096;

// The steady clock does not jump when the system time is set, so rate windows and the log interval
// keep their length.
std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// IPv4-mapped IPv6 peers count as their IPv4 address.
QString addressKey(const QHostAddress& address) {
    bool mapped = false;
    // The flag is also set for a plain IPv4 address, so both spellings of one IPv4 peer give the
    // same key and share one count.
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4).toString() : address.toString();
}

// Set on a reply that was cut off for being larger than the limit.
constexpr const char* kTooLargeProperty = "mirelkAnswerTooLarge";

std::string text(const QString& s) { return s.toStdString(); }

const char* reasonPhrase(int statusCode) {
    switch (statusCode) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 504: return "Gateway Timeout";
    default: return "Unknown";
    }
}

QByteArray compact(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace

TcpRestHandler::TcpRestHandler(QObject* parent) : TcpRestHandler(Limits{}, parent) {}

TcpRestHandler::TcpRestHandler(const Limits& limits, QObject* parent)
    : QObject(parent),
      m_limits(limits),
      m_network(new QNetworkAccessManager(this)),
      m_connectionRate(std::make_unique<AddressRateLimit>(limits.connectionsPerAddressWindow, limits.addressWindow,
                                                          kMaxCountedAddresses)),
      m_networkRate(std::make_unique<AddressRateLimit>(limits.connectionsPerNetworkWindow, limits.addressWindow,
                                                       kMaxCountedAddresses)) {
    // Peers are reached directly: no proxy from the environment, no redirects.
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

TcpRestHandler::~TcpRestHandler() {
    // This comes first because deleting the server also destroys its child sockets, and their
    // destroyed handlers would otherwise change the tables and accept connections during
    // destruction.
    for (QTcpSocket* socket : std::as_const(m_openSockets)) disconnect(socket, nullptr, this, nullptr);
    for (const PendingConnection& pending : std::as_const(m_pendingConnections)) {
        pending.socket->disconnectFromHost();
        pending.socket->deleteLater();
        pending.timer->stop();
        pending.timer->deleteLater();
    }
    m_pendingConnections.clear();
    for (const PendingResponse& pending : std::as_const(m_pendingResponses)) {
        pending.timer->stop();
        pending.timer->deleteLater();
        if (QNetworkReply* reply = pending.reply.data()) {
            // abort() emits finished at once, which would run handleReply and a caller's callback
            // in the middle of destruction. Requests still open here therefore end without their
            // callback.
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
        }
    }
    m_pendingResponses.clear();
    // m_server is null before the server is closed and deleted, so code reached meanwhile that
    // tests it sees no server.
    if (QTcpServer* server = std::exchange(m_server, nullptr)) {
        server->close();
        delete server;
        m_port = 0;
        LOG_MESSAGE(LogLevel::None, "TCP REST Server stopped");
        emit serverStopped();
    }
}

bool TcpRestHandler::start(quint16 port, const QHostAddress& address) {
    if (m_server && m_server->isListening()) {
        LOG_MESSAGE(LogLevel::Warning, "Server is already running on port {}", m_port);
        return false;
    }
    m_server = new QTcpServer(this);
    // Connections beyond the cap wait here for their turn.
    m_server->setListenBacklogSize(kListenBacklog);
    connect(m_server, &QTcpServer::newConnection, this, &TcpRestHandler::onNewConnection);
    if (!m_server->listen(address, port)) {
        const QString error = m_server->errorString();
        LOG_MESSAGE(LogLevel::None, "Failed to start server on port {}: {}", port, text(error));
        emit serverError(error);
        m_server->deleteLater();
        // With the pointer cleared a later start can try again.
        m_server = nullptr;
        return false;
    }
    // Read back rather than copied from the argument, because with port 0 the system picks the
    // port.
    m_port = m_server->serverPort();
    LOG_MESSAGE(LogLevel::None, "TCP REST Server started on port {}", m_port);
    emit serverStarted(m_port);
    return true;
}

// Without a handler every valid request gets the standard "received" answer, and none is kept
// open.
void TcpRestHandler::setRequestHandler(RequestHandler handler) { m_requestHandler = std::move(handler); }

// Without a check every address counts as a stranger in acceptPending, so the reserved slots stay
// unused.
void TcpRestHandler::setPeerCheck(std::function<bool(const QHostAddress&)> isPeer) { m_isPeer = std::move(isPeer); }

// The key that groups neighbouring addresses for the per-network limits. An IPv4-mapped address is
// grouped as IPv4.
QString TcpRestHandler::networkKey(const QHostAddress& address) {
    bool v4 = false;
    const quint32 value = address.toIPv4Address(&v4);
    // The mask clears the last byte, so hosts 7 and 77 of one /24 get the same key. The suffix
    // keeps network keys distinct from plain addresses.
    if (v4) return QHostAddress(value & 0xffffff00u).toString() + QStringLiteral("/24");
    Q_IPV6ADDR bytes = address.toIPv6Address();
    // Bytes 8 to 15 are the interface half of the address. One host can commonly choose these
    // freely, so counting full IPv6 addresses would not limit it.
    for (int i = 8; i < 16; ++i) bytes[i] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

// 36 characters is the form with dashes and without braces, the same that sendRequestWithResponse
// creates. Text that does not parse gives a null UUID, so it is refused together with the all-zero
// one.
bool TcpRestHandler::isRequestId(const QString& text) {
    return text.size() == 36 && !QUuid::fromString(text).isNull();
}

QByteArray TcpRestHandler::httpResponse(int statusCode, const QJsonObject& body) {
    const QByteArray json = compact(body);
    QByteArray bytes;
    bytes += QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(statusCode).arg(QLatin1String(reasonPhrase(statusCode))).toUtf8();
    bytes += "Content-Type: application/json\r\n";
    // The size is taken from the encoded UTF-8 bytes, as Content-Length requires; a count of
    // characters would be too small for non-ASCII text.
    bytes += QStringLiteral("Content-Length: %1\r\n").arg(json.size()).toUtf8();
    bytes += "Connection: close\r\n";
    bytes += "\r\n";
    bytes += json;
    return bytes;
}

// ---------------------------------------------------------------------------
// Server side.

void TcpRestHandler::onNewConnection() { acceptPending(); }

// Decides whether a new connection may stay. Peers skip the stranger cap and both network limits,
// but still have to keep the open count and the rate of their own address.
bool TcpRestHandler::admit(const QString& address, const QString& network, bool peer) {
    const std::int64_t now = steadyMs();
    // With maxConnections 100 and reservedForPeers 20, a stranger is let in while fewer than 80
    // strangers are open, which leaves 20 slots that only peers can fill.
    const bool room = peer ? true
                           : m_strangersOpen < m_limits.maxConnections - m_limits.reservedForPeers &&
                                 m_openPerNetwork.value(network) < m_limits.maxConnectionsPerNetwork;
    // The rate limits stand last because && stops at the first failure: a connection refused for
    // its open counts never reaches take().
    if (room && m_openPerAddress.value(address) < m_limits.maxConnectionsPerAddress &&
        m_connectionRate->take(address, now) && (peer || m_networkRate->take(network, now)))
        return true;
    ++m_refusedSinceLog;
    // At most one line a second is written, carrying the number of refusals since the previous
    // one, so a flood of connections does not flood the log.
    if (now - m_lastRefusalLogMs >= 1000) {
        LOG_MESSAGE(LogLevel::Warning, "Closed {} connections of addresses over their share (last: {})",
                    m_refusedSinceLog, text(address));
        m_refusedSinceLog = 0;
        m_lastRefusalLogMs = now;
    }
    return false;
}

// Runs for new connections and again whenever a socket is destroyed, since connections already
// queued in the server cause no further newConnection signal.
void TcpRestHandler::acceptPending() {
    if (!m_server) return;
    while (m_server->hasPendingConnections() && m_openSockets.size() < m_limits.maxConnections) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!socket) break;
        const QString address = addressKey(socket->peerAddress());
        // Built from the normalised text, so a mapped IPv4 peer is grouped and checked as IPv4.
        const QString network = networkKey(QHostAddress(address));
        const bool peer = m_isPeer && m_isPeer(QHostAddress(address));
        if (!admit(address, network, peer)) {
            // A refused socket has not been counted and has no destroyed handler yet, so dropping
            // it here leaves the counts as they were.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        LOG_MESSAGE(LogLevel::None, "New connection from: {}", text(address));
        // From here the connection holds a slot until its socket object is destroyed, which
        // includes the time it is kept open or its answer is still being written. The counts
        // raised here are lowered only in the destroyed handler.
        m_openSockets.insert(socket);
        ++m_openPerAddress[address];
        if (!peer) {
            ++m_strangersOpen;
            ++m_openPerNetwork[network];
        }
        m_receiveBuffers.insert(socket, QByteArray());
        // Qt buffers without limit by default. With this bound the receive buffer can pass
        // maxRequestBytes by about one chunk at most before onClientReadyRead rejects it.
        socket->setReadBufferSize(kSocketReadChunk);
        // When destroyed is emitted the QTcpSocket part is already gone, so the pointer serves
        // only as a key. Address, network and peer are captured by value, so that exactly the
        // counts raised above are lowered even if the peer check would answer differently by now.
        connect(socket, &QObject::destroyed, this, [this, socket, address, network, peer] {
            m_openSockets.remove(socket);
            m_receiveBuffers.remove(socket);
            // Entries are erased at zero, so the map holds only addresses with open connections
            // and does not grow with every address ever seen.
            if (const auto open = m_openPerAddress.find(address); open != m_openPerAddress.end() && --*open <= 0)
                m_openPerAddress.erase(open);
            if (!peer) {
                --m_strangersOpen;
                if (const auto open = m_openPerNetwork.find(network); open != m_openPerNetwork.end() && --*open <= 0)
                    m_openPerNetwork.erase(open);
            }
            // A free slot ends the pause, and the connections already queued are taken now.
            if (m_server && m_openSockets.size() < m_limits.maxConnections) {
                m_server->resumeAccepting();
                acceptPending();
            }
        });
        connect(socket, &QTcpSocket::readyRead, this, &TcpRestHandler::onClientReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &TcpRestHandler::onClientDisconnected);
        connect(socket, &QTcpSocket::errorOccurred, this, &TcpRestHandler::onClientError);
        // A request that does not arrive whole in time is dropped, so slow
        // senders cannot hold buffers and connection slots.
        QTimer::singleShot(m_limits.requestRead, socket, [this, socket] {
            // onClientReadyRead removes the entry once the request is complete or rejected, so a
            // missing entry means there is nothing left to time out.
            if (!m_receiveBuffers.contains(socket)) return;
            LOG_MESSAGE(LogLevel::Warning, "Request from {} not complete within {} ms, closing",
                        text(socket->peerAddress().toString()), m_limits.requestRead.count());
            m_receiveBuffers.remove(socket);
            stopReading(socket);
            socket->abort();
            socket->deleteLater();
        });
    }
    if (m_openSockets.size() >= m_limits.maxConnections && m_server->isListening()) {
        LOG_MESSAGE(LogLevel::Warning, "Connection limit of {} reached, new connections wait",
                    m_limits.maxConnections);
        // While paused, further connections wait in the system's backlog; the destroyed handler
        // resumes accepting.
        m_server->pauseAccepting();
    }
}

// Called once a request is taken or refused, so later bytes on the connection are not treated as
// another request.
void TcpRestHandler::stopReading(QTcpSocket* socket) {
    disconnect(socket, &QTcpSocket::readyRead, this, &TcpRestHandler::onClientReadyRead);
}

void TcpRestHandler::onClientReadyRead() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) return;
    const auto entry = m_receiveBuffers.find(socket);
    // No entry means this connection's request has already been dealt with.
    if (entry == m_receiveBuffers.end()) return;
    QByteArray& buffer = *entry;
    buffer += socket->readAll();

    // The limit covers the header block as well as the body, so headers that never end are cut off
    // here too.
    if (buffer.size() > m_limits.maxRequestBytes) {
        LOG_MESSAGE(LogLevel::Warning, "Request too large ({} bytes), rejecting", buffer.size());
        m_receiveBuffers.erase(entry);
        stopReading(socket);
        sendErrorResponse(socket, 400, QStringLiteral("Bad Request"));
        return;
    }

    // The same limit bounds the declared length, so a request announcing too large a body is
    // refused at once rather than after its bytes have arrived.
    const RestRequestFraming::Frame frame = RestRequestFraming::frame(buffer, m_limits.maxRequestBytes);
    if (frame.state == RestRequestFraming::State::Incomplete) return;
    // The frame holds its own copy of the body, so the entry can go. The buffer reference is dead
    // after this line.
    m_receiveBuffers.erase(entry);
    stopReading(socket);
    if (frame.state == RestRequestFraming::State::Invalid) {
        LOG_MESSAGE(LogLevel::Warning, "Invalid Content-Length from {}, rejecting",
                    text(socket->peerAddress().toString()));
        sendErrorResponse(socket, 400, QStringLiteral("Bad Request"));
        return;
    }
    handleRequest(socket, frame.body);
}

// Parses the body, checks the request id, asks the handler, and then either keeps the connection
// or answers and closes it.
void TcpRestHandler::handleRequest(QTcpSocket* socket, const QByteArray& body) {
    QJsonObject request;
    if (body.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "Empty JSON body");
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            LOG_MESSAGE(LogLevel::Warning, "Invalid JSON in body");
        } else {
            request = document.object();
        }
    }
    // An empty body, broken JSON, a JSON array and an empty object all end here with 400.
    if (request.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "Failed to parse request");
        sendErrorResponse(socket, 400, QStringLiteral("Bad Request"));
        return;
    }

    // A missing id or one that is not a string becomes an empty string; such a request is still
    // handled, but cannot be kept open.
    const QString requestId = request.value("request_id").toString();
    const QJsonValue expects = request.value("expects_response");
    const bool expectsResponse = expects.isBool() && expects.toBool();
    // A kept-open answer may carry tunnel credentials: its id must be one
    // that cannot be confused with another request's.
    if (!requestId.isEmpty() && !isRequestId(requestId)) {
        LOG_MESSAGE(LogLevel::Warning, "Request id is not a UUID, rejecting");
        sendErrorResponse(socket, 400, QStringLiteral("Bad Request"));
        return;
    }
    // Checked before the handler runs, because a second insert under the same id would replace the
    // first connection's entry and lose its socket and timer.
    if (expectsResponse && m_pendingConnections.contains(requestId)) {
        LOG_MESSAGE(LogLevel::Warning, "Duplicate request_id: {}, rejecting", text(requestId));
        sendErrorResponse(socket, 400, QStringLiteral("Bad Request"));
        return;
    }

    emit requestReceived(request);
    LOG_MESSAGE(LogLevel::None, "Received request, expects_response: {} request_id: {}", expectsResponse,
                text(requestId));
    // The first part of the result says that the answer comes later, the second may build an
    // immediate one. The connection enters the table only after the handler returns, so
    // sendDelayedResponse cannot find this id from inside the handler.
    const HandlerResult result =
        m_requestHandler ? m_requestHandler(request, requestId, socket->peerAddress()) : HandlerResult{false, {}};

    // All three are needed: the client waits, the handler has promised an answer, and there is an
    // id to find the connection by. Otherwise the answer goes out now.
    if (expectsResponse && result.first && !requestId.isEmpty()) {
        keepOpen(socket, requestId);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Sending immediate response and closing connection");
    QJsonObject answer;
    if (result.second) {
        LOG_MESSAGE(LogLevel::None, "Using custom immediate response");
        answer = result.second();
    } else {
        answer = QJsonObject{{"status", "received"}, {"message", "Request processed"}};
        if (!requestId.isEmpty()) answer.insert("request_id", requestId);
    }
    writeHttpResponse(socket, 200, answer);
    closeSocket(socket);
}

// Moves the connection from the read handlers to the table of delayed answers, where keptOpen
// limits its wait.
void TcpRestHandler::keepOpen(QTcpSocket* socket, const QString& requestId) {
    LOG_MESSAGE(LogLevel::None, "Saving connection for delayed response, request_id: {}", text(requestId));
    disconnect(socket, &QTcpSocket::readyRead, this, &TcpRestHandler::onClientReadyRead);
    // onClientDisconnected would delete the socket while the table still points to it. A client
    // that leaves early is noticed when the answer is sent or the timer fires.
    disconnect(socket, &QTcpSocket::disconnected, this, &TcpRestHandler::onClientDisconnected);
    disconnect(socket, &QTcpSocket::errorOccurred, this, &TcpRestHandler::onClientError);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(m_limits.keptOpen);
    connect(timer, &QTimer::timeout, this, &TcpRestHandler::onPendingConnectionTimeout);
    // Slots run in the order they were connected, so the 504 is written and the entry removed
    // before connectionTimedOut is emitted.
    connect(timer, &QTimer::timeout, this, [this, requestId] { emit connectionTimedOut(requestId); });
    m_pendingConnections.insert(requestId, PendingConnection{socket, timer, QDateTime::currentDateTime()});
    timer->start();
    LOG_MESSAGE(LogLevel::None, "Connection kept open for request_id: {}", text(requestId));
}

void TcpRestHandler::writeHttpResponse(QTcpSocket* socket, int statusCode, const QJsonObject& body) {
    socket->write(httpResponse(statusCode, body));
    // Pushes out what the system takes at once; the event loop writes the rest.
    socket->flush();
}

void TcpRestHandler::sendErrorResponse(QTcpSocket* socket, int statusCode, const QString& message) {
    writeHttpResponse(socket, statusCode, QJsonObject{{"message", message}});
    closeSocket(socket);
}

void TcpRestHandler::closeSocket(QTcpSocket* socket) {
    // The socket closes only after its pending bytes are written, so an answer just queued is not
    // cut off.
    socket->disconnectFromHost();
    // With nothing left to write the disconnected signal has already been emitted, so a connection
    // made below would miss it and the socket would stay.
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // The answer is still being written; a peer that does not take it loses
    // the connection after the read limit.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(m_limits.requestRead, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

// True means the answer was handed to a connected socket, not that the client has read it. The
// entry goes in both cases, so a second answer for the same id returns false.
bool TcpRestHandler::sendDelayedResponse(const QString& requestId, const QJsonObject& body) {
    const auto it = m_pendingConnections.constFind(requestId);
    if (it == m_pendingConnections.cend()) {
        LOG_MESSAGE(LogLevel::Warning, "No pending connection found for request_id: {}", text(requestId));
        return false;
    }
    QTcpSocket* socket = it->socket;
    if (socket->state() == QAbstractSocket::ConnectedState) {
        LOG_MESSAGE(LogLevel::None, "Sending delayed response for request_id: {}", text(requestId));
        writeHttpResponse(socket, 200, body);
        cleanupPendingConnection(requestId);
        return true;
    }
    LOG_MESSAGE(LogLevel::Warning, "Socket no longer connected for request_id: {}", text(requestId));
    cleanupPendingConnection(requestId);
    return false;
}

void TcpRestHandler::onPendingConnectionTimeout() {
    // The table is keyed by id, so the entry is found by comparing its timer with the one that
    // fired.
    const QObject* timer = sender();
    for (auto it = m_pendingConnections.cbegin(); it != m_pendingConnections.cend(); ++it) {
        if (it->timer != timer) continue;
        // A copy, because the cleanup erases the entry that holds the key. The iterator is invalid
        // after that too, hence the return.
        const QString requestId = it.key();
        LOG_MESSAGE(LogLevel::Warning, "Pending connection timeout for request_id: {}", text(requestId));
        if (it->socket->state() == QAbstractSocket::ConnectedState)
            writeHttpResponse(it->socket, 504, QJsonObject{{"error", "Response timeout"}, {"request_id", requestId}});
        cleanupPendingConnection(requestId);
        return;
    }
}

void TcpRestHandler::cleanupPendingConnection(const QString& requestId) {
    const auto it = m_pendingConnections.find(requestId);
    if (it == m_pendingConnections.end()) return;
    // Copied before the erase, since the timer and socket are still needed.
    const PendingConnection pending = *it;
    m_pendingConnections.erase(it);
    pending.timer->stop();
    // The cleanup may run from this timer's own timeout signal, so the timer must not be deleted
    // directly.
    pending.timer->deleteLater();
    closeSocket(pending.socket);
    LOG_MESSAGE(LogLevel::None, "Cleaned up pending connection for request_id: {}", text(requestId));
}

void TcpRestHandler::onClientDisconnected() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) return;
    LOG_MESSAGE(LogLevel::None, "Client disconnected: {}", text(socket->peerAddress().toString()));
    // Without its entry, a read-limit timer that still fires before the deletion does nothing.
    m_receiveBuffers.remove(socket);
    socket->deleteLater();
}

// Only logs. Removing the socket is left to onClientDisconnected and the time limits.
void TcpRestHandler::onClientError(QAbstractSocket::SocketError) {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) return;
    LOG_MESSAGE(LogLevel::Warning, "Socket error: {}", text(socket->errorString()));
}

// ---------------------------------------------------------------------------
// Client side.

QNetworkReply* TcpRestHandler::post(const QString& host, quint16 port, const QJsonObject& body) {
    // A target comes from a peer: only an address literal, never a name to
    // resolve.
    QHostAddress address;
    if (!Utils::is_ip_address(text(host)) || !address.setAddress(host) ||
        address.protocol() != QAbstractSocket::IPv4Protocol) {
        LOG_MESSAGE(LogLevel::Warning, "REST target is not an IPv4 address, not sent: {}",
                    text(host.left(64)));
        // Both callers must handle null: no request was started, so no finished signal will come.
        return nullptr;
    }
    QNetworkRequest request(QUrl(QStringLiteral("http://%1:%2").arg(host).arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The receiving side of this class frames HTTP/1.1 only.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = m_network->post(request, compact(body));
    const qint64 maxAnswer = m_limits.maxAnswerBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxAnswer](qint64 received, qint64 total) {
        // An unknown total is reported as -1 and passes, so the received count catches such an
        // answer as it grows; a declared size over the limit is caught at the first progress
        // signal.
        if (received <= maxAnswer && total <= maxAnswer) return;
        // Set before abort(), which emits finished at once: handleReply reads the mark to tell
        // this case from other errors.
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    });
    return reply;
}

void TcpRestHandler::sendFireAndForget(const QString& host, quint16 port, const QJsonObject& body,
                                       std::function<void()> onFinished) {
    // The network manager may only be used on its own thread. The queued call carries copies of
    // the arguments, so the caller need not keep them alive.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, host, port, body, onFinished] { sendFireAndForget(host, port, body, onFinished); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = post(host, port, body);
    if (!reply) {
        // A refused target is reported before this call returns, when it is made on the object's
        // own thread.
        if (onFinished) onFinished();
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Sending fire-and-forget request to {}", text(reply->url().toString()));
    // The abort leads to the finished handler below, so onFinished runs after success, failure and
    // timeout alike, without being told which. The reply is the timer's context, so a deleted
    // reply is not aborted.
    QTimer::singleShot(m_limits.response, reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::finished, this, [reply, onFinished] {
        reply->deleteLater();
        if (onFinished) onFinished();
    });
}

void TcpRestHandler::sendRequestWithResponse(const QString& host, quint16 port, const QJsonObject& body,
                                             ResponseCallback callback) {
    // The table of pending responses has no lock, so it is changed only on the object's thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, host, port, body, callback] { sendRequestWithResponse(host, port, body, callback); },
            Qt::QueuedConnection);
        return;
    }
    // A body may bring its own request id (signed with it); else a fresh one.
    QString requestId = body.value("request_id").toString();
    // An id of the caller's own is kept only if it is a valid UUID that no open request uses;
    // otherwise two requests would share one table entry.
    if (!isRequestId(requestId) || m_pendingResponses.contains(requestId))
        requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject request = body;
    request.insert("request_id", requestId);
    // Overwrites the caller's value, because without true the other node would not hold the
    // connection for its answer.
    request.insert("expects_response", true);
    QNetworkReply* reply = post(host, port, request);
    if (!reply) {
        // Answered later, like every other outcome, so no caller is called
        // back from inside its own call.
        QMetaObject::invokeMethod(
            this, [callback] { callback(QJsonObject{{"error", "Invalid REST target"}}, false); },
            Qt::QueuedConnection);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Sending request with response to {} request_id: {}",
                text(reply->url().toString()), text(requestId));

    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(m_limits.response);
    connect(timer, &QTimer::timeout, this, [this, requestId] {
        const auto it = m_pendingResponses.constFind(requestId);
        if (it == m_pendingResponses.cend()) return;
        // A copy, since the cleanup erases the entry and the callback is still needed.
        const PendingResponse pending = *it;
        LOG_MESSAGE(LogLevel::Warning, "Request timeout for request_id: {}", text(requestId));
        // The entry goes before the abort: abort() emits finished at once, and handleReply must
        // find nothing, or the callback would run twice.
        cleanupPendingResponse(requestId);
        // The request ends here; its reply, if any comes, finds no entry.
        if (QNetworkReply* pendingReply = pending.reply.data()) pendingReply->abort();
        pending.callback(QJsonObject{{"error", "Request timeout"}, {"request_id", requestId}}, false);
    });
    // Stored before finished is connected, so handleReply can find it.
    m_pendingResponses.insert(requestId, PendingResponse{std::move(callback), timer, reply});
    timer->start();
    connect(reply, &QNetworkReply::finished, this, [this, requestId, reply] { handleReply(requestId, reply); });
}

void TcpRestHandler::handleReply(const QString& requestId, QNetworkReply* reply) {
    // Stands before the early return, so the reply is also freed when the timeout has already
    // ended the request.
    reply->deleteLater();
    const auto it = m_pendingResponses.constFind(requestId);
    if (it == m_pendingResponses.cend()) return;
    // Copied because the cleanup below erases the entry it is in.
    const ResponseCallback callback = it->callback;

    QJsonObject response;
    bool ok = false;
    // Without an HTTP status, as after a failed connection, this is 0 and falls outside 2xx.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested first, because the abort has also set a network error that would hide the real
    // reason.
    if (reply->property(kTooLargeProperty).toBool()) {
        LOG_MESSAGE(LogLevel::Warning, "Response too large for request_id: {}", text(requestId));
        response = QJsonObject{{"error", "Response too large"}};
    } else if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        // A redirect is not followed and counts as an error like any status
        // outside 2xx.
        const QString error =
            reply->error() != QNetworkReply::NoError ? reply->errorString() : QStringLiteral("HTTP status %1").arg(status);
        LOG_MESSAGE(LogLevel::Warning, "Network error for request_id: {} - {}", text(requestId), text(error));
        response = QJsonObject{{"error", error}};
    } else {
        // One byte over the limit is asked for, to tell a body that just fits from a longer one:
        // with a limit of 1000, a read of 1001 bytes is refused.
        const QByteArray body = reply->read(m_limits.maxAnswerBytes + 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (body.size() <= m_limits.maxAnswerBytes && error.error == QJsonParseError::NoError &&
            document.isObject()) {
            LOG_MESSAGE(LogLevel::None, "Received response for request_id: {}", text(requestId));
            response = document.object();
            ok = true;
        } else {
            LOG_MESSAGE(LogLevel::Warning, "Invalid JSON response for request_id: {}", text(requestId));
            response = QJsonObject{{"error", "Invalid JSON response"}};
        }
    }
    // Stops the timer and frees the id before the callback, which may itself send a new request
    // with that id.
    cleanupPendingResponse(requestId);
    callback(response, ok);
}

// Does nothing for an id already removed. The reply is left alone; handleReply or the timeout
// takes care of it.
void TcpRestHandler::cleanupPendingResponse(const QString& requestId) {
    const auto it = m_pendingResponses.find(requestId);
    if (it == m_pendingResponses.end()) return;
    it->timer->stop();
    // The timeout handler calls this from the timer's own signal, so the deletion has to wait for
    // the event loop.
    it->timer->deleteLater();
    m_pendingResponses.erase(it);
    LOG_MESSAGE(LogLevel::None, "Cleaned up pending response for request_id: {}", text(requestId));
}
