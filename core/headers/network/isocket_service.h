#pragma once

// One connection between this node and one peer node, whatever carries it.
// The socket keeps the connection's state and counters, the three outgoing
// queues, a fresh key pair of its own and the peer's public key from the key
// frame, seals and opens every frame, and builds and checks the handshake.
//
// Connection protocol, the same at both ends: key frame (own public key,
// base64url text), then the handshake sealed for the peer, then sealed
// message frames; a raised code goes to the peer as the sealed text
// "Error N" when the peer key is known, and the connection closes.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <boost/json/fwd.hpp>

#include "chain/key_private.h"
#include "encryption/box_key.h"
#include "network/socket_types.h"

class SocketHost;

class SocketService : public QObject {
    Q_OBJECT

public:
    // The version this node speaks; a peer must speak the same.
    static constexpr const char* core_version = "0.25.0";
    // Active connections a node keeps at most.
    static constexpr int max_constant_connections = 5;

    struct SocketPair {
        std::string ip;
        std::string identifier;

        friend bool operator<(const SocketPair& a, const SocketPair& b) {
            if (a.ip != b.ip) return a.ip < b.ip;
            return a.identifier < b.identifier;
        }
        friend bool operator==(const SocketPair&, const SocketPair&) = default;
    };

    struct HandshakeMessage {
        std::string network_id;
        std::string version;
        std::string identifier;
        int socket_type = 0;
        std::string your_ip;
        std::set<SocketPair> connections;
        bool is_available = false;
        SocketMode socket_mode = SocketMode::Regular;
    };

    SocketService(SocketHost* host, QObject* parent);
    ~SocketService() override;

    virtual QString protocolName() const = 0;
    virtual Network::Protocol protocol() const = 0;
    // Activated, and the transport usable. Safe from any thread.
    virtual bool isActive() const = 0;
    virtual quint16 port() const = 0;
    virtual quint16 serverPort() const = 0;
    virtual void flush() = 0;
    // Queues one wire message; priority 2 leaves before 1 before 0. Safe from
    // any thread.
    virtual void sendMessage(const QByteArray& wire, int priority) = 0;
    virtual qint64 bytesToWrite() const { return 0; }

    // The socket writes these two under the host's connection lock, so
    // readers on other threads hold that lock.
    QString identifier() const { return m_identifier; }
    // Bytes waiting in the send queues.
    std::size_t queued_bytes() {
        const std::lock_guard lock(m_queue_mutex);
        return m_queued_bytes;
    }
    QString ip() const { return m_ip; }
    bool isClosed() const { return m_closed; }
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    // Bytes moved over the connection's life; read from other threads.
    std::uint64_t incomingCount() const { return m_incoming_bytes.load(std::memory_order_relaxed); }
    std::uint64_t outgoingCount() const { return m_outgoing_bytes.load(std::memory_order_relaxed); }
    std::uint64_t compressedCount() const { return m_compressed_bytes.load(std::memory_order_relaxed); }
    std::int64_t openedAt() const { return m_opened_at; }
    // When the peer's handshake was accepted (ms since the Unix epoch); 0 before.
    std::int64_t activatedAt() const { return m_activated_at.load(std::memory_order_relaxed); }
    // When the peer last delivered a verified transaction or sections that
    // this node did not have yet; 0 never. Set by the network manager.
    std::int64_t deliveredAt() const { return m_delivered_at.load(std::memory_order_relaxed); }
    void setDeliveredAt(std::int64_t ms) { m_delivered_at.store(ms, std::memory_order_relaxed); }
    SocketMode mode() const { return m_mode; }
    SocketDirection direction() const { return m_direction; }
    void setDirection(SocketDirection direction) { m_direction = direction; }

    // This node's handshake for this peer, as compact JSON.
    QByteArray makeHandshakeMessage();
    // True when the peer's handshake is accepted and the socket activated; a
    // refusal has raised its code (or, for the silent cases, nothing).
    bool checkHandshakeMessage(const HandshakeMessage& handshake);
    // The sealed frame body, or empty without a usable peer key.
    QByteArray prepareSendMessage(const QByteArray& plain);
    // The opened plaintext, or empty when the frame does not open.
    QByteArray prepareReceiveMessage(const QByteArray& frame);
    // prepareReceiveMessage into a string, as the dispatcher takes it.
    std::string prepareReceiveText(const QByteArray& frame);
    // prepareSendMessage of each message of a run, in order; a run of many
    // bytes is sealed on idle pool threads beside this one.
    std::vector<QByteArray> prepareSendMessages(const std::vector<QByteArray>& plains);
    // The frame opened as by prepareReceiveText, not yet counted as received.
    std::string openFrameText(const QByteArray& frame) const;

public slots:
    virtual void closeSocket();

signals:
    void error(Network::SocketServiceError code, QString errorData, std::string ip, std::string identifier,
               SocketDirection direction);
    // Asks the socket to report the code to its peer and close.
    void close(Network::SocketServiceError code = Network::SocketServiceError::PhysicalKill);
    void activated();
    // Emitted once, when the socket closes.
    void disconnected();
    void shareConnections(std::set<SocketService::SocketPair> connections);

protected:
    // Emits error with this socket's ip, identifier and direction.
    void raise(Network::SocketServiceError code, const QString& error_data = QString());
    // Takes the peer key from the first 32 decoded bytes of its key frame.
    void set_peer_key(const std::string& key_bytes);
    void set_ip(const QString& ip);
    void set_identifier(const QString& identifier);

    SocketHost* const m_host;
    QString m_identifier;
    QString m_ip;
    quint16 m_port = 0;
    std::atomic<bool> m_activated{false};
    bool m_disconnect_signalled = false;
    std::atomic<std::uint64_t> m_incoming_bytes{0};
    std::atomic<std::uint64_t> m_outgoing_bytes{0};
    std::atomic<std::uint64_t> m_compressed_bytes{0};
    std::atomic<bool> m_available{false};
    std::int64_t m_opened_at = 0;
    std::atomic<std::int64_t> m_activated_at{0};
    std::atomic<std::int64_t> m_delivered_at{0};
    std::atomic<SocketMode> m_mode{SocketMode::Regular};
    SocketDirection m_direction = SocketDirection::Outgoing;

    // Guards the three queues, their byte count and a transport's early-frame cache.
    std::mutex m_queue_mutex;
    std::deque<QByteArray> m_high_queue;
    std::deque<QByteArray> m_normal_queue;
    std::deque<QByteArray> m_low_queue;
    std::size_t m_queued_bytes = 0;
    // The transport had no room for a frame; its next write resumes the queues.
    std::atomic<bool> m_waiting_for_transport{false};

    KeyPrivate m_socket_keys;
    Cryptography::PublicKey m_peer_key{};
    bool m_peer_key_received = false;
    // The box key of this socket's secret key and the peer key, agreed once
    // when the peer key arrives; every frame of the connection uses it.
    Cryptography::BoxKey m_box_key;
    std::atomic<bool> m_closed{false};
};

Q_DECLARE_METATYPE(SocketService::SocketPair)

// JSON forms of the handshake (json_convert pattern; bodies in isocket_service.cpp).
namespace json_convert::detail {
template <typename T>
T from_json_impl(const boost::json::value& value);
template <typename T>
boost::json::value to_json_impl(const T& value);

template <>
SocketService::HandshakeMessage from_json_impl<SocketService::HandshakeMessage>(const boost::json::value& value);
template <>
std::set<SocketService::SocketPair> from_json_impl<std::set<SocketService::SocketPair>>(
    const boost::json::value& value);
template <>
SocketService::SocketPair from_json_impl<SocketService::SocketPair>(const boost::json::value& value);
template <>
SocketMode from_json_impl<SocketMode>(const boost::json::value& value);
template <>
boost::json::value to_json_impl<SocketService::HandshakeMessage>(const SocketService::HandshakeMessage& value);
template <>
boost::json::value to_json_impl<std::set<SocketService::SocketPair>>(const std::set<SocketService::SocketPair>& value);
template <>
boost::json::value to_json_impl<SocketService::SocketPair>(const SocketService::SocketPair& value);
} // namespace json_convert::detail
