#pragma once

// Both ends of the node REST channel: a small HTTP/1.1 server with JSON
// bodies (one request per connection, answered at once or kept open for a
// delayed answer) and a client that POSTs JSON objects to other nodes, with
// or without waiting for the answer.
//
// Construct on the thread that will own the handler, then start and
// setRequestHandler there; the two send operations may be called from any
// thread (they are posted to the handler's thread). Sending goes only to an
// IPv4 literal, never to a name.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include <QAbstractSocket>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class AddressRateLimit;
class QNetworkAccessManager;
class QNetworkReply;
class QTcpServer;
class QTcpSocket;
class QTimer;

class TcpRestHandler : public QObject {
    Q_OBJECT

public:
    // The bool asks to keep the connection open for a delayed answer; the
    // function, when set, makes the body of the immediate answer.
    using HandlerResult = std::pair<bool, std::function<QJsonObject()>>;
    // Takes the request, its request id and the address it came from.
    using RequestHandler =
        std::function<HandlerResult(const QJsonObject& request, const QString& requestId, const QHostAddress& peer)>;
    using ResponseCallback = std::function<void(const QJsonObject& response, bool ok)>;

    struct PendingConnection {
        QTcpSocket* socket = nullptr;
        QTimer* timer = nullptr;
        QDateTime keptOpenSince;
    };
    struct PendingResponse {
        ResponseCallback callback;
        QTimer* timer = nullptr;
        QPointer<QNetworkReply> reply;
    };

    // The channel's time limits and sizes, one table; tests may scale it.
    struct Limits {
        std::chrono::milliseconds keptOpen{10000};    // a kept-open connection waits for its answer
        std::chrono::milliseconds requestRead{10000}; // a request must arrive whole
        std::chrono::milliseconds response{30000};    // an outgoing request waits for its answer
        int maxConnections = 64;                      // open server connections; more wait to be accepted
        // Kept for the addresses of the node's connected peers: strangers
        // together hold at most the rest, and their connections beyond it
        // are closed at once rather than left waiting in front of a peer's.
        int reservedForPeers = 16;
        // What one address may take of them, and how many connections it may
        // open in a window; beyond either its new connections are closed at
        // once, so one address cannot keep the others waiting.
        int maxConnectionsPerAddress = 8;
        int connectionsPerAddressWindow = 60;
        // The same for a stranger's network (IPv4 /24, IPv6 /64), so many
        // addresses of one network count as one holder.
        int maxConnectionsPerNetwork = 16;
        int connectionsPerNetworkWindow = 120;
        std::chrono::milliseconds addressWindow{10000};
        qint64 maxRequestBytes = 1048576;             // bytes buffered for one request
        qint64 maxAnswerBytes = 1048576;              // bytes of an answer read by the client
    };

    explicit TcpRestHandler(QObject* parent = nullptr);
    TcpRestHandler(const Limits& limits, QObject* parent);
    ~TcpRestHandler() override;

    // Listens on every IPv4 address at the port (0: any free port), or on
    // the one address given.
    bool start(quint16 port, const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    quint16 port() const { return m_port; }
    void setRequestHandler(RequestHandler handler);
    // Whether an address is one of the node's connected peers; without it
    // every address is a stranger.
    void setPeerCheck(std::function<bool(const QHostAddress& address)> isPeer);
    // The network an address counts in: "a.b.c.0/24", or the first 64 bits
    // of an IPv6 address and "/64".
    static QString networkKey(const QHostAddress& address);

    // POSTs the body unchanged; onFinished, when set, runs once the request
    // has ended, whatever its outcome.
    void sendFireAndForget(const QString& host, quint16 port, const QJsonObject& body,
                           std::function<void()> onFinished = {});
    // POSTs a copy of the body with "expects_response": true and its own
    // "request_id" when that is a request id not in use, else a fresh one; the callback (not empty) runs exactly once,
    // on the handler's thread, with the answer or an error object.
    void sendRequestWithResponse(const QString& host, quint16 port, const QJsonObject& body,
                                 ResponseCallback callback);
    // Answers a kept-open connection; true when the answer was written.
    bool sendDelayedResponse(const QString& requestId, const QJsonObject& body);

    // The HTTP bytes of an answer: status line, JSON content type, length,
    // "Connection: close", the compact JSON body.
    static QByteArray httpResponse(int statusCode, const QJsonObject& body);
    // A request id is UUID text without braces.
    static bool isRequestId(const QString& text);

signals:
    void serverStarted(ushort port);
    void serverStopped();
    void serverError(QString error);
    void requestReceived(QJsonObject request);
    void connectionTimedOut(QString requestId);

private slots:
    void onNewConnection();
    void onClientReadyRead();
    void onClientDisconnected();
    void onClientError(QAbstractSocket::SocketError error);
    void onPendingConnectionTimeout();

private:
    void acceptPending();
    // Accepted connections over their address's, network's or the
    // strangers' share are closed at once.
    bool admit(const QString& address, const QString& network, bool peer);
    void handleRequest(QTcpSocket* socket, const QByteArray& body);
    void keepOpen(QTcpSocket* socket, const QString& requestId);
    void stopReading(QTcpSocket* socket);
    void closeSocket(QTcpSocket* socket);
    void writeHttpResponse(QTcpSocket* socket, int statusCode, const QJsonObject& body);
    void sendErrorResponse(QTcpSocket* socket, int statusCode, const QString& message);
    void cleanupPendingConnection(const QString& requestId);
    void cleanupPendingResponse(const QString& requestId);
    void handleReply(const QString& requestId, QNetworkReply* reply);
    QNetworkReply* post(const QString& host, quint16 port, const QJsonObject& body);

    Limits m_limits;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    QNetworkAccessManager* m_network;
    RequestHandler m_requestHandler;
    QMap<QString, PendingConnection> m_pendingConnections;
    QMap<QTcpSocket*, QByteArray> m_receiveBuffers;
    QMap<QString, PendingResponse> m_pendingResponses;
    QSet<QTcpSocket*> m_openSockets; // every server connection not yet destroyed
    QMap<QString, int> m_openPerAddress;
    QMap<QString, int> m_openPerNetwork; // strangers' connections only
    int m_strangersOpen = 0;
    std::function<bool(const QHostAddress&)> m_isPeer;
    std::unique_ptr<AddressRateLimit> m_connectionRate;
    std::unique_ptr<AddressRateLimit> m_networkRate;
    // Refused connections are logged in one line a second at most.
    int m_refusedSinceLog = 0;
    std::int64_t m_lastRefusalLogMs = 0;
};
