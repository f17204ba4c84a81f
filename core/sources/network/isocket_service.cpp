/*
 * Handles the handshake and the frame encryption of one peer connection. set_peer_key agrees a
 * shared key from this socket's own key pair and the peer's key, and until that succeeds
 * prepareSendMessage returns nothing. makeHandshakeMessage describes this node, and
 * checkHandshakeMessage judges the peer's description and either activates the socket or reports
 * why not. The host supplies the shared state: network id, set of connections and active count.
 * The JSON converters at the end define the handshake's wire form for both directions.
 */
#include "network/isocket_service.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <QDateTime>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "chain/actor_id.h"
#include "network/log_throttle.h"
#include "network/socket_host.h"
#include "network/split_work.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

using Network::SocketServiceError;

namespace {

std::string to_std(const QString& text) { return text.toStdString(); }

// compare_versions: 0 the first is lower, 1 higher, 2 equal.
constexpr int kVersionLower = 0;
constexpr int kVersionEqual = 2;

} // namespace

// Each socket generates its own key pair, so the key agreed with one peer is not shared with
// another connection.
SocketService::SocketService(SocketHost* host, QObject* parent) : QObject(parent), m_host(host) {
    m_socket_keys.generate();
}

SocketService::~SocketService() = default;

// Only lowers the active flag; the keys and the recorded peer data stay as they are.
void SocketService::closeSocket() { m_activated = false; }

void SocketService::raise(SocketServiceError code, const QString& error_data) {
    emit error(code, error_data, to_std(m_ip), to_std(m_identifier), m_direction);
}

// Takes raw key bytes: longer input is cut to the key size, and the fill beforehand keeps bytes of
// an earlier key out of a shorter one. m_peer_key_received records that a key arrived, not that a
// shared key was agreed; m_box_key.ready() is what sending checks.
void SocketService::set_peer_key(const std::string& key_bytes) {
    m_peer_key.fill(0);
    std::memcpy(m_peer_key.data(), key_bytes.data(), std::min(key_bytes.size(), m_peer_key.size()));
    m_peer_key_received = true;
    // An all-zero key seals nothing; a key that does not convert fails every frame.
    m_box_key.clear();
    if (!Utils::is_zero32(m_peer_key)) m_box_key.agree(m_socket_keys.secret_key_, m_peer_key);
}

void SocketService::set_ip(const QString& ip) {
    // Other sockets read this one's ip while they walk connections(), so the write is made while
    // holding the same handle. The variable looks unused but must live until the assignment is
    // done.
    const auto connections = m_host->connections();
    m_ip = ip;
}

void SocketService::set_identifier(const QString& identifier) {
    // Held for the same reason as in set_ip: checkHandshakeMessage of another socket compares
    // identifiers during its walk.
    const auto connections = m_host->connections();
    m_identifier = identifier;
}

// Lists the other active peers, so that the receiver can learn of them, and tells the receiver
// under which address it is seen here.
QByteArray SocketService::makeHandshakeMessage() {
    HandshakeMessage handshake;
    handshake.network_id = m_host->network_id().text();
    handshake.version = core_version;
    handshake.identifier = m_host->node_identifier();
    handshake.socket_type = 0;
    handshake.your_ip = to_std(m_ip);
    {
        const auto connections = m_host->connections();
        for (SocketService* socket : *connections) {
            const QString ip = socket->ip();
            // This socket itself always falls under the ip rule.
            if (ip.isEmpty() || ip == m_ip || ip == QStringLiteral("127.0.0.1") || !socket->isActive()) continue;
            handshake.connections.insert({to_std(ip), to_std(socket->identifier())});
        }
    }
    // False once the active connections reach max_constant_connections. The receiver then closes
    // with PeerUnavailable but still takes over the list of connections.
    handshake.is_available = m_host->active_connections_count() < max_constant_connections;
    handshake.socket_mode = m_mode;
    const std::string text = json_convert::to_json_string(handshake);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns true only after the socket has been activated. The order matters: version, network and
// identity are settled before another connection is closed in favour of this one, and the count of
// active connections is checked after that.
bool SocketService::checkHandshakeMessage(const HandshakeMessage& handshake) {
    const ActorId local_id = m_host->network_id();
    if (const auto held = m_host->log_pass("socket-first-message"))
        LOG_MESSAGE(LogLevel::None, "[Socket] First message: {} | IP: {} | network id: {}{}", m_direction,
                    to_std(m_ip), local_id, LogThrottle::note(*held));

    // Set before the checks, so an error raised below carries the peer's identifier, and the
    // search for an older connection compares against it.
    set_identifier(QString::fromStdString(handshake.identifier));
    // The mode only moves towards Light: a light peer makes this end light too, and no handshake
    // turns it back.
    if (handshake.socket_mode == SocketMode::Light) m_mode = SocketMode::Light;

    // Any difference in version closes the connection. The own version comes first, so with 1.2.0
    // here and 1.3.0 at the peer the result is "lower" and the peer is reported as too new.
    const int versions = Utils::compare_versions(core_version, handshake.version);
    if (versions != kVersionEqual) {
        LOG_MESSAGE(LogLevel::Info, "Please, update client");
        LOG_MESSAGE(LogLevel::None, "[Socket] {} Closing: version {} incompatible with {}", m_direction,
                    handshake.version, core_version);
        raise(versions == kVersionLower ? SocketServiceError::VersionTooNew : SocketServiceError::VersionTooOld,
              QString::fromStdString(handshake.version));
        return false;
    }

    const auto parsed_id = ActorId::from_string(handshake.network_id);
    if (!parsed_id) return false;
    const ActorId remote_id = *parsed_id;
    // A node without a network id takes over the peer's. local_id keeps the empty value read at
    // the top, so the comparison below is skipped in that case; it needs an id on both sides.
    if (local_id.is_empty() && !remote_id.is_empty()) m_host->set_network_id(remote_id);
    if (!local_id.is_empty() && !remote_id.is_empty() && local_id.text() != remote_id.text()) {
        LOG_MESSAGE(LogLevel::None, "[Socket] {} Closing: network id mismatch (local: {}, remote: {})", m_direction,
                    local_id, remote_id);
        raise(SocketServiceError::IncompatibleNetwork, QString::fromStdString(handshake.network_id));
        return false;
    }

    // The node's own identifier coming back means that it has connected to itself.
    if (handshake.identifier == m_host->node_identifier()) {
        raise(SocketServiceError::IncompatibleIdentifier);
        return false;
    }

    // A newer connection of the same peer replaces the older one. An empty
    // identifier names no peer: it would match every socket still waiting
    // for its handshake.
    if (!handshake.identifier.empty()) {
        const auto connections = m_host->connections();
        for (SocketService* other : *connections) {
            if (other == this || other->identifier() != m_identifier) continue;
            // Closing removes the socket from the set at once; stop walking it.
            other->closeSocket();
            break;
        }
    }

    // A socket whose disconnect has already been signalled must not be activated any more.
    if (m_disconnect_signalled) return false;

    // A full node closes a peer for a newcomer only now that the newcomer's
    // handshake has passed, and only one that it may replace; a handshake
    // repeated on an active socket makes no room.
    if (m_host->active_connections_count() >= max_constant_connections &&
        (m_activated || !m_host->make_room_for(this))) {
        raise(SocketServiceError::MaxConnections);
        LOG_MESSAGE(LogLevel::None, "[Socket] {} Closing: maximum connections reached", m_direction);
        return false;
    }

    if (!handshake.is_available) {
        LOG_MESSAGE(LogLevel::None, "[Socket] {} Closing: peer unavailable", m_direction);
        raise(SocketServiceError::PeerUnavailable);
        // The full peer named its own peers; the manager may try them.
        emit shareConnections(handshake.connections);
        return false;
    }

    LOG_MESSAGE(LogLevel::None, "[Socket] {} Activated: {} with IP: {}", m_direction, fmt::ptr(this), to_std(m_ip));
    // The time and the flag are set before activated() is emitted, so a slot called directly finds
    // both in place.
    m_activated_at.store(QDateTime::currentMSecsSinceEpoch(), std::memory_order_relaxed);
    m_activated = true;
    m_host->send_profile_actors(handshake.identifier);
    emit activated();
    emit shareConnections(handshake.connections);
    // The peer fills your_ip with the address it sees for its counterpart, which makes it this
    // node's address as seen from outside.
    m_host->set_reported_ip(handshake.your_ip);
    return true;
}

// Seals one message into a buffer of its size plus the box overhead. An empty result means that
// there is no agreed key, nothing to send or a failed seal. The counter grows by the sealed size,
// so the overhead is included.
QByteArray SocketService::prepareSendMessage(const QByteArray& plain) {
    if (!m_box_key.ready() || plain.isEmpty()) return {};
    const auto size = static_cast<std::size_t>(plain.size());
    QByteArray body(static_cast<qsizetype>(size + Cryptography::BoxKey::overhead), Qt::Uninitialized);
    if (!m_box_key.seal_into(Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(plain.constData()), size),
                             reinterpret_cast<std::uint8_t*>(body.data())))
        return {};
    // The addition is atomic because prepareSendMessages may run this method on several threads at
    // once.
    m_outgoing_bytes.fetch_add(static_cast<std::uint64_t>(body.size()), std::memory_order_relaxed);
    return body;
}

namespace {

// Opens a frame into a buffer of the plaintext's size; empty when it does not
// open or holds nothing.
template <typename Buffer>
Buffer open_frame(const QByteArray& frame, const Cryptography::BoxKey& key) {
    const auto size = static_cast<std::size_t>(frame.size());
    // A frame no longer than the overhead has no room for a message; without this test the
    // subtraction below would wrap around to a huge size.
    if (size <= Cryptography::BoxKey::overhead) return {};
    Buffer plain;
    plain.resize(static_cast<decltype(plain.size())>(size - Cryptography::BoxKey::overhead));
    // On failure the buffer is dropped, so whatever was written to it does not reach the caller.
    if (!key.open_into(Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(frame.constData()), size),
                       reinterpret_cast<std::uint8_t*>(plain.data())))
        return {};
    return plain;
}

} // namespace

// Only frames that open are counted, and they count with their full sealed size, matching the way
// outgoing bytes are counted.
QByteArray SocketService::prepareReceiveMessage(const QByteArray& frame) {
    QByteArray plain = open_frame<QByteArray>(frame, m_box_key);
    if (plain.isEmpty()) return {};
    m_incoming_bytes.fetch_add(static_cast<std::uint64_t>(frame.size()), std::memory_order_relaxed);
    return plain;
}

// Opens straight into a std::string, which spares text messages a copy from a QByteArray. Empty
// means the same as in prepareReceiveMessage.
std::string SocketService::prepareReceiveText(const QByteArray& frame) {
    std::string plain = open_frame<std::string>(frame, m_box_key);
    if (plain.empty()) return {};
    m_incoming_bytes.fetch_add(static_cast<std::uint64_t>(frame.size()), std::memory_order_relaxed);
    return plain;
}

// Seals a batch, with the total number of bytes deciding how many helpers take part. Results keep
// the order of the input, and a message that cannot be sealed leaves an empty body at its index.
std::vector<QByteArray> SocketService::prepareSendMessages(const std::vector<QByteArray>& plains) {
    std::vector<QByteArray> bodies(plains.size());
    std::size_t bytes = 0;
    for (const QByteArray& plain : plains) bytes += static_cast<std::size_t>(plain.size());
    // Each index writes only its own slot of a vector sized beforehand, so no lock is needed. The
    // lambda refers to local variables, so split_work must not return before all the work is done.
    Network::split_work(plains.size(), Network::crypto_helpers(bytes),
                        [&](std::size_t i) { bodies[i] = prepareSendMessage(plains[i]); });
    return bodies;
}

// Const and without counting: a caller that wants the frame in the incoming total has to use
// prepareReceiveText instead.
std::string SocketService::openFrameText(const QByteArray& frame) const {
    return open_frame<std::string>(frame, m_box_key);
}

// ---------------------------------------------------------------------------
// JSON forms of the handshake.

namespace json_convert::detail {

// The converters are ordered from the inside out, because a specialization must be declared before
// the first use that would instantiate it: mode and pair, then the set, then the handshake.
template <>
SocketMode from_json_impl<SocketMode>(const boost::json::value& value) {
    return static_cast<SocketMode>(read_enum_number(value));
}

template <>
SocketService::SocketPair from_json_impl<SocketService::SocketPair>(const boost::json::value& value) {
    const boost::json::object& object = value.as_object();
    SocketService::SocketPair pair;
    if (const auto* ip = object.if_contains("ip")) pair.ip = read_string(*ip);
    if (const auto* identifier = object.if_contains("identifier")) pair.identifier = read_string(*identifier);
    return pair;
}

// Equal pairs collapse into one, as the result is a std::set. A value that is not an array makes
// as_array throw.
template <>
std::set<SocketService::SocketPair> from_json_impl<std::set<SocketService::SocketPair>>(
    const boost::json::value& value) {
    std::set<SocketService::SocketPair> pairs;
    for (const boost::json::value& element : value.as_array()) {
        pairs.insert(from_json_impl<SocketService::SocketPair>(element));
    }
    return pairs;
}

// Absent fields keep the defaults of HandshakeMessage, and unknown fields are ignored, so a peer
// may send fewer or more fields without failing the parse. A value that is not an object throws.
template <>
SocketService::HandshakeMessage from_json_impl<SocketService::HandshakeMessage>(const boost::json::value& value) {
    const boost::json::object& object = value.as_object();
    SocketService::HandshakeMessage handshake;
    if (const auto* v = object.if_contains("network_id")) handshake.network_id = read_string(*v);
    if (const auto* v = object.if_contains("version")) handshake.version = read_string(*v);
    if (const auto* v = object.if_contains("identifier")) handshake.identifier = read_string(*v);
    if (const auto* v = object.if_contains("socket_type")) handshake.socket_type = static_cast<int>(read_integer(*v));
    if (const auto* v = object.if_contains("your_ip")) handshake.your_ip = read_string(*v);
    if (const auto* v = object.if_contains("connections")) {
        handshake.connections = from_json_impl<std::set<SocketService::SocketPair>>(*v);
    }
    if (const auto* v = object.if_contains("is_available")) handshake.is_available = read_bool(*v);
    if (const auto* v = object.if_contains("socket_mode")) handshake.socket_mode = from_json_impl<SocketMode>(*v);
    return handshake;
}

template <>
boost::json::value to_json_impl<SocketService::SocketPair>(const SocketService::SocketPair& pair) {
    boost::json::object object;
    object.emplace("ip", pair.ip);
    object.emplace("identifier", pair.identifier);
    return object;
}

template <>
boost::json::value to_json_impl<std::set<SocketService::SocketPair>>(const std::set<SocketService::SocketPair>& pairs) {
    boost::json::array array;
    for (const SocketService::SocketPair& pair : pairs) array.push_back(to_json_impl(pair));
    return array;
}

// The names written here must match those read by from_json_impl above: a renamed key would not
// raise an error there but silently leave the default.
template <>
boost::json::value to_json_impl<SocketService::HandshakeMessage>(const SocketService::HandshakeMessage& handshake) {
    boost::json::object object;
    object.emplace("network_id", handshake.network_id);
    object.emplace("version", handshake.version);
    object.emplace("identifier", handshake.identifier);
    object.emplace("socket_type", handshake.socket_type);
    object.emplace("your_ip", handshake.your_ip);
    object.emplace("connections", to_json_impl(handshake.connections));
    object.emplace("is_available", handshake.is_available);
    // Written as a number, since the reading side casts a number back to SocketMode; renumbering
    // the enumerators would therefore change the wire form.
    object.emplace("socket_mode", static_cast<std::int32_t>(handshake.socket_mode));
    return object;
}

} // namespace json_convert::detail
