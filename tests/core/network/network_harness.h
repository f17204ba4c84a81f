#pragma once

// Test doubles for the peer socket layer: a host standing in for the network
// manager, a socket without transport for the handshake logic, a raw
// WebSocket peer that speaks the connection protocol by hand, and an event
// loop that runs until a condition holds.

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "chain/actor_id.h"
#include "chain/key_private.h"
#include "network/isocket_service.h"
#include "network/socket_host.h"
#include "network/websocket_service.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"

namespace net_test {

// Runs the event loop (deferred deletes included) until `done` holds or the
// time is up; returns whether it holds.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = 15000) {
    // A condition that already holds returns here, before any event is processed.
    if (done()) return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // The condition is polled about once a millisecond instead of being tied to a signal, so any
    // state can be waited for. It runs many times, so it has to be cheap and free of side effects.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.hasExpired(timeout_ms)) loop.quit();
    });
    tick.start(1);
    loop.exec();
    // Evaluated once more because the loop also quits when the time is up; a condition that became
    // true on the last tick still counts as success.
    return done();
}

// Lets every event that is already due run, deferred deletes included.
inline void settle() {
    // Handling one event may post another, so the queues are worked through several times. A chain
    // of follow-up events longer than the five rounds may not be finished on return.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        // Qt leaves deferred deletes out of the plain sendPostedEvents call, so they are asked for
        // by type; without this line, objects released with deleteLater could outlive the call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

inline std::string actor_text(char digit) { return std::string(40, digit); }

// Filled by position in message_received. All three fields are strings, so a changed order here
// would still compile and silently swap the values.
struct Received {
    std::string message;
    std::string ip;
    std::string identifier;
};

// Holds the arguments of a socket's error signal except the direction, which is dropped. It is
// also filled by position, in TestHost::add.
struct RaisedError {
    Network::SocketServiceError code;
    QString data;
    std::string ip;
    std::string identifier;
};

// Stands in for the network manager: keeps the connection set, records what
// sockets hand it and counts `extra_active` more active connections.
class TestHost : public SocketHost {
public:
    explicit TestHost(std::string identifier) : m_identifier(std::move(identifier)) {}

    Connections::View connections() override { return m_connections.lock(); }
    int active_connections_count() override {
        const auto view = m_connections.lock();
        // Starting from extra_active lets a test bring the host to a limit without opening
        // sockets: extra_active = 4 and one active socket give 5.
        int count = extra_active;
        for (SocketService* socket : *view) count += socket->isActive() ? 1 : 0;
        return count;
    }
    void set_reported_ip(const std::string& address) override {
        const std::lock_guard lock(m_mutex);
        m_reported_ips.push_back(address);
    }
    void message_received(const std::string& message, const std::string& ip, const std::string& identifier) override {
        const std::lock_guard lock(m_mutex);
        m_received.push_back({message, ip, identifier});
    }
    void messages_arriving(const std::vector<std::string>& messages) override {
        const std::lock_guard lock(m_mutex);
        // Batches are joined into one flat list: calls with two and three messages leave five
        // entries, and where one batch ended is not kept.
        m_announced.insert(m_announced.end(), messages.begin(), messages.end());
    }
    // The messages announced ahead of their message_received calls.
    std::vector<std::string> announced() const {
        const std::lock_guard lock(m_mutex);
        return m_announced;
    }
    quint16 listening_port() const override { return port; }
    std::string node_identifier() override { return m_identifier; }
    ActorId network_id() override {
        const std::lock_guard lock(m_mutex);
        return m_network_id;
    }
    void set_network_id(const ActorId& network_id) override {
        const std::lock_guard lock(m_mutex);
        m_network_id = network_id;
    }
    void send_profile_actors(const std::string& identifier) override {
        const std::lock_guard lock(m_mutex);
        m_profile_sends.push_back(identifier);
    }

    // Keeps the socket in the set until it disconnects, as the manager does.
    void add(SocketService* socket) {
        // The socket is the context object of these four connections, so they end with it. The
        // lambdas hold a pointer to this host, which therefore has to outlive the sockets added to
        // it.
        QObject::connect(socket, &SocketService::error, socket,
                         [this](Network::SocketServiceError code, const QString& data, const std::string& ip,
                                const std::string& identifier, SocketDirection) {
                             const std::lock_guard lock(m_mutex);
                             m_errors.push_back({code, data, ip, identifier});
                         });
        QObject::connect(socket, &SocketService::disconnected, socket, [this, socket] {
            // The temporary view ends with this statement, before m_mutex is taken, so this
            // handler does not hold both locks at once.
            m_connections.lock()->erase(socket);
            const std::lock_guard lock(m_mutex);
            ++m_disconnects;
        });
        QObject::connect(socket, &SocketService::activated, socket, [this] {
            const std::lock_guard lock(m_mutex);
            ++m_activations;
        });
        QObject::connect(socket, &SocketService::shareConnections, socket,
                         [this](const std::set<SocketService::SocketPair>& pairs) {
                             const std::lock_guard lock(m_mutex);
                             m_shared.push_back(pairs);
                         });
        // Inserted last, when the disconnected handler is already in place: a socket in the set
        // can then be removed from it by its own signal.
        m_connections.lock()->insert(socket);
    }

    std::vector<Received> received() const {
        const std::lock_guard lock(m_mutex);
        return m_received;
    }
    std::vector<RaisedError> errors() const {
        const std::lock_guard lock(m_mutex);
        return m_errors;
    }
    std::vector<std::string> reported_ips() const {
        const std::lock_guard lock(m_mutex);
        return m_reported_ips;
    }
    std::vector<std::string> profile_sends() const {
        const std::lock_guard lock(m_mutex);
        return m_profile_sends;
    }
    std::vector<std::set<SocketService::SocketPair>> shared() const {
        const std::lock_guard lock(m_mutex);
        return m_shared;
    }
    int disconnects() const {
        const std::lock_guard lock(m_mutex);
        return m_disconnects;
    }
    int activations() const {
        const std::lock_guard lock(m_mutex);
        return m_activations;
    }

    // NodeServer overwrites this with the port it really listens on; a NodeClient's host keeps the
    // default.
    quint16 port = 17593;
    int extra_active = 0;

private:
    // Guards the record lists, the counters and the network id. It is mutable so that the const
    // getters can lock it while they copy. The public fields port and extra_active are outside it,
    // so set them before traffic starts.
    mutable std::mutex m_mutex;
    std::string m_identifier;
    ActorId m_network_id;
    Connections m_connections;
    std::vector<Received> m_received;
    std::vector<std::string> m_announced;
    std::vector<RaisedError> m_errors;
    std::vector<std::string> m_reported_ips;
    std::vector<std::string> m_profile_sends;
    std::vector<std::set<SocketService::SocketPair>> m_shared;
    int m_disconnects = 0;
    int m_activations = 0;
};

// A socket without transport: the handshake rules and the frame seal alone.
class BareSocket : public SocketService {
public:
    explicit BareSocket(SocketHost* host) : SocketService(host, nullptr) {}

    QString protocolName() const override { return QStringLiteral("Bare"); }
    Network::Protocol protocol() const override { return Network::Protocol::Undefined; }
    // Activation is switched by hand through set_active, but closing wins: after closeSocket this
    // stays false, whatever set_active is told.
    bool isActive() const override { return m_activated && !m_closed; }
    quint16 port() const override { return m_port; }
    quint16 serverPort() const override { return 0; }
    void flush() override {}
    void sendMessage(const QByteArray&, int) override {}
    void closeSocket() override {
        // The base class closes first and m_closed is set before the signal goes out, so a handler
        // of disconnected already sees an inactive socket. A second call repeats the base step but
        // does not emit again.
        SocketService::closeSocket();
        m_closed = true;
        if (!m_disconnect_signalled) {
            m_disconnect_signalled = true;
            emit disconnected();
        }
    }

    using SocketService::set_identifier;
    using SocketService::set_ip;
    void set_active(bool active) { m_activated = active; }
    void take_peer_key(const Cryptography::PublicKey& key) {
        set_peer_key(std::string(reinterpret_cast<const char*>(key.data()), key.size()));
    }
    // Takes the bytes as they are, so a test can hand over a key of the wrong length, which the
    // typed variant above cannot express.
    void take_peer_key_bytes(const std::string& bytes) { set_peer_key(bytes); }
    const Cryptography::PublicKey& own_public_key() const { return m_socket_keys.public_key(); }
    const KeyPrivate& own_keys() const { return m_socket_keys; }
};

// The length is passed explicitly, because sealed frames and keys may contain zero bytes that
// would cut a C string short. to_bytes does the same in the other direction.
inline std::string to_std(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
inline QByteArray to_bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string key_bytes(const Cryptography::PublicKey& key) {
    return std::string(reinterpret_cast<const char*>(key.data()), key.size());
}

// Returns a filled-in message by value; a test that wants a deviating handshake changes a field of
// its copy before it is sealed.
inline SocketService::HandshakeMessage handshake_for(const std::string& identifier) {
    SocketService::HandshakeMessage handshake;
    handshake.network_id = std::string(40, '0');
    handshake.version = SocketService::core_version;
    handshake.identifier = identifier;
    handshake.your_ip = "127.0.0.1";
    handshake.is_available = true;
    return handshake;
}

inline std::string handshake_json(const SocketService::HandshakeMessage& handshake) {
    return json_convert::to_json_string(handshake);
}

// A WebSocket client that speaks the connection protocol by hand.
class RawPeer {
public:
    RawPeer() {
        // A key pair exists from the start, so a plain peer can join at once. A test that wants
        // another pair has to replace it before send_key.
        m_keys.generate();
        QObject::connect(&m_ws, &QWebSocket::textMessageReceived, &m_ws, [this](const QString& text) {
            m_texts.push_back(text);
        });
        QObject::connect(&m_ws, &QWebSocket::binaryMessageReceived, &m_ws, [this](const QByteArray& frame) {
            m_binaries.push_back(frame);
        });
        QObject::connect(&m_ws, &QWebSocket::disconnected, &m_ws, [this] {
            m_disconnected = true;
            // Copied when the connection ends. Until then close_code() returns the default
            // CloseCodeNormal, so check disconnected() before relying on it.
            m_close_code = m_ws.closeCode();
        });
    }

    // A key pair whose public key ends in a zero byte.
    void use_key_ending_in_zero() {
        // Draws new pairs until byte 31, the last of the 32, is zero; the number of tries has no
        // bound. Call it before join, otherwise the node has already been given the earlier key.
        do m_keys.generate();
        while (m_keys.public_key()[31] != 0);
    }

    bool connect_to(quint16 port) {
        m_ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        // False when the connection is not up within wait_until's default time, which is also how
        // a refused connection shows.
        return wait_until([this] { return m_ws.state() == QAbstractSocket::ConnectedState; });
    }

    // The node's key frame is its first text frame.
    bool take_node_key() {
        // The frame is read but left in m_texts, which is why opened_texts starts at index 1. The
        // length check has to come before memcpy, which copies 32 bytes whatever it is given.
        if (!wait_until([this] { return !m_texts.empty(); })) return false;
        const auto decoded = Utils::from_base64url(m_texts.front().toStdString());
        if (!decoded || decoded->size() != 32) return false;
        std::memcpy(m_node_key.data(), decoded->data(), 32);
        return true;
    }

    void send_text(const QString& text) { m_ws.sendTextMessage(text); }
    void send_key() { send_key_bytes(key_bytes(m_keys.public_key())); }
    void send_key_bytes(const std::string& bytes) { send_text(QString::fromStdString(Utils::to_base64url(bytes))); }
    // Seals with this peer's private key for the node's public key, so take_node_key must have
    // succeeded first. A failed encryption gives an empty array, which the sending methods pass on
    // as it is.
    QByteArray seal(const QByteArray& plain) const {
        const auto sealed = m_keys.encrypt_to(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(plain.constData()),
                                   static_cast<std::size_t>(plain.size())),
            m_node_key);
        if (!sealed) return {};
        return QByteArray(reinterpret_cast<const char*>(sealed->data()), static_cast<qsizetype>(sealed->size()));
    }
    void send_sealed_text(const QByteArray& plain) {
        // A text frame has to be valid text, so the sealed bytes travel as base64url; binary
        // frames carry them unencoded.
        send_text(QString::fromStdString(Utils::to_base64url(to_std(seal(plain)))));
    }
    void send_handshake(const SocketService::HandshakeMessage& handshake) {
        send_sealed_text(to_bytes(handshake_json(handshake)));
    }
    void send_sealed_binary(const QByteArray& plain) { m_ws.sendBinaryMessage(seal(plain)); }
    void send_binary(const QByteArray& frame) { m_ws.sendBinaryMessage(frame); }

    // Connect, exchange key frames and send the handshake.
    bool join(quint16 port, const SocketService::HandshakeMessage& handshake) {
        // The order matters: the node's key is needed to seal the handshake, and this peer's key
        // has to reach the node before the handshake it opens. True means the frames were sent,
        // not that the node accepted them, so callers still wait for the outcome.
        if (!connect_to(port) || !take_node_key()) return false;
        send_key();
        send_handshake(handshake);
        return true;
    }

    // Text frames after the key frame, opened with the node's key; an empty
    // entry for a frame that does not open.
    std::vector<QByteArray> opened_texts() const {
        std::vector<QByteArray> opened;
        for (std::size_t i = 1; i < m_texts.size(); ++i) {
            const auto body = Utils::from_base64url(m_texts[i].toStdString());
            // A frame that fails to decode still takes a place, so entry i of the result belongs
            // to m_texts[i + 1].
            opened.push_back(body ? open(to_bytes(*body)) : QByteArray());
        }
        return opened;
    }
    std::vector<QByteArray> opened_binaries() const {
        std::vector<QByteArray> opened;
        for (const QByteArray& frame : m_binaries) opened.push_back(open(frame));
        return opened;
    }
    QByteArray open(const QByteArray& body) const {
        const auto plain = m_keys.decrypt_from(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(body.constData()),
                                   static_cast<std::size_t>(body.size())),
            m_node_key);
        // A frame that does not open and one sealed around nothing both come back empty; a test
        // that needs to tell them apart must check the input.
        if (!plain) return {};
        return QByteArray(reinterpret_cast<const char*>(plain->data()), static_cast<qsizetype>(plain->size()));
    }

    // Generous: a peer may first have to take in a message of tens of megabytes.
    bool wait_closed() { return wait_until([this] { return m_disconnected; }, 60000); }

    // A reference to the live list, which grows while the event loop runs. Do not keep references
    // to its elements across a wait, since growth may move them.
    const std::vector<QString>& texts() const { return m_texts; }
    const std::vector<QByteArray>& binaries() const { return m_binaries; }
    bool disconnected() const { return m_disconnected; }
    QWebSocketProtocol::CloseCode close_code() const { return m_close_code; }
    QWebSocket& ws() { return m_ws; }
    const KeyPrivate& keys() const { return m_keys; }

private:
    QWebSocket m_ws;
    KeyPrivate m_keys;
    Cryptography::PublicKey m_node_key{};
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_binaries;
    bool m_disconnected = false;
    QWebSocketProtocol::CloseCode m_close_code = QWebSocketProtocol::CloseCodeNormal;
};

// A node that accepts connections on a random loopback port.
class NodeServer {
public:
    explicit NodeServer(const std::string& identifier, const QHostAddress& address = QHostAddress::LocalHost)
        : host(identifier), m_server(QStringLiteral("Ostrel"), QWebSocketServer::NonSecureMode) {
        QObject::connect(&m_server, &QWebSocketServer::newConnection, &m_server, [this] {
            // Takes all pending connections, as several may be waiting by the time the handler
            // runs.
            while (QWebSocket* ws = m_server.nextPendingConnection()) {
                auto socket = std::make_unique<WebSocketService>(ws, &host, nullptr, false, false);
                socket->setDirection(SocketDirection::Incoming);
                host.add(socket.get());
                // Moving the unique_ptr leaves the socket at its address, so the pointer the host
                // was just given stays valid.
                m_sockets.push_back(std::move(socket));
            }
        });
        // Port 0 lets the system choose a free port, so the real number is known only after this
        // call and is copied to the host then.
        m_listening = m_server.listen(address, 0);
        host.port = m_server.serverPort();
    }
    ~NodeServer() {
        // The sockets go while the host they point to still exists, and settle then runs the
        // deletes they leave behind. The server and the host are destroyed after this body.
        m_sockets.clear();
        settle();
    }

    bool listening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    bool wait_accepted(std::size_t count = 1) {
        return wait_until([this, count] { return m_sockets.size() >= count; });
    }
    // Entries are not removed when a connection ends, so an index keeps naming the same socket,
    // and accepted() counts closed ones too.
    WebSocketService* socket(std::size_t i = 0) { return i < m_sockets.size() ? m_sockets[i].get() : nullptr; }
    // The accepted socket, which the caller knows is there.
    WebSocketService& sock(std::size_t i = 0) {
        if (i >= m_sockets.size() || m_sockets[i] == nullptr) throw std::logic_error("no such socket");
        return *m_sockets[i];
    }
    std::size_t accepted() const { return m_sockets.size(); }

    TestHost host;

private:
    QWebSocketServer m_server;
    std::vector<std::unique_ptr<WebSocketService>> m_sockets;
    bool m_listening = false;
};

// A node that opens one outgoing connection.
class NodeClient {
public:
    explicit NodeClient(const std::string& identifier) : host(identifier) {}
    ~NodeClient() {
        m_socket.reset();
        settle();
    }

    WebSocketService* open(const QString& ip, quint16 port, bool available = true, bool light = false) {
        // A second call replaces the socket and destroys the earlier one, so a pointer returned
        // before must not be used again.
        m_socket = std::make_unique<WebSocketService>(nullptr, &host, nullptr, available, light);
        m_socket->setDirection(SocketDirection::Outgoing);
        // Registered before the connection attempt, so an error raised while opening is recorded
        // too.
        host.add(m_socket.get());
        m_socket->open(ip, port);
        return m_socket.get();
    }
    WebSocketService* socket() { return m_socket.get(); }
    WebSocketService& sock() {
        // Throws where socket() would return null, so a test that forgot open fails with a message
        // and not with a crash.
        if (m_socket == nullptr) throw std::logic_error("no socket opened");
        return *m_socket;
    }

    TestHost host;

private:
    std::unique_ptr<WebSocketService> m_socket;
};

} // namespace net_test
