/*
 * Runs the node's peer traffic: it accepts and dials connections, sends signed messages, and
 * checks, handles and relays incoming ones. An accepted TCP connection waits in m_pending until
 * its handshake activates the WebSocket; a dialled one is probed first. Received bytes pass
 * through message_received, dispatch and route, while sending runs from check_send through
 * send_data to send_to_sockets. m_received_ids and m_relayed_broadcasts remember which peer
 * delivered an id, so repeats stop and responses find their way back. Timers started in the
 * constructor drive reconnection, clean-up and the handshake deadline; accepting starts with
 * start_network.
 */
#include "network/network_manager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <random>
#include <system_error>
#include <tuple>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/dag_packets.h"
#include "chain/dag_records.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_manager.h"
#include "dfs/dirs_row.h"
#include "dfs/file_data.h"
#include "dfs/file_link.h"
#include "dfs/historical_collection_row.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "dfs/request_reward.h"
#include "managers/account_controller.h"
#include "managers/data_mining_manager.h"
#include "managers/luminance_manager.h"
#include "managers/ostrel_node.h"
#include "network/country_lookup.h"
#include "network/isocket_service.h"
#include "network/peer_eviction.h"
#include "network/port_mapping.h"
#include "network/sender_authenticator.h"
#include "network/websocket_service.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/net_address.h"
#include "utils/ostrel_settings.h"

namespace {

constexpr quint16 kNodePort = 17593;
constexpr int kProbeTimeoutMs = 3000;
// check_port_sync blocks its caller, so these two bound the wait: 1600 ms to connect and 1000 ms
// to disconnect.
constexpr int kSyncProbeConnectMs = 1600;
constexpr int kSyncProbeDisconnectMs = 1000;
constexpr std::int64_t kStaleFirstNodeMs = 30000;
// The cap keeps the shift in reconnection small: 2 to the 7th times 5000 is 640000 ms, far from
// overflow, and kMaxBackoffMs then cuts it to 60000. Reaching it does not end the retries.
constexpr std::int64_t kMaxBackoffAttempts = 7;
constexpr std::int64_t kBaseBackoffMs = 5000;
constexpr std::int64_t kMaxBackoffMs = 60000;
constexpr std::size_t kBigMessageBytes = 10000;
constexpr qint64 kSlowSendMs = 5;
// A shared connection list names a peer's other connections; a peer has at
// most max_connections of them, so a longer list is not followed past that.
constexpr std::size_t kMaxSharedDials = NetworkManager::max_connections;
constexpr const char* kLegacyFirstNodeFile = ".first_node";

// The key of one TCP connection in the admission table.
std::string endpoint_key(const QString& ip, quint16 port) { return ip.toStdString() + "|" + std::to_string(port); }

// A dual-stack server shows an IPv4 peer as an IPv6 address with the ::ffff: prefix. With the
// prefix removed, the TCP and the WebSocket side build the same endpoint key, and the address
// compares equal to one written as plain IPv4.
QString plain_peer_address(const QHostAddress& address) { return address.toString().remove(QStringLiteral("::ffff:")); }

// The largest file-store size any peer has reported, for the whole process.
std::atomic<std::uint64_t> g_largest_dfs_size{0};

// Wall-clock milliseconds, unlike the steady clock in LogThrottle. Admission times, delivery
// marks, the backoff and the age of a first-node socket are measured against this clock, so a
// value from another one must not be mixed in.
std::int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t now_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Picks the number that send_to_sockets hands to sendMessage. Relays and forwarded responses are
// sent as MessageType::Unknown and so get the default 1, whatever type the body holds: a custom
// message leaves its creator with 2 and a relay with 1.
int priority_of(MessageType type) {
    switch (type) {
    case MessageType::Custom:
    case MessageType::NewActor:
    case MessageType::DagLightData:
    case MessageType::DagSyncLastInfo:
        return 2;
    case MessageType::Actors:
    case MessageType::DfsSyncDirRows:
    case MessageType::DfsFileExistNotification:
    case MessageType::DfsFileFragment:
        return 0;
    default:
        return 1;
    }
}

bool is_address_or_domain(std::string_view text) { return Utils::is_ip_address(text) || Utils::is_valid_domain(text); }

TrafficTable* process_traffic() {
    // Shared by every manager of the process and never freed: sockets being
    // torn down may still count bytes after their manager is gone.
    static TrafficTable* table = new TrafficTable;
    return table;
}

// A static inside a function is built on first use, so the seed list can be set even while other
// static objects of the process are still being constructed. The same holds for seed_storage.
std::mutex& seed_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& seed_storage() {
    static std::vector<std::string> nodes;
    return nodes;
}

// Decodes a payload; logs the row's warning when it does not decode.
template <typename T>
std::optional<T> decode_payload(const MessageBody& body, const char* what) {
    auto value = MessagePack::deserialize<T>(body.data);
    if (value) return std::move(*value);
    // The text in what becomes part of the format string, hence fmt::runtime. With "in {} state"
    // the second placeholder takes body.status; with "for transaction" there is no second
    // placeholder and fmt ignores the extra argument.
    LOG_MESSAGE(LogLevel::Warning, fmt::runtime(std::string("[NetworkManager] {} deserialization failed ") + what),
                body.type, body.status);
    return std::nullopt;
}

// Both ends of a requested section range read as hexadecimal numbers.
bool hex_range(const SectionRange& range) {
    // route tests a range here and then dereferences the same conversions without another test, so
    // both ends must be checked, and with the same base as there.
    return BigNumber::create(range.first, NumeralBase::Hexadecimal) &&
           BigNumber::create(range.last, NumeralBase::Hexadecimal);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

void NetworkManager::set_seed_nodes(std::vector<std::string> nodes) {
    // A manager copies the list in its constructor, so a later call reaches only the managers
    // created after it.
    const std::lock_guard lock(seed_mutex());
    seed_storage() = std::move(nodes);
}

std::vector<std::string> NetworkManager::seed_nodes() {
    const std::lock_guard lock(seed_mutex());
    return seed_storage();
}

NetworkManager::NetworkManager(OstrelNode* node, quint16 port)
    : QObject(node), m_node(node), m_local_interface(std::make_shared<QNetworkAddressEntry>()),
      m_traffic(process_traffic()), m_seed_nodes(seed_nodes()), m_port(port) {
    // Qt needs these types registered before a queued connection can carry them as signal
    // arguments.
    qRegisterMetaType<Network::Protocol>();
    qRegisterMetaType<Network::SocketServiceError>();
    qRegisterMetaType<SocketDirection>();
    qRegisterMetaType<std::string>();
    qRegisterMetaType<std::set<SocketService::SocketPair>>();
    qRegisterMetaType<NetworkPackageStorage>();
    qRegisterMetaType<CustomMessage>();
    qRegisterMetaType<Responder>();

    // The first seed is the starting value. It has to be in place before load_first_node runs,
    // which falls back to it when neither the settings nor the legacy file gives a usable address.
    if (!m_seed_nodes.empty()) {
        std::lock_guard lock(m_first_node_mutex);
        m_first_node = m_seed_nodes.front();
    }
    // The index is fetched anew at each lookup, so the authenticator can be built before the node
    // has one. While the node or its index is missing, a lookup yields no key.
    m_authenticator = std::make_unique<SenderAuthenticator>([this](const ActorId& id) -> std::optional<KeyPublic> {
        ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
        if (!index) return std::nullopt;
        auto actor = index->get_actor(id, false);
        if (!actor) return std::nullopt;
        return actor->key_;
    });

    init_local_network();
    load_first_node();

    m_reconnection_timer = new QTimer(this);
    m_purge_timer = new QTimer(this);
    connect(m_purge_timer, &QTimer::timeout, this, &NetworkManager::purge);
    m_purge_timer->start(purge_interval_ms);
    connect(m_reconnection_timer, &QTimer::timeout, this, &NetworkManager::reconnection);
    m_reconnection_timer->start(reconnection_interval_ms);
    m_admission_timer = new QTimer(this);
    connect(m_admission_timer, &QTimer::timeout, this, &NetworkManager::sweep_pending);
    m_admission_timer->start(admission_sweep_ms);

    // The signal does not open a connection itself. check_port first probes the port with a plain
    // TCP socket, and connect_to_node_slot runs once that probe connects, so an address that does
    // not answer never gets a WebSocketService.
    connect(this, qOverload<QString, Network::Protocol, bool, bool, bool>(&NetworkManager::connect_to_node), this,
            [this](QString ip, Network::Protocol protocol, bool request, bool is_constant, bool) {
                check_port(std::move(ip), protocol, request, is_constant);
            });
    connect(this, &NetworkManager::messageReceivedSignal, this, &NetworkManager::message_received);
}

NetworkManager::~NetworkManager() {
    // The sockets are copied out because a socket's disconnected signal removes it from the set,
    // which would break a loop running over the set itself.
    std::vector<SocketService*> sockets;
    {
        const auto view = m_connections.lock();
        sockets.assign(view->begin(), view->end());
    }
    LOG_MESSAGE(LogLevel::None, "[NetworkManager] Finish him with {} connections", sockets.size());
    for (SocketService* socket : sockets) {
        socket->flush();
        emit socket->close(Network::SocketServiceError::PhysicalKill);
    }
    // The sockets are children of the manager; they leave the set before Qt
    // deletes them, so nothing reaches a half-destroyed manager.
    m_connections.lock()->clear();
    if (m_tcp_server) m_tcp_server->close();
    if (m_server) m_server->close();
}

void NetworkManager::init_local_network() {
    LOG_MESSAGE(LogLevel::None, "Doesn't find service. Start find local service");
    connect(&m_network_status, &NetworkStatus::statusChanged, this, &NetworkManager::on_network_status);
    *m_local_interface = Utils::find_local_ip(0);
    LOG_MESSAGE(LogLevel::None, "[NetworkManager] Found local IP: {}", m_local_interface->ip().toString().toStdString());
    // Port mapping is tried for this one private range: a node with a 192.168 address goes on,
    // while one with a 10 address returns below and gets no mapping.
    const bool in_subnet = m_local_interface->ip().isInSubnet(QHostAddress::parseSubnet("192.168.0.0/16"));
    LOG_MESSAGE(LogLevel::None, "Sub: {}", in_subnet);
    if (!in_subnet) return;
    // The node talks to a device of the LAN only when that is switched on.
    if (!PortMapping::enabled()) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] UPnP port mapping is switched off");
        return;
    }
    m_port_mapping = std::make_unique<PortMapping>(m_local_interface, m_port);
}

std::pair<QString, QString> NetworkManager::request_country(const QString& ip, bool secondary) {
    return CountryLookup(CountryLookup::services()).request(ip, secondary, QString::fromStdString(m_reported_ip));
}

// Settles the first node from three sources in turn: the settings, the legacy file, and the seed
// the constructor put into m_first_node. A usable settings value is taken into memory without a
// write, since it is stored already. An unusable one is overwritten with the seed, if there is
// one, so the next start finds a good value.
void NetworkManager::load_first_node() {
    const OstrelSettings settings = Utils::load_settings();
    if (settings.first_node) {
        if (is_address_or_domain(*settings.first_node)) {
            std::lock_guard lock(m_first_node_mutex);
            m_first_node = *settings.first_node;
        } else if (!m_first_node.empty()) {
            set_first_node(m_first_node);
        }
        return;
    }
    std::ifstream legacy(kLegacyFirstNodeFile);
    if (!legacy.is_open()) {
        if (!m_first_node.empty()) set_first_node(m_first_node);
        return;
    }
    std::string line;
    std::getline(legacy, line);
    // Closed before the removal below, because Windows does not delete a file that is still open
    // this way.
    legacy.close();
    // getline leaves the carriage return of a file with Windows line ends in place, and with it
    // the address check would fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (is_address_or_domain(line)) set_first_node(line);
    // The file is removed even when its line was unusable. Passing ec makes a failed removal
    // report there and not throw, and the result is ignored because the start can go on without
    // it.
    std::error_code ec;
    std::filesystem::remove(kLegacyFirstNodeFile, ec);
}

// ---------------------------------------------------------------------------
// Server and connections

void NetworkManager::start_network() {
    LOG_MESSAGE(LogLevel::None, "[NetworkManager] Start servers... {}", m_port == kNodePort ? "Network" : "Else");
    m_server = std::make_unique<QWebSocketServer>(QStringLiteral("Ostrel"), QWebSocketServer::NonSecureMode);
    // The WebSocket server only upgrades what the TCP server let in.
    m_server->setHandshakeTimeout(static_cast<int>(handshake_deadline_ms));
    // Of the two servers this one listens. It hands admitted sockets to m_server through
    // handleConnection, which does the WebSocket upgrade and then emits its own newConnection.
    // That puts the admission check ahead of the upgrade.
    m_tcp_server = std::make_unique<QTcpServer>();
    if (!m_tcp_server->listen(QHostAddress::Any, m_port)) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] Can't listen port {}", m_port);
        // With the pointer empty, is_listening reports false and the destructor has no TCP server
        // to close.
        m_tcp_server.reset();
        return;
    }
    connect(m_tcp_server.get(), &QTcpServer::newConnection, this, &NetworkManager::onNewTcpConnection);
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &NetworkManager::onNewWsConnection);
    connect(m_server.get(), &QWebSocketServer::serverError, this, [this](QWebSocketProtocol::CloseCode code) {
        if (const auto held = m_log_throttle.pass("ws-server-error"))
            LOG_MESSAGE(LogLevel::None, "[WS] Server error code: {}{}", static_cast<int>(code), LogThrottle::note(*held));
    });
    connect(m_server.get(), &QWebSocketServer::closed, this, [] { LOG_MESSAGE(LogLevel::None, "[WS] Server: closed"); });
    // Both servers share this handler and one throttle kind, so an error on either of them counts
    // against the same interval.
    const auto accept_error = [this](QAbstractSocket::SocketError error) {
        if (const auto held = m_log_throttle.pass("ws-accept-error"))
            LOG_MESSAGE(LogLevel::None, "[WS] Server socker error: {}{}", static_cast<int>(error),
                        LogThrottle::note(*held));
    };
    connect(m_server.get(), &QWebSocketServer::acceptError, this, accept_error);
    connect(m_tcp_server.get(), &QTcpServer::acceptError, this, accept_error);
    LOG_MESSAGE(LogLevel::None, "[WS] Start listening: {}:{}", m_tcp_server->serverAddress().toString().toStdString(),
                m_tcp_server->serverPort());
}

void NetworkManager::process() {
    connect(m_reconnection_timer, &QTimer::timeout, this, &NetworkManager::reconnection);
    m_reconnection_timer->start(reconnection_interval_ms);
}

void NetworkManager::onNewTcpConnection() {
    // One newConnection signal can stand for several waiting sockets, so the queue is drained and
    // not read once.
    while (m_tcp_server && m_tcp_server->hasPendingConnections()) {
        QTcpSocket* tcp = m_tcp_server->nextPendingConnection();
        if (!tcp) return;
        const QString ip = plain_peer_address(tcp->peerAddress());
        const std::string key = endpoint_key(ip, tcp->peerPort());
        const auto decision = m_admission.admit(key, ip.toStdString(), now_ms());
        if (!decision.admitted) {
            // Over its address's or its network's budget: refused before
            // any upgrade, key or handshake is spent on it.
            if (const auto held = m_log_throttle.pass("admission-refused"))
                LOG_MESSAGE(LogLevel::None, "[NetworkManager] Refused a connection from {}: too many of its network "
                            "are waiting for their handshake{}", ip.toStdString(), LogThrottle::note(*held));
            // nextPendingConnection returns a child of the server, which would otherwise stay in
            // memory until the server goes. abort drops the connection at once, without waiting
            // for unsent data.
            tcp->abort();
            tcp->deleteLater();
            continue;
        }
        // Admitting this connection can push out one that is still waiting. That one is closed
        // before the newcomer is entered under its own key.
        if (decision.displaced) close_pending(*decision.displaced, Network::SocketServiceError::PhysicalKill);
        m_pending[key] = tcp;
        connect(tcp, &QTcpSocket::disconnected, this, [this, key, tcp] {
            // Still upgrading: the upgrade is over.
            const auto it = m_pending.find(key);
            // By now the entry may hold the WebSocketService that took over this socket, or a
            // newer connection from the same address and port. Comparing the pointer keeps the end
            // of an old socket from removing either of them.
            if (it == m_pending.end() || it->second != tcp) return;
            m_pending.erase(it);
            m_admission.settle(key);
        });
        if (m_server) m_server->handleConnection(tcp);
    }
}

// Runs once the upgrade is done. The entry that onNewTcpConnection made under the same endpoint
// key shows that the connection is still wanted. From here the entry points to the
// WebSocketService, so the TCP handler leaves it alone, and the connection keeps its admission
// place until the handshake activates it or it is closed.
void NetworkManager::onNewWsConnection() {
    if (const auto held = m_log_throttle.pass("new-ws-connection"))
        LOG_MESSAGE(LogLevel::None, "NetworkManager::onNewWsConnection(){}", LogThrottle::note(*held));
    QWebSocket* ws = m_server ? m_server->nextPendingConnection() : nullptr;
    if (!ws) {
        LOG_MESSAGE(LogLevel::None, "[WS] Error: ws == nulltpr");
        return;
    }
    // No peer makes way for a connection that has shown nothing yet: at the
    // limit its handshake, once it passes, decides (make_room_for).
    if (active_connections_count() >= max_connections) {
        if (const auto held = m_log_throttle.pass("new-ws-at-limit"))
            LOG_MESSAGE(LogLevel::None,
                        "[NetworkManager] Can't connect from WS server because the maximum number of constant "
                        "connections reached!{}",
                        LogThrottle::note(*held));
    }
    const std::string key = endpoint_key(plain_peer_address(ws->peerAddress()), ws->peerPort());
    const auto pending = m_pending.find(key);
    if (pending == m_pending.end()) {
        // Its time ran out or a newer connection took its place meanwhile.
        ws->abort();
        ws->deleteLater();
        return;
    }
    auto* socket = new WebSocketService(ws, this, this, false, false);
    socket->setDirection(SocketDirection::Incoming);
    pending->second = socket;
    // The way back from socket to key, which on_socket_activated and remove_socket_connection need
    // because they know nothing but the sender of the signal.
    m_pending_keys[socket] = key;
    add_socket(socket);
}

// Ends a waiting connection at whichever stage it is, a bare TCP socket or a WebSocketService. The
// table entries are dropped before the object is closed, so the slots that run on its closing find
// no entry and do not settle the key a second time.
void NetworkManager::close_pending(const std::string& key, Network::SocketServiceError code) {
    m_admission.settle(key);
    const auto it = m_pending.find(key);
    if (it == m_pending.end()) return;
    // A copy is taken because the erase below destroys the entry. It is null when the object has
    // already been deleted.
    const QPointer<QObject> object = it->second;
    m_pending.erase(it);
    if (!object) return;
    if (auto* socket = qobject_cast<SocketService*>(object.data())) {
        m_pending_keys.erase(socket);
        emit socket->close(code);
    } else if (auto* tcp = qobject_cast<QTcpSocket*>(object.data())) {
        tcp->abort();
    }
}

void NetworkManager::sweep_pending() {
    // An entry whose object is gone gets no further signal that could clear it, so it is settled
    // here and frees its admission place. erase returns the next iterator, hence no increment in
    // that branch.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        m_admission.settle(it->first);
        it = m_pending.erase(it);
    }
    // The table is given one time per connection, at admit, so the deadline covers the upgrade and
    // the handshake together and does not start again between them.
    const auto late = m_admission.expired(now_ms(), handshake_deadline_ms);
    if (!late.empty()) {
        if (const auto held = m_log_throttle.pass("handshake-deadline"))
            LOG_MESSAGE(LogLevel::None, "[NetworkManager] {} connection(s) without a handshake in {} ms closed{}",
                        late.size(), handshake_deadline_ms, LogThrottle::note(*held));
    }
    for (const std::string& key : late) close_pending(key, Network::SocketServiceError::Secs10Inactive);
}

// Frees a place for a connection by closing another. It returns false when no peer can be
// replaced, when PeerEviction::choose picks none, or when the victim is not closed by the time the
// close signal returns. In these cases the caller must not count on a free place.
bool NetworkManager::make_room_for(SocketService* newcomer) {
    if (!newcomer) return false;
    SocketService* victim = nullptr;
    const auto view = m_connections.lock();
    std::vector<PeerEviction::Slot> peers;
    std::unordered_map<std::string, SocketService*> by_key;
    for (SocketService* socket : *view) {
        // Constant connections stay; so does every one not yet active.
        if (socket == newcomer || !socket->isActive() || socket->isAvailable()) continue;
        // The socket's address in memory makes a key that is unique within this call, and by_key
        // leads from the chosen key back to the socket.
        const std::string key = fmt::format("{}", static_cast<const void*>(socket));
        by_key.emplace(key, socket);
        peers.push_back({key, ConnectionAdmission::network_of(socket->ip().toStdString()), socket->activatedAt(),
                         socket->deliveredAt()});
    }
    if (peers.empty()) return false;
    if (newcomer->isAvailable()) {
        // A constant connection is this node's own choice (its first node,
        // say): it replaces the youngest peer that delivered nothing, or
        // else the youngest.
        const auto order = [](const PeerEviction::Slot& a, const PeerEviction::Slot& b) {
            if ((a.delivered_ms == 0) != (b.delivered_ms == 0)) return a.delivered_ms != 0;
            return a.activated_ms < b.activated_ms;
        };
        victim = by_key.at(std::max_element(peers.begin(), peers.end(), order)->key);
    } else {
        // The newcomer is described like the peers already here: activated now, and 0 for no
        // delivery yet.
        const PeerEviction::Slot incoming{"newcomer", ConnectionAdmission::network_of(newcomer->ip().toStdString()),
                                          now_ms(), 0};
        const auto chosen = PeerEviction::choose(std::move(peers), incoming);
        if (!chosen) return false;
        victim = by_key.at(*chosen);
    }
    LOG_MESSAGE(LogLevel::None, "[NetworkManager] Socket with ip {} was changed to another", victim->ip().toStdString());
    emit victim->close(Network::SocketServiceError::PhysicalKill);
    return victim->isClosed();
}

// The mark set here is what make_room_for reads as deliveredAt. route calls this for a transaction
// the DAG accepted and for sections from a node it takes them from. Peers without a mark are the
// first to go when a constant connection needs a place.
void NetworkManager::note_delivery(const std::string& identifier) {
    if (identifier.empty()) return;
    const auto view = m_connections.lock();
    for (SocketService* socket : *view)
        if (socket->isActive() && socket->identifier().toStdString() == identifier) socket->setDeliveredAt(now_ms());
}

// Tests without blocking whether the address answers before a WebSocketService is made for it.
// Whichever comes first, the connection, an error or the timeout, releases both the probe and the
// timer. The lambdas copy what they use, because they run after this method has returned. An error
// or a timeout drops the dial without a log line.
void NetworkManager::check_port(QString ip, Network::Protocol protocol, bool request, bool isConstant) {
    auto* probe = new QTcpSocket(this);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(probe, &QTcpSocket::connected, this, [=, this] {
        timer->stop();
        timer->deleteLater();
        probe->disconnectFromHost();
        probe->deleteLater();
        connect_to_node_slot(ip, protocol, request, isConstant, false);
    });
    connect(probe, &QTcpSocket::errorOccurred, this, [=] {
        timer->stop();
        timer->deleteLater();
        probe->deleteLater();
    });
    connect(timer, &QTimer::timeout, this, [=] {
        probe->abort();
        probe->deleteLater();
        timer->deleteLater();
    });
    // The peer is expected to listen on the same port number as this node: the local m_port is
    // used here, in check_port_sync and in connect_to_node_slot.
    probe->connectToHost(ip, m_port, QIODevice::ReadWrite);
    timer->start(kProbeTimeoutMs);
}

// The same test as check_port, but blocking: reconnect_first_nodes needs the answer before it can
// choose between two seeds. The probe lives on the stack, so it is gone when the method returns.
bool NetworkManager::check_port_sync(QString ip, Network::Protocol, bool, bool) {
    QTcpSocket probe;
    probe.connectToHost(ip, m_port, QIODevice::ReadWrite);
    if (!probe.waitForConnected(kSyncProbeConnectMs)) {
        LOG_MESSAGE(LogLevel::None, "[Network] Failed to connect to {}:{} - {}", ip.toStdString(), m_port,
                    probe.errorString().toStdString());
        return false;
    }
    probe.disconnectFromHost();
    // Qt does not allow waitForDisconnected on an unconnected socket, and the socket may already
    // be in that state because disconnectFromHost had nothing left to send.
    if (probe.state() != QAbstractSocket::UnconnectedState) probe.waitForDisconnected(kSyncProbeDisconnectMs);
    return true;
}

// Opens an outgoing connection, in the normal course after check_port's probe has connected. An
// address with an active connection is left as it is; attempts to the same address that have not
// become active are closed, and the new one takes their place.
void NetworkManager::connect_to_node_slot(QString ip, Network::Protocol protocol, bool, bool isConstant,
                                          bool is_light) {
    if (protocol == Network::Protocol::Undefined) {
        LOG_MESSAGE(LogLevel::None, "Undefined connectToNode");
        return;
    }
    const bool constant = isConstant || ip.toStdString() == m_first_node;
    // The replacement itself waits for the new connection's handshake.
    if (active_connections_count() >= max_connections && constant && !has_replaceable_connection()) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] Can't connect because the maximum number of connections");
        return;
    }
    if (ip.isEmpty()) return;
    const quint16 port = protocol == Network::Protocol::WebSocket ? m_port : 0;
    LOG_MESSAGE(LogLevel::None, "[NetworkManager] Connect to {}, protocol: {}, port: {}", ip.toStdString(),
                protocol, port);
    if (protocol != Network::Protocol::WebSocket) return;

    const QString address = ip.simplified();
    {
        const auto view = m_connections.lock();
        std::vector<SocketService*> stale;
        for (SocketService* socket : *view) {
            if (socket->ip() != address) continue;
            if (socket->isActive()) return;
            if (!socket->isClosed()) stale.push_back(socket);
        }
        // Closing is kept out of the loop above, because a disconnected signal erases its socket
        // from the set that the loop walks.
        for (SocketService* socket : stale) socket->closeSocket();
    }
    // There is no QWebSocket to pass yet, unlike for an accepted connection; the call to open
    // below starts the dial.
    auto* socket = new WebSocketService(nullptr, this, this, constant, is_light);
    socket->setDirection(SocketDirection::Outgoing);
    // Added before open, so the manager's slots are connected by the time the first signal can
    // come, and a second dial to the same address finds this attempt in the set.
    add_socket(socket);
    socket->open(address, port);
}

bool NetworkManager::has_replaceable_connection() {
    const auto view = m_connections.lock();
    return std::any_of(view->begin(), view->end(), [](SocketService* socket) { return !socket->isAvailable(); });
}

// Accepted and dialled sockets both enter the set here, and remove_socket_connection takes them
// out on the disconnected signal. Qt runs slots in the order they were connected, so on activation
// the connection counts are announced before on_socket_activated does its part.
void NetworkManager::add_socket(SocketService* socket) {
    connect(socket, &SocketService::error, this, &NetworkManager::socket_error);
    connect(socket, &SocketService::disconnected, this, &NetworkManager::remove_socket_connection);
    connect(socket, &SocketService::activated, this, &NetworkManager::check_connections_status);
    connect(socket, &SocketService::activated, this, &NetworkManager::on_socket_activated);
    m_connections.lock()->insert(socket);
    connect(socket, &SocketService::shareConnections, this, &NetworkManager::on_share_connections);
}

void NetworkManager::on_socket_activated() {
    auto* socket = qobject_cast<SocketService*>(sender());
    if (!socket) return;
    // The handshake of an accepted connection has passed, so its admission place is freed and the
    // deadline in sweep_pending no longer applies. A dialled socket has no key here and skips this
    // step.
    if (const auto key = m_pending_keys.find(socket); key != m_pending_keys.end()) {
        m_admission.settle(key->second);
        m_pending.erase(key->second);
        // This comes last, because key->second, used by the two lines above, lives inside the
        // entry that is erased here.
        m_pending_keys.erase(key);
    }
    const std::string ip = socket->ip().toStdString();
    emit newSocketActivatedWithParams(ip, socket->identifier().toStdString());
    emit newSocketActivated();
    // Remembers a Regular peer so that reconnection can dial it after a loss. The first node is
    // left out because reconnect_first_nodes takes care of it. try_emplace leaves an address that
    // is already listed with its attempts and its next time.
    if (socket->mode() == SocketMode::Regular && ip != m_first_node) m_reconnect_list.try_emplace(ip);
}

void NetworkManager::check_connections_status() {
    const int count = active_connections_count();
    emit connectionStatusChanged(count > 0);
    emit connectionsCountChanged(count);
}

void NetworkManager::start_discovery() { LOG_MESSAGE(LogLevel::None, "NetworkManager::startDiscovery()"); }

void NetworkManager::remove_connection(QString identifier) {
    // An empty identifier is refused, as it would match any socket whose own identifier is empty
    // and close it.
    if (identifier.isEmpty()) {
        LOG_MESSAGE(LogLevel::None, "Try remove with empty identifier");
        return;
    }
    std::vector<SocketService*> matching;
    {
        const auto view = m_connections.lock();
        for (SocketService* socket : *view)
            if (socket->identifier() == identifier) matching.push_back(socket);
    }
    // Closing starts after the view above has gone out of scope, since a closing socket is erased
    // from that same set by remove_socket_connection.
    for (SocketService* socket : matching) emit socket->close(Network::SocketServiceError::PhysicalKill);
}

// The last step for a socket: it leaves the set, then the waiting tables, and is then deleted. A
// second disconnected signal finds it gone from the set and returns early, so the clean-up is done
// once.
void NetworkManager::remove_socket_connection() {
    auto* socket = qobject_cast<SocketService*>(sender());
    if (!socket) return;
    {
        const auto view = m_connections.lock();
        if (view->erase(socket) == 0) return;
        if (const auto held = m_log_throttle.pass("ws-removed"))
            LOG_MESSAGE(LogLevel::None, "[WS] Removed {}{}", static_cast<const void*>(socket), LogThrottle::note(*held));
    }
    if (const auto key = m_pending_keys.find(socket); key != m_pending_keys.end()) {
        m_admission.settle(key->second);
        m_pending.erase(key->second);
        m_pending_keys.erase(key);
    }
    // The socket is still emitting the signal that called this slot, so deleting it on the spot
    // would pull it away under its own code. deleteLater waits for the event loop.
    socket->deleteLater();
    check_connections_status();
}

void NetworkManager::socket_error(Network::SocketServiceError error, QString errorData, std::string ip,
                                  std::string identifier, SocketDirection direction) {
    if (const auto held = m_log_throttle.pass("socket-error"))
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] Error socket: {} {} {} {}{}", direction, error, ip, identifier,
                    LogThrottle::note(*held));
    using E = Network::SocketServiceError;
    // Other errors end here and leave the address to reconnection. These four make the node give
    // it up: it leaves the reconnect list and, unless it is a seed or the first node, joins the
    // ignored addresses, which are not dialled from shared lists either.
    if (error != E::VersionTooOld && error != E::VersionTooNew && error != E::IncompatibleNetwork &&
        error != E::PeerUnavailable)
        return;
    m_reconnect_list.erase(ip);
    const bool seed = std::find(m_seed_nodes.begin(), m_seed_nodes.end(), ip) != m_seed_nodes.end();
    if (!seed && ip != m_first_node) m_ignored_addresses.insert(ip);
    emit connectionError(error, QString::fromStdString(ip), QString::fromStdString(identifier), errorData);
}

void NetworkManager::on_network_status(NetworkStatus::Status status) {
    switch (status) {
    case NetworkStatus::Online:
        LOG_MESSAGE(LogLevel::Info, "World network is online");
        break;
    // Of the four states, this one acts on the sockets. They are copied out before closing, for
    // the same reason as in the destructor, and the reconnection timer keeps running, so lost
    // peers are tried again later.
    case NetworkStatus::Offline: {
        LOG_MESSAGE(LogLevel::Info, "Warning: World network is offline");
        std::vector<SocketService*> sockets;
        {
            const auto view = m_connections.lock();
            sockets.assign(view->begin(), view->end());
        }
        for (SocketService* socket : sockets) {
            socket->flush();
            emit socket->close(Network::SocketServiceError::PhysicalKill);
        }
        break;
    }
    case NetworkStatus::Local:
        LOG_MESSAGE(LogLevel::Info, "Warning: Local network only");
        break;
    case NetworkStatus::Unknown:
        break;
    }
}

void NetworkManager::setup_proxy(QNetworkProxy::ProxyType type, QString hostName, quint16 port, QString user,
                                 QString password) {
    // This holds for the whole process and not just for this manager: Qt uses the application
    // proxy for sockets that have none of their own.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(type, hostName, port, user, password));
}

// Hands out the locked view itself, so the set stays locked for as long as the caller keeps the
// result. A caller should let go of it soon.
SocketHost::Connections::View NetworkManager::connections() { return m_connections.lock(); }

int NetworkManager::active_connections_count() {
    const auto view = m_connections.lock();
    return static_cast<int>(std::count_if(view->begin(), view->end(), [](SocketService* s) { return s->isActive(); }));
}

bool NetworkManager::has_active_connection() {
    const auto view = m_connections.lock();
    return std::any_of(view->begin(), view->end(), [](SocketService* s) { return s->isActive(); });
}

bool NetworkManager::is_connected_to(const std::string& identifier) {
    const auto view = m_connections.lock();
    return std::any_of(view->begin(), view->end(), [&](SocketService* s) {
        return s->isActive() && s->identifier().toStdString() == identifier;
    });
}

// Empty means that no active connection has this identifier, which differs from 0, a connected
// peer with nothing waiting in its queue.
std::optional<std::size_t> NetworkManager::queued_bytes_to(const std::string& identifier) {
    const auto view = m_connections.lock();
    for (SocketService* socket : *view)
        if (socket->isActive() && socket->identifier().toStdString() == identifier) return socket->queued_bytes();
    return std::nullopt;
}

QString NetworkManager::local_server_ip() const { return m_local_interface->ip().toString(); }

// The TCP server is asked, because the WebSocket server does not listen itself and gets its
// sockets through handleConnection. After a failed listen the pointer is empty and the answer is
// false.
bool NetworkManager::is_listening(Network::Protocol protocol) const {
    return protocol == Network::Protocol::WebSocket && m_tcp_server && m_tcp_server->isListening();
}

std::pair<std::uint64_t, std::uint64_t> NetworkManager::total_traffic() const {
    // Readers share this lock, while the writers in send_to_sockets and dispatch take it alone.
    // The table belongs to the process, so with several managers the totals include the traffic of
    // the others.
    const std::shared_lock lock(m_traffic->mutex);
    std::pair<std::uint64_t, std::uint64_t> total{0, 0};
    for (const auto& [ip, counters] : m_traffic->by_ip) {
        total.first += counters.sent;
        total.second += counters.received;
    }
    return total;
}

std::string NetworkManager::public_address() const {
    return m_node ? m_node->ip_and_country().first.toStdString() : std::string();
}

std::string NetworkManager::first_node_address() const {
    std::lock_guard lock(m_first_node_mutex);
    return m_first_node;
}

ActorId NetworkManager::first_node_actor() const {
    std::lock_guard lock(m_first_node_mutex);
    return m_first_node_actor;
}

// Takes the address reported for this node. Text that is no IP address is dropped, and so are
// site-local and loopback addresses, which say nothing about how the node looks from outside.
// m_reported_ip follows the latest report, while the node's own record is filled only when it is
// still empty.
void NetworkManager::set_reported_ip(const std::string& address) {
    if (address.empty()) return;
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(address))) return;
    if (parsed.isSiteLocal() || parsed.isLoopback()) return;
    m_reported_ip = address;
    if (m_node && m_node->ip_and_country().first.isEmpty())
        m_node->set_ip_and_country(QString::fromStdString(address), QStringLiteral("Security"));
}

// Runs on m_purge_timer and drops records that have reached message_record_seconds. Their age
// counts from the first sight, as a repeat does not refresh the time. Once an id has left
// m_received_ids a late copy is taken for a new message, and once it has left m_relayed_broadcasts
// a late response is no longer passed back.
void NetworkManager::purge() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto expired = [&](const IdRecord& record) { return record.time.secsTo(now) >= message_record_seconds; };
    {
        const auto view = m_relayed_broadcasts.lock();
        std::erase_if(*view, [&](const auto& entry) { return expired(entry.second); });
    }
    {
        const auto view = m_received_ids.lock();
        std::erase_if(*view, [&](const auto& entry) { return expired(entry.second); });
    }
    const std::int64_t seconds = now_seconds();
    std::erase_if(m_message_counts,
                  [&](const auto& entry) { return seconds - entry.second.seconds >= message_record_seconds; });
    if (const std::size_t dropped = m_authenticator->expire(seconds); dropped > 0)
        LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] Dropped {} messages whose senders stayed unknown", dropped);
}

// ---------------------------------------------------------------------------
// First node and reconnection

bool NetworkManager::set_first_node(std::string_view address) {
    if (!is_address_or_domain(address)) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Incorrect first node: {}", address);
        return false;
    }
    {
        std::lock_guard lock(m_first_node_mutex);
        // A new address clears the actor that dispatch learned at the old one, because dispatch
        // fills the field only while it is empty. Setting the same address again keeps the actor.
        if (m_first_node != address) m_first_node_actor = ActorId();
        m_first_node = std::string(address);
    }
    // The block above has released the mutex, which first_node_address takes again, and the
    // settings are written without holding it. If that write fails the result is false, but the
    // new address stays in use in memory.
    const std::string first = first_node_address();
    if (!Utils::update_settings([&](OstrelSettings& settings) { settings.first_node = first; })) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] First node settings write error");
        return false;
    }
    return true;
}

// A first node outside the seed list is simply dialled. If it is a seed, the choice is made
// afresh: the first seed has priority and the second is the fallback, so a node that had moved to
// the second goes back to the first when a later reconnect finds it answering. set_first_node
// comes before the dial, so the address already counts as the first node when the connection is
// made.
void NetworkManager::reconnect_first_nodes() {
    const auto dial = [this](const std::string& address) {
        emit connect_to_node(QString::fromStdString(address), Network::Protocol::WebSocket, false, false, false);
    };
    const bool seed = std::find(m_seed_nodes.begin(), m_seed_nodes.end(), m_first_node) != m_seed_nodes.end();
    if (!seed) {
        dial(m_first_node);
        return;
    }
    // Index 0 exists here, because seed can be true only when the list is not empty; index 1 needs
    // its own size test. A probe that fails can hold this thread for up to 1600 ms, so two dead
    // seeds cost about 3200 ms per run.
    if (check_port_sync(QString::fromStdString(m_seed_nodes[0]), Network::Protocol::WebSocket)) {
        LOG_MESSAGE(LogLevel::None, "[Network] Reconnect to first node (priority) {}", m_seed_nodes[0]);
        set_first_node(m_seed_nodes[0]);
        dial(m_seed_nodes[0]);
        return;
    }
    if (m_seed_nodes.size() >= 2 && check_port_sync(QString::fromStdString(m_seed_nodes[1]), Network::Protocol::WebSocket)) {
        LOG_MESSAGE(LogLevel::None, "[Network] Reconnect to second node (fallback) {}", m_seed_nodes[1]);
        set_first_node(m_seed_nodes[1]);
        dial(m_seed_nodes[1]);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[Network] First nodes unavailable, waiting for next retry...");
}

// Works in two stages. While the first node is not connected, it alone is dialled and the lost
// peers wait. Once it is, listed peers without a socket are dialled, each when its own wait is
// over. Nothing is dialled without a current profile or while the first node is among the ignored
// addresses.
void NetworkManager::reconnection() {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    if (m_ignored_addresses.contains(m_first_node)) return;

    // A copy from which the loop strikes the addresses that have a socket. The list itself must
    // keep its entries, as they carry the backoff.
    std::map<std::string, ReconnectEntry> missing = m_reconnect_list;
    // With no first node at all (no seed nodes configured and none set) the
    // lost peers are the only way back into the network.
    bool first_connected = m_first_node.empty();
    SocketService* stale = nullptr;
    {
        const auto view = m_connections.lock();
        const std::int64_t now = now_ms();
        for (SocketService* socket : *view) {
            // A closed socket that is still in the set does not count as a connection. One that is
            // still connecting does, so an attempt under way is not started a second time.
            if (socket->isClosed()) continue;
            const std::string ip = socket->ip().toStdString();
            if (!m_first_node.empty() && ip == m_first_node) {
                // A first-node socket gets 30000 ms to become active. At 12000 ms it passes as
                // connected and is given more time; at 30000 ms, if still not active, it is closed
                // and the first node is dialled again in this same run.
                if (now - socket->openedAt() >= kStaleFirstNodeMs && !socket->isActive()) {
                    stale = socket;
                    first_connected = false;
                    break;
                }
                first_connected = true;
            }
            missing.erase(ip);
        }
    }
    // Closed once the view is released, since a closing socket is erased from the set that the
    // loop was walking.
    if (stale) emit stale->close(Network::SocketServiceError::Secs10Inactive);

    if (!first_connected) {
        reconnect_first_nodes();
        return;
    }
    const std::int64_t now = now_ms();
    for (auto& [address, entry] : m_reconnect_list) {
        if (!missing.contains(address) || m_ignored_addresses.contains(address)) continue;
        if (now < entry.next_attempt_ms) continue;
        LOG_MESSAGE(LogLevel::None, "[Network] Reconnect to node: {} (attempt {})", address, entry.attempts + 1);
        emit connect_to_node(QString::fromStdString(address), Network::Protocol::WebSocket, false, false, false);
        if (entry.attempts < kMaxBackoffAttempts) ++entry.attempts;
        // attempts has just been raised, so the wait after the first dial is 2 times 5000, or
        // 10000 ms, then 20000 and 40000. The fourth would be 80000 and is cut to 60000, where it
        // stays for the dials that follow.
        entry.next_attempt_ms = now + std::min((std::int64_t{1} << entry.attempts) * kBaseBackoffMs, kMaxBackoffMs);
    }
}

// Follows a list of another peer's connections by dialling those this node lacks. Entries that are
// ignored, loopback, this node itself, or connected already by address or identifier are passed
// over and do not use up kMaxSharedDials.
void NetworkManager::on_share_connections(const std::set<SocketService::SocketPair>& shared) {
    const std::string external = m_node ? m_node->ip_and_country().first.toStdString() : std::string();
    if (active_connections_count() >= max_connections) {
        LOG_MESSAGE(LogLevel::None, "shareConnections ignored by max connections limit");
        // A node that is itself the first node keeps following the lists.
        if (external != m_first_node) return;
    }
    const std::string own_identifier = node_identifier();
    std::size_t dials = 0;
    for (const auto& pair : shared) {
        if (m_ignored_addresses.contains(pair.ip) || pair.ip == "127.0.0.1") continue;
        {
            const auto view = m_connections.lock();
            if (pair.ip == external || pair.identifier == own_identifier) continue;
            const bool known = std::any_of(view->begin(), view->end(), [&](SocketService* s) {
                return s->identifier().toStdString() == pair.identifier || s->ip().toStdString() == pair.ip;
            });
            if (known) continue;
        }
        // Tested ahead of the increment and after the filters, so the warning appears only when
        // there is one more address worth dialling than the limit allows. A list that fits exactly
        // ends without it.
        if (dials == kMaxSharedDials) {
            LOG_MESSAGE(LogLevel::Warning, "[Network] Shared connection list of {} entries: following {} of them",
                        shared.size(), kMaxSharedDials);
            break;
        }
        ++dials;
        emit connect_to_node(QString::fromStdString(pair.ip), Network::Protocol::WebSocket, false, false, false);
    }
}

// ---------------------------------------------------------------------------
// Node facts for the sockets

std::string NetworkManager::node_identifier() { return m_node ? m_node->node_identifier() : std::string(); }

ActorId NetworkManager::network_id() { return m_node ? m_node->network_id() : ActorId(); }

void NetworkManager::set_network_id(const ActorId& network_id) {
    if (ActorIndex* index = m_node ? m_node->actor_index() : nullptr) index->set_network_id(network_id);
}

void NetworkManager::send_profile_actors(const std::string& identifier) {
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    if (!index) return;
    // An empty identifier leaves the receiver set empty, so the index is given no particular peer
    // to aim at.
    Responder responder;
    if (!identifier.empty()) responder.receiver_identifiers.insert(identifier);
    responder.network_manager = this;
    index->send_profile_actors(responder);
}

// ---------------------------------------------------------------------------
// What the DAG sends

void NetworkManager::broadcast_transaction(const Transaction& transaction) {
    send(transaction, MessageType::DagTransaction);
}

void NetworkManager::broadcast_transaction_result(const TransactionResult& result) {
    send(result, MessageType::DagTransactionResult);
}

void NetworkManager::send_hash_interval(const HashInterval& interval) {
    // Neighbours reaches the active peers that are not Light and goes no further: resend_broadcast
    // refuses a body with this send mode.
    send(interval, MessageType::DagIntervalHash, SendMode::Neighbours, MessageStatus::NoStatus, Responder{});
}

void NetworkManager::request_sync_last_info() {
    // The payload is a bare true because route decodes a bool from such a request and does not
    // answer one without it.
    send(true, MessageType::DagSyncLastInfo, SendMode::Neighbours, MessageStatus::Request, Responder{});
}

std::string NetworkManager::send_packed(const std::string& packed, MessageType type, SendMode mode,
                                        MessageStatus status, const Responder& responder) {
    // The result is the message id, or an empty string when the checks or the signing fail. An id
    // says that a message was made, not that a peer got it: send_to_sockets reports nothing back.
    if (!check_send(type, mode, status, responder)) return {};
    return send_data(packed, type, mode, status, responder);
}

Actor<KeyPublic> NetworkManager::actor_requesting(const ActorId& id) {
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    // Without an index an empty actor comes back and no error, so the caller must look at what it
    // got.
    return index ? index->get_actor_requesting(id) : Actor<KeyPublic>();
}

// ---------------------------------------------------------------------------
// Sending

bool NetworkManager::check_send(MessageType type, SendMode mode, MessageStatus status, const Responder& responder) {
    // A response finds its peer in one of two ways: a receiver named in the responder, or the
    // message id, which send_data looks up in m_received_ids. With neither there is no target to
    // send to.
    if (status == MessageStatus::Response && responder.message_id.empty() && responder.receiver_identifiers.empty()) {
        LOG_MESSAGE(LogLevel::Critical,
                    "[Network] Send message error: empty message id or receiver identifiers for response message");
        return false;
    }
    if (!m_node) {
        LOG_MESSAGE(LogLevel::Critical, "[Network] Send message error: accountController is bye 1!");
        return false;
    }
    AccountController* accounts = m_node->account_controller();
    if (!accounts) {
        LOG_MESSAGE(LogLevel::Critical, "[Network] Send message error: accountController is bye 2!");
        return false;
    }
    if (!accounts->has_current_profile()) {
        LOG_MESSAGE(LogLevel::Critical, "[Network] Send message error: accountController is empty!");
        return false;
    }
    // A warning is enough, because send_data sets the mode of a response to Focused itself.
    if (status == MessageStatus::Response && mode != SendMode::Focused)
        LOG_MESSAGE(LogLevel::Warning,
                    "[Network] Send message warning: incorrect type send for response message, set to focused, "
                    "type: {}",
                    type);
    return true;
}

// Makes and signs the message, finds its target and sends it. prepare_broadcast has to come before
// wire_message, which packs the body: lists filled in later would not reach the peers. The
// responder's message id goes into the body, so a response carries the id of its request, while an
// empty one makes make_init_message draw a new id.
std::string NetworkManager::send_data(const std::string& packed, MessageType type, SendMode mode,
                                      MessageStatus status, const Responder& responder) {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return {};
    const Actor<KeyPrivate>& system = accounts->system_actor();
    if (status == MessageStatus::Response) mode = SendMode::Focused;

    auto body = make_init_message(packed, mode, type, status, system.id_, responder.message_id, node_identifier());
    if (!body) return {};
    if (mode == SendMode::Broadcast) prepare_broadcast(*body);
    auto wire = body->wire_message(system.key_);
    if (!wire) return {};

    // The target is the peer that delivered the request, found by its id, unless the responder
    // names a receiver, which wins. Of several receivers the first in the set is used. Focused
    // sends to the target and Except leaves it out; the other modes do not look at it.
    std::string target;
    if (!responder.message_id.empty()) {
        const auto view = m_received_ids.lock();
        if (const auto found = view->find(responder.message_id); found != view->end())
            target = found->second.identifier;
    }
    if (!responder.receiver_identifiers.empty()) target = *responder.receiver_identifiers.begin();

    send_to_sockets(*wire, *body, mode, target, type, status);
    return body->id;
}

// Updates the lists that keep a broadcast from going round. Say A has peers B and C: it sends
// sent_to as A, B, C with passed empty. When B relays, those three move to passed, and sent_to
// becomes B and its peers, say A, C and D. send_to_sockets skips whoever is in passed, so B sends
// to D alone. The move must come before the clear.
void NetworkManager::prepare_broadcast(MessageBody& body) {
    body.passed.insert(body.sent_to.begin(), body.sent_to.end());
    body.sent_to.clear();
    body.sent_to.insert(node_identifier());
    const auto view = m_connections.lock();
    for (SocketService* socket : *view) body.sent_to.insert(socket->identifier().toStdString());
}

// Picks the sockets for a message that is already packed and signed. The random modes draw from
// the active peers and return early; the others walk the set once and test each peer by its mode.
// The body is read here just for its passed list, as the bytes that go out are those in wire, and
// a change to it now would have no effect on them.
void NetworkManager::send_to_sockets(const std::string& wire, const MessageBody& body, SendMode mode,
                                     const std::string& target, MessageType type, MessageStatus) {
    if (!has_active_connection()) return;
    const int priority = priority_of(type);
    const QByteArray bytes(wire.data(), static_cast<qsizetype>(wire.size()));
    const auto view = m_connections.lock();

    if (mode == SendMode::NeighboursRandom || mode == SendMode::OneNeighbourRandom) {
        std::vector<SocketService*> active;
        for (SocketService* socket : *view)
            if (socket->isActive()) active.push_back(socket);
        std::mt19937 generator{std::random_device{}()};
        std::shuffle(active.begin(), active.end(), generator);
        // With few neighbours the random modes reach all of them (three at most).
        const std::size_t count = mode == SendMode::OneNeighbourRandom ? 1 : 3;
        for (std::size_t i = 0; i < std::min(count, active.size()); ++i) active[i]->sendMessage(bytes, priority);
        return;
    }

    if (wire.size() > kBigMessageBytes && type != MessageType::DfsFileExistNotification &&
        type != MessageType::DfsFileFragment)
        LOG_MESSAGE(LogLevel::None, "Message: BIG {} {}", wire.size(), type);

    QElapsedTimer timer;
    timer.start();
    for (SocketService* socket : *view) {
        if (!socket->isActive()) continue;
        // Once the random modes are out of the way, a Light peer gets what is addressed to it and
        // is left out of general traffic.
        if (socket->mode() == SocketMode::Light && mode != SendMode::Focused) continue;
        const std::string identifier = socket->identifier().toStdString();
        bool chosen = false;
        switch (mode) {
        case SendMode::Neighbours:
            chosen = true;
            break;
        case SendMode::Broadcast:
            chosen = !body.passed.contains(identifier);
            break;
        case SendMode::Except:
            chosen = identifier != target;
            break;
        case SendMode::Focused:
            chosen = identifier == target;
            break;
        default:
            break;
        }
        if (!chosen) continue;
        {
            // The lock covers this one addition and not sendMessage, so other threads counting
            // bytes do not wait for a send.
            const std::unique_lock lock(m_traffic->mutex);
            m_traffic->by_ip[socket->ip().toStdString()].sent += wire.size();
        }
        socket->sendMessage(bytes, priority);
        // Two connections can carry the same identifier, and the peer needs the message once.
        if (mode == SendMode::Focused) break;
    }
    if (timer.elapsed() > kSlowSendMs) LOG_MESSAGE(LogLevel::None, "____ send {} ms {}", timer.elapsed(), type);
}

// Passes a broadcast on under its creator's signature, once per message id. The copy gets this
// node's actor as sender and new passed and sent_to lists. The hash covers none of these, so the
// old signature still fits and is appended as it came; a change to id, type, status, send mode or
// data would break it.
void NetworkManager::resend_broadcast(const NetworkPackageStorage& package) {
    if (package.body.send_mode != SendMode::Broadcast) {
        LOG_MESSAGE(LogLevel::Warning, "Send Broadcast Message error - wrong network send type: {}",
                    package.body.send_mode);
        return;
    }
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return;
    // The view is held to the end of the method, so testing for the id and recording it form one
    // step and two relays of the same message cannot both go through.
    const auto relayed = m_relayed_broadcasts.lock();
    if (relayed->contains(package.body.id)) {
        LOG_MESSAGE(LogLevel::Warning,
                    "Send Broadcast Message error - message with the same message ID has already been sent: {}",
                    package.body.id);
        return;
    }
    MessageBody copy = package.body;
    copy.sender = accounts->system_actor().id_;
    copy.passed.insert(package.identifier);
    prepare_broadcast(copy);
    const std::string wire = copy.pack() + package.signature;
    send_to_sockets(wire, copy, SendMode::Broadcast, {}, MessageType::Unknown, MessageStatus::NoStatus);
    // dispatch reads this identifier when a response to the broadcast arrives, and sends it back
    // to the peer recorded here.
    relayed->insert_or_assign(package.body.id, IdRecord{package.identifier, QDateTime::currentDateTimeUtc()});
}

// ---------------------------------------------------------------------------
// Receiving

bool NetworkManager::checkMsgCount(const std::string& message) {
    // Lets as many identical copies through as there are connections, then refuses one and forgets
    // the message. With 3 connections the first copy is stored with count 0, the second and third
    // raise it to 1 and 2, and the fourth meets 2 == 3 - 1, is refused and clears the record.
    // dispatch tests repeats separately, by message id.
    const std::string key = Utils::calculate_hash(message);
    const auto found = m_message_counts.find(key);
    if (found == m_message_counts.end()) {
        m_message_counts.emplace(key, CountRecord{0, now_seconds()});
        return true;
    }
    const std::size_t connections = m_connections.lock()->size();
    if (connections == 0 || static_cast<std::size_t>(found->second.count) == connections - 1) {
        m_message_counts.erase(found);
        return false;
    }
    ++found->second.count;
    return true;
}

// Meant to run just ahead of the message_received calls for the same messages. It decodes the run
// in one go, so that precheck sees the packages together. A message that does not decode keeps its
// place with an empty package, which keeps the queue in step with the run.
void NetworkManager::messages_arriving(const std::vector<std::string>& messages) {
    m_arrivals.clear();
    if (!node_enabled) return;
    std::vector<const NetworkPackageStorage*> packages;
    packages.reserve(messages.size());
    for (const std::string& message : messages) {
        Arrival& arrival = m_arrivals.emplace_back(Arrival{message, decode_wire(message, {}, false)});
        // These pointers refer to elements of m_arrivals while more are still being added, so the
        // container must keep its elements in place as it grows. A deque does that; a vector would
        // leave them dangling.
        if (arrival.package) packages.push_back(&*arrival.package);
    }
    m_authenticator->precheck(packages);
}

// Gives the prepared package for the next message, or nothing when no run was announced, the
// decoding had failed or the order does not match. message_received treats these cases alike and
// decodes the message itself.
std::optional<NetworkPackageStorage> NetworkManager::take_arrival(const std::string& message) {
    if (m_arrivals.empty()) return std::nullopt;
    Arrival arrival = std::move(m_arrivals.front());
    m_arrivals.pop_front();
    // Out of step with the announced run (a handler ran another run in
    // between): the rest is decoded as it comes.
    if (arrival.wire != message) {
        m_arrivals.clear();
        return std::nullopt;
    }
    return std::move(arrival.package);
}

std::optional<NetworkPackageStorage> NetworkManager::decode_wire(const std::string& message, const std::string& ip,
                                                                 bool log) {
    // This must come first: body_size below is unsigned, and for a shorter message the subtraction
    // would wrap round to a huge length.
    if (message.size() < message_signature_size) {
        if (log)
            LOG_MESSAGE(LogLevel::Warning,
                        "[NetworkManager] Dropped a message of {} bytes from {}: shorter than a signature",
                        message.size(), ip);
        return std::nullopt;
    }
    const std::size_t body_size = message.size() - message_signature_size;
    auto body = MessagePack::deserialize<MessageBody>(message.data(), body_size);
    if (!body) {
        if (log) LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] message_received: can't deserialize message body");
        return std::nullopt;
    }
    // The creator's id names the key to check and, later, files: a text
    // that is no actor id goes no further.
    if (const auto creator = ActorId::from_string(body->init_sender.text()); !creator || creator->is_empty()) {
        if (log)
            LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] Dropped {} {} from {}: its creator is no actor id",
                        body->type, body->id, ip);
        return std::nullopt;
    }
    // The identifier in the middle stays empty, as the bytes do not tell which connection they
    // came over; message_received fills it in. The signature is the tail after the body.
    return NetworkPackageStorage{std::move(*body), {}, message.substr(body_size)};
}

void NetworkManager::message_received(const std::string& message, const std::string& ip,
                                      const std::string& identifier) {
    // The order below matters: take_arrival runs before checkMsgCount so that a refused copy still
    // leaves the queue. The other way round, the next message would meet the wrong entry, and the
    // rest of the run would be decoded twice.
    if (!node_enabled) return;
    // A message of the announced run was decoded then; one that did not
    // decode is decoded again here, for its log line.
    auto package = take_arrival(message);
    if (!checkMsgCount(message)) {
        LOG_MESSAGE(LogLevel::None,
                    "[Network Manager] checkMsgCount have returned false: such message has been already added");
        return;
    }
    if (!package) package = decode_wire(message, ip, true);
    if (!package) return;
    package->identifier = identifier;
    dispatch(std::move(*package), message.size(), ip);
}

// Takes a decoded message through its steps: early drop of repeats, signature check, learning the
// first node's actor, recording the id, passing back responses to relayed broadcasts, and then the
// handlers in route. Held messages enter here a second time through release_held_messages, so no
// step ahead of the hold may mark a message as seen, or it would be dropped on its return.
void NetworkManager::dispatch(NetworkPackageStorage package, std::size_t wire_size, const std::string& ip) {
    const MessageBody& body = package.body;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    const bool has_profile = accounts && accounts->has_current_profile();

    // Copies of requests the node has seen, and its own messages coming
    // back, end here before any signature is checked. A profile signed in on
    // several nodes signs on each with the same system actor: only the node
    // identifier tells this node's messages from those of its other devices,
    // whose announcements it must take in.
    if (body.status == MessageStatus::NoStatus || body.status == MessageStatus::Request) {
        // These three types go on to the signature check even when their id is known. A repeat of
        // one then ends at the second id test below, still before a handler runs.
        const bool always = body.type == MessageType::NewActor || body.type == MessageType::CoinReward ||
                            body.type == MessageType::DagTransaction;
        if (!always) {
            if (m_received_ids.lock()->contains(body.id)) return;
            if (has_profile && body.init_sender == accounts->system_actor().id_ &&
                body.init_identifier == node_identifier())
                return;
        }
    }

    switch (m_authenticator->check(package)) {
    case SenderAuthenticator::Verdict::Verified:
        break;
    case SenderAuthenticator::Verdict::Forged:
        LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] Dropped {} {} from {} via {}: signature check failed",
                    body.type, body.id, body.init_sender, ip);
        return;
    case SenderAuthenticator::Verdict::UnknownSender: {
        // The message is set aside with its address and wire size, which dispatch needs again
        // later. Just the first message held for a sender asks the index for the actor, so a burst
        // from one unknown sender does not repeat that call.
        const ActorId sender = ActorId::from_string(body.init_sender.text()).value_or(ActorId());
        bool first_for_sender = false;
        if (!m_authenticator->hold({package, ip, wire_size, now_seconds()}, first_for_sender)) {
            LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] Dropped {} {} from unknown sender {}: too many held",
                        body.type, body.id, sender);
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] Holding {} {} until sender {} is known", body.type, body.id,
                    sender);
        if (first_for_sender) {
            if (ActorIndex* index = m_node ? m_node->actor_index() : nullptr) (void)index->get_actor(sender, true);
        }
        return;
    }
    }

    // A relay puts its own actor as the sender: a verified message whose
    // creator is its sender, on the first node's connection, was made by the
    // first node, which names its actor.
    if (body.init_sender == body.sender) {
        std::lock_guard lock(m_first_node_mutex);
        // Learned once and then kept until set_first_node changes the address. route compares
        // creators with it to recognise what the first node made itself.
        if (m_first_node_actor.is_empty() && !m_first_node.empty() && ip == m_first_node) {
            m_first_node_actor = body.init_sender;
            LOG_MESSAGE(LogLevel::None, "[NetworkManager] First node {} is actor {}", ip, m_first_node_actor);
        }
    }

    // The id is recorded after the signature check, so a message that fails it does not use up the
    // id of a genuine one. The repeated test is needed for the three types that skipped the first,
    // and for a held message if another copy has run in the meantime.
    if (body.status == MessageStatus::NoStatus || body.status == MessageStatus::Request) {
        const auto view = m_received_ids.lock();
        if (view->contains(body.id)) return;
        // UTC: a local time reads the time zone file on every message.
        view->emplace(body.id, IdRecord{package.identifier, QDateTime::currentDateTimeUtc()});
    } else if (body.status == MessageStatus::Response) {
        // A response carries the id of the message it answers. If this node relayed that
        // broadcast, the answer belongs to somebody further back, so it goes to the peer the
        // broadcast came from and is not handled here. As in resend_broadcast, the creator's
        // signature is kept, because sender and passed are outside the hash.
        const auto relayed = m_relayed_broadcasts.lock();
        if (const auto found = relayed->find(body.id); found != relayed->end()) {
            if (!has_profile) return;
            MessageBody copy = body;
            copy.sender = accounts->system_actor().id_;
            copy.passed.insert(node_identifier());
            const std::string wire = copy.pack() + package.signature;
            send_to_sockets(wire, copy, SendMode::Focused, found->second.identifier, MessageType::Unknown,
                            MessageStatus::NoStatus);
            return;
        }
    }

    Responder responder;
    responder.type = body.type;
    responder.ip = ip;
    // Replies through this responder go to the peer that delivered the message, which need not be
    // its creator. The id set below lets the nodes in between pass a reply back step by step.
    if (!package.identifier.empty()) responder.receiver_identifiers.insert(package.identifier);
    responder.message_id = body.id;
    responder.init_sender = ActorId::from_string(body.init_sender.text()).value_or(ActorId());
    responder.init_identifier = body.init_identifier;
    responder.network_manager = this;
    const bool from_network_id = body.init_sender == network_id();
    LuminanceManager* luminance = m_node ? m_node->luminance_manager() : nullptr;
    const LuminancePeer peer{body.init_sender, body.init_identifier};
    // The weight is a read of the luminance table; handlers that take no
    // Responder (custom messages and announced actors, the bulk of what a
    // node relays) never look at it.
    const bool weighed = body.type != MessageType::Custom && body.type != MessageType::NewActor;
    if (weighed) {
        // A value of -1, which also stands for a missing manager, counts as weight 1. A message
        // made by the network id's actor weighs ten times as much: 4 becomes 40, and no value
        // becomes 10.
        int weight = luminance ? luminance->luminance(peer) : -1;
        if (weight == -1) weight = 1;
        responder.luminance = from_network_id ? weight * 10 : weight;
    }

    {
        const std::unique_lock lock(m_traffic->mutex);
        m_traffic->by_ip[ip].received += wire_size;
    }
    // The weight above was read before this increase, so a broadcast does not add to its own
    // weight.
    if (luminance && body.send_mode == SendMode::Broadcast && body.type != MessageType::Custom)
        luminance->increase(peer);

    route(package, responder);

    const bool may_store_actors = body.type == MessageType::NewActor || body.type == MessageType::Actor ||
                                  body.type == MessageType::Actors || body.type == MessageType::ActorsHash;
    // The handler may just have stored the actor that held messages are waiting for, so this comes
    // after route. The count test spares the call when nothing is held.
    if (may_store_actors && m_authenticator->held_count() > 0) release_held_messages();
}

void NetworkManager::release_held_messages() {
    // A released message goes through dispatch from the start, signature check included, now that
    // its sender can be looked up. If it brings an actor itself, dispatch calls this method again
    // from inside the loop.
    for (auto& held : m_authenticator->take_releasable()) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] Sender {} known now: running {} {}",
                    held.package.body.init_sender, held.package.body.type, held.package.body.id);
        // The copy check ran when the message arrived.
        dispatch(std::move(held.package), held.wire_size, held.ip);
    }
}

void NetworkManager::log_unhandled(const MessageBody& body, const char* handler) {
    LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] Unhandled type {} ({}): {} is not available on this node",
                body.type, body.status, handler);
}

// Hands a verified message to the handler for its type. The services are looked up once, and any
// of them may be null, so the cases test the pointer before they use it. Relaying is decided in
// each case: some types are relayed only on the handler's word, others whatever it says, and the
// rest not at all.
void NetworkManager::route(const NetworkPackageStorage& package, const Responder& responder) {
    const MessageBody& body = package.body;
    const MessageStatus status = body.status;
    const bool from_network_id = body.init_sender == network_id();
    // Made by the first node, not only delivered by it: the first node
    // forwards answers of others to the broadcasts it relayed.
    const ActorId first_actor = first_node_actor();
    // Both parts must hold: the creator is the first node's actor, and the message came from the
    // first node's address. Until dispatch has learned that actor, no message counts as made by
    // the first node.
    const bool from_first_node = !first_actor.is_empty() && body.init_sender == first_actor &&
                                 responder.ip == first_node_address();
    ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
    Dag* dag = m_node ? m_node->dag() : nullptr;
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    DirsManager* dirs = dfs ? &dfs->dirs_manager() : nullptr;
    // Answers that rewrite the stored chain are taken only from the nodes the
    // synchronisation trusts; any other is dropped, and said so.
    const auto drop_untrusted = [&] {
        LOG_MESSAGE(LogLevel::Warning,
                    "[NetworkManager] Dropped {} {} from {} via {}: an answer from an untrusted node", body.type,
                    body.id, body.init_sender, responder.ip);
    };
    const auto untrusted_answer = [&] {
        if (from_network_id || from_first_node) return false;
        drop_untrusted();
        return true;
    };

    switch (body.type) {
    case MessageType::Custom: {
        const auto custom = decode_payload<CustomMessage>(body, "for custom message");
        if (!custom) return;
        // One or the other: with custom_messages on, the message goes out as a signal together
        // with its package and is not relayed here; otherwise this node just passes it on.
        if (m_node && m_node->custom_messages())
            emit customMessageReceived(package, *custom);
        else
            resend_broadcast(package);
        return;
    }
    case MessageType::NewActor: {
        const auto actor = decode_payload<Actor<KeyPublic>>(body, "for new actor");
        if (!actor || !actors) return;
        // The index decides whether the announcement travels on. When it returns false, the
        // message ends at this node.
        if (actors->network_new_actor(*actor)) resend_broadcast(package);
        return;
    }
    case MessageType::Actor:
        // A request for one actor is answered from the index; a response
        // carries an actor record, kept when it proves its own key.
        if (!actors) return;
        if (status == MessageStatus::Request) {
            const auto id = MessagePack::deserialize<std::string>(body.data);
            if (!id) return;
            const auto wanted = ActorId::from_string(*id);
            if (!wanted || wanted->is_empty()) return;
            const auto actor = actors->get_actor(*wanted, false);
            if (actor) responder.send(*actor, MessageType::Actor, SendMode::Focused, MessageStatus::Response);
        } else if (status == MessageStatus::Response) {
            const auto actor = MessagePack::deserialize<Actor<KeyPublic>>(body.data);
            // The answer may come from any peer, so the record must pass self_certified before it
            // is kept. An actor the index already has is not replaced.
            if (actor && SenderAuthenticator::self_certified(*actor) && !actors->exists(actor->id_))
                (void)actors->add_actor(*actor);
        }
        return;
    case MessageType::Actors:
        if (status == MessageStatus::Request) {
            (void)decode_payload<std::set<ActorId>>(body, "for ignored ActorId in {} state");
        } else if (status == MessageStatus::Response) {
            const auto list = decode_payload<std::vector<Actor<KeyPublic>>>(body, "for actors vector in {} state");
            if (list && actors) actors->network_actors(*list);
        }
        return;
    case MessageType::ActorsHash:
        if (status == MessageStatus::Request) {
            const auto digest = decode_payload<std::pair<std::uint64_t, std::vector<std::uint8_t>>>(body, "in {} state");
            if (digest && actors) actors->network_actors_hash(digest->first, digest->second, responder);
        } else if (status == MessageStatus::Response) {
            const auto list = decode_payload<std::vector<Actor<KeyPublic>>>(body, "{} state");
            if (list && actors) actors->network_actors(*list);
        }
        return;
    case MessageType::DagTransaction: {
        const auto transaction = decode_payload<Transaction>(body, "for transaction");
        if (!transaction) return;
        // The delivering peer gets its mark only if the DAG accepts the transaction. The relay
        // below does not depend on that, so a node without a DAG still passes transactions on.
        if (dag && dag->network_transaction(*transaction)) note_delivery(package.identifier);
        resend_broadcast(package);
        return;
    }
    case MessageType::DagTransactionResult: {
        // Results are taken from the network id's actor alone. Others end here without a log line,
        // unlike the untrusted answers below.
        if (!from_network_id) return;
        const auto result = decode_payload<TransactionResult>(body, "for transaction result");
        if (result && dag) dag->network_transaction_result(*result);
        return;
    }
    case MessageType::DagSections:
        if (status == MessageStatus::Request) {
            const auto range = decode_payload<SectionRange>(body, "for dag sync vector");
            // hex_range has to come before the call below, which dereferences both conversions and
            // would otherwise act on an empty result.
            if (!range || !hex_range(*range) || !dag) return;
            dag->network_request_sections(*BigNumber::create(range->first, NumeralBase::Hexadecimal),
                                          *BigNumber::create(range->last, NumeralBase::Hexadecimal), responder);
        } else if (status == MessageStatus::Response) {
            // Sections from a peer rewrite stored ones: only the nodes the
            // synchronisation trusts may send them.
            if (untrusted_answer()) return;
            const auto payload = decode_payload<std::string>(body, "for dag sync vector");
            if (payload && dag) {
                dag->network_sections(*payload, responder);
                note_delivery(package.identifier);
            }
        }
        return;
    case MessageType::DagLightData:
        if (status == MessageStatus::Request) {
            // Served to any verified peer: a network of these nodes has no
            // other node to give a joining one its balances.
            if (decode_payload<bool>(body, "for dag sync vector") && dag) dag->network_request_light_data(responder);
        } else if (status == MessageStatus::Response) {
            if (untrusted_answer()) return;
            const auto light = decode_payload<DagLightPackage>(body, "for dag sync light");
            if (light && dag) dag->network_light_data(*light, responder);
        }
        return;
    case MessageType::DagIntervalHash: {
        const auto interval = decode_payload<HashInterval>(body, "for hash interval");
        if (interval && dag) dag->network_interval_hash(*interval, responder);
        return;
    }
    case MessageType::DagSyncLastInfo:
        if (status == MessageStatus::Request) {
            if (decode_payload<bool>(body, "for dag sync vector") && dag) dag->network_request_sync_last_info(responder);
        } else if (status == MessageStatus::Response) {
            if (untrusted_answer()) return;
            const auto info = decode_payload<DagLastInfo>(body, "for dag sync vector");
            if (info && dag) dag->network_sync_last_info(*info, responder);
        }
        return;
    case MessageType::DagControlRangeRequest: {
        // Decoded without decode_payload, so a request that does not decode ends here without a
        // warning.
        const auto request = MessagePack::deserialize<ControlRangeRequest>(body.data);
        if (request && dag) dag->network_control_range_request(*request, responder);
        return;
    }
    case MessageType::DagControlRangeResponse: {
        // Controls decide which sections are cleared and fetched again: the
        // network id's node alone may send them.
        if (!from_network_id) {
            drop_untrusted();
            return;
        }
        const auto response = decode_payload<DagControlRangeResponse>(body, "for dag control");
        if (response && dag) dag->network_control_range_response(*response, responder);
        return;
    }
    case MessageType::DagFileSections:
        if (status == MessageStatus::Request) {
            const auto range = decode_payload<SectionRange>(body, "for file sections request");
            if (!range || !hex_range(*range) || !dag) return;
            dag->network_request_file_sections(*BigNumber::create(range->first, NumeralBase::Hexadecimal),
                                               *BigNumber::create(range->last, NumeralBase::Hexadecimal), responder);
        } else if (status == MessageStatus::Response) {
            if (untrusted_answer()) return;
            const auto payload = decode_payload<std::string>(body, "for file sections response");
            if (payload && dag) dag->network_file_sections(*payload, responder);
        }
        return;
    case MessageType::CoinReward: {
        // Decoded at any status; only a request has a handler.
        const auto reward = decode_payload<Dfs::Reward::RequestReward>(body, "for coin reward");
        // From here the relay depends on the reward service: the message goes on only if the
        // service returns true, and it stops at a node that has no such service.
        if (!reward || status != MessageStatus::Request) return;
        DataMiningManager* mining = m_node ? m_node->data_mining_manager() : nullptr;
        if (!mining) {
            log_unhandled(body, "the mining reward service");
            return;
        }
        if (mining->network_coin_reward(*reward, responder)) resend_broadcast(package);
        return;
    }
    case MessageType::DfsStoreFile: {
        const auto data = decode_payload<Dfs::FileData>(body, "for file data");
        // This type, DfsFileRemove, DfsVectorCreation and DfsVectorAdd are relayed whatever the
        // local store makes of them, so a node without a file store still carries them to nodes
        // that have one.
        if (data && dfs) (void)dfs->network_store_file(data->owner, data->row, Dfs::NetworkStoreFile::Network);
        resend_broadcast(package);
        return;
    }
    case MessageType::DfsFileRemove: {
        const auto removal = decode_payload<Dfs::Packets::RemoveFile>(body, "for file remove");
        if (removal && dfs) dfs->network_file_remove(removal->owner, removal->file_id, removal->sign, removal->timestamp);
        resend_broadcast(package);
        return;
    }
    case MessageType::DfsVectorCreation: {
        const auto content = decode_payload<Dfs::Packets::DfsVectorContentPackage>(body, "for vector creation");
        // The same handler as for DfsVectorContent. The difference is that a creation is relayed,
        // while content stops at the node that received it.
        if (content && dfs) dfs->network_vector_content(*content);
        resend_broadcast(package);
        return;
    }
    case MessageType::DfsVectorAdd: {
        const auto add = decode_payload<Dfs::Packets::VectorRowAdd>(body, "for vector row");
        if (add && dfs) dfs->network_vector_add(add->owner, add->file_id, add->row);
        resend_broadcast(package);
        return;
    }
    case MessageType::DfsSyncDirs:
        if (status == MessageStatus::Request) {
            if (dirs) dirs->network_request_sync(responder);
        } else if (status == MessageStatus::Response) {
            const auto mark = decode_payload<std::uint64_t>(body, "for last modified");
            if (mark && dirs) dirs->network_response_sync(*mark, responder);
        }
        return;
    case MessageType::DfsSyncDirsRows:
        (void)decode_payload<std::vector<Dfs::Tables::DirsFile::DirsSpace::DirsRow>>(body, "for dirs rows");
        return;
    case MessageType::DfsSyncDirRows:
        if (status == MessageStatus::Request) {
            (void)decode_payload<std::string>(body, "for dirs row");
        } else if (status == MessageStatus::Response) {
            const auto rows = decode_payload<std::vector<DirsManager::OwnerRows>>(body, "for dir rows");
            if (rows && dirs) dirs->network_sync_dir_rows(*rows, responder);
        }
        return;
    case MessageType::DfsTempSyncAll:
        if (decode_payload<bool>(body, "for sync all") && dirs) dirs->network_temp_sync_all(responder);
        return;
    case MessageType::RequestDfsSize: {
        const auto request = decode_payload<Dfs::Packets::RequestDfsSize>(body, "for dfs size request");
        if (request && dfs) dfs->network_request_dfs_size(request->actor, responder);
        return;
    }
    case MessageType::ResponseDfsSize: {
        const auto answer = decode_payload<Dfs::Packets::ResponseDfsSize>(body, "for dfs size response");
        if (!answer) return;
        // Raises the maximum without a lock. When the exchange fails, largest is loaded with the
        // current value and the test runs again. With 100 stored and an answer of 150, another
        // thread may store 200 first: the exchange fails, 150 is no longer larger, and the loop
        // ends with 200 kept.
        std::uint64_t largest = g_largest_dfs_size.load();
        while (answer->size > largest && !g_largest_dfs_size.compare_exchange_weak(largest, answer->size)) {
        }
        return;
    }
    case MessageType::DfsFileState:
        if (status == MessageStatus::Request) {
            const auto link = decode_payload<Dfs::FileLink>(body, "for file link");
            if (link && dfs) dfs->network_file_state_request(link->owner_id, link->file_id, responder);
        } else if (status == MessageStatus::Response) {
            const auto state = decode_payload<Dfs::Packets::FileState>(body, "for file state");
            if (state && dfs) dfs->network_file_state_response(*state, responder);
        }
        return;
    case MessageType::DfsFileExistNotification: {
        const auto state = decode_payload<Dfs::Packets::FileState>(body, "for file state");
        // A notification is handled like a file state response that nobody asked for, so its
        // status is not looked at.
        if (state && dfs) dfs->network_file_state_response(*state, responder);
        return;
    }
    case MessageType::DfsFileRequest: {
        const auto request = decode_payload<Dfs::FileLinkFragment>(body, "for file request");
        if (request && dfs) dfs->load_manager().network_file_request(*request, responder);
        return;
    }
    case MessageType::DfsFileFragment: {
        const auto fragment = decode_payload<Dfs::Packets::FragmentData>(body, "for FragmentData");
        // dispatch puts one receiver into the responder, the peer that delivered the message. The
        // load manager gets that peer's identifier in place of the whole responder.
        if (fragment && dfs) dfs->load_manager().network_file_fragment(*fragment, Dfs::first_receiver(responder));
        return;
    }
    case MessageType::DfsFileRequestContinueUpload: {
        const auto link = decode_payload<Dfs::FileLink>(body, "for continue upload");
        if (!link || !dfs) return;
        // The two directions end in different places: the controller answers a request to
        // continue, while a response goes to the load manager with the peer it came from.
        if (status == MessageStatus::Request)
            dfs->network_continue_upload(*link, responder);
        else if (status == MessageStatus::Response)
            (void)dfs->load_manager().network_continue_upload(*link, Dfs::first_receiver(responder));
        return;
    }
    case MessageType::DfsCollectionRequest: {
        const auto request = decode_payload<std::pair<ActorId, std::string>>(body, "for collection request");
        if (request && dfs) dfs->network_request_collection(request->first, request->second, responder);
        return;
    }
    case MessageType::DfsCollectionContent: {
        const auto content =
            decode_payload<std::tuple<ActorId, std::string, std::vector<DbRow>>>(body, "for collection content");
        if (content && dfs)
            dfs->network_collection_content(std::get<0>(*content), std::get<1>(*content), std::get<2>(*content));
        return;
    }
    case MessageType::DfsCollectionHistory: {
        const auto history = decode_payload<std::tuple<ActorId, std::string, std::vector<HistoricalCollectionRow>>>(
            body, "for collection history");
        if (history && dfs)
            dfs->network_collection_history(std::get<0>(*history), std::get<1>(*history), std::get<2>(*history));
        return;
    }
    case MessageType::DfsCollectionRowChange: {
        const auto change =
            decode_payload<std::tuple<ActorId, std::string, HistoricalCollectionRow>>(body, "for collection row");
        if (change && dfs)
            dfs->network_collection_row_change(std::get<0>(*change), std::get<1>(*change), std::get<2>(*change),
                                               responder);
        return;
    }
    case MessageType::DfsVectorContent: {
        const auto content = decode_payload<Dfs::Packets::DfsVectorContentPackage>(body, "for vector content");
        if (content && dfs) dfs->network_vector_content(*content);
        return;
    }
    case MessageType::ShareConnections:
        if (status == MessageStatus::Request)
            share_connections_request(responder);
        else if (status == MessageStatus::Response)
            share_connections_response(package);
        return;
    default:
        // A type without a case is neither handled nor relayed.
        LOG_MESSAGE(LogLevel::Critical, "[NetworkManager/messageReceived] Not supported message type: {} ({})",
                    body.type, static_cast<int>(body.type));
        return;
    }
}

// Answers with the addresses of this node's other peers. Each address is packed as a string of its
// own and the list is then packed again, which is the form share_connections_response takes apart.
// The requester itself is left out, and when there is no one else to name, no answer is sent.
void NetworkManager::share_connections_request(const Responder& responder) {
    LOG_MESSAGE(LogLevel::None, "Achieved ShareConnections(Request) {}", responder.message_id);
    const std::string requester =
        responder.receiver_identifiers.empty() ? std::string() : *responder.receiver_identifiers.begin();
    std::vector<std::string> packed;
    {
        const auto view = m_connections.lock();
        for (SocketService* socket : *view) {
            if (socket->identifier().toStdString() == requester || socket->ip().isEmpty()) continue;
            packed.push_back(MessagePack::serialize(socket->ip().toStdString()));
        }
    }
    if (packed.empty()) return;
    send(packed, MessageType::ShareConnections, SendMode::Focused, MessageStatus::Response, responder);
}

// Dials the listed addresses that are neither ignored nor in the connection set. An entry that
// does not decode is logged and skipped, and the rest of the list is still read. Unlike
// on_share_connections, this path has addresses and no identifiers to compare.
void NetworkManager::share_connections_response(const NetworkPackageStorage& package) {
    LOG_MESSAGE(LogLevel::None, "Achieved ShareConnections(Response) {}", package.body.id);
    const auto list = decode_payload<std::vector<std::string>>(package.body, "for ips vector in {} state");
    if (!list) return;
    std::size_t dials = 0;
    for (const std::string& item : *list) {
        const auto ip = MessagePack::deserialize<std::string>(item);
        if (!ip) {
            LOG_MESSAGE(LogLevel::Warning, "[NetworkManager] {} deserialization failed for string container in {} state",
                        package.body.type, package.body.status);
            continue;
        }
        if (m_ignored_addresses.contains(*ip)) continue;
        const auto view = m_connections.lock();
        const bool known =
            std::any_of(view->begin(), view->end(), [&](SocketService* s) { return s->ip().toStdString() == *ip; });
        if (known) continue;
        // The old value is compared, so kMaxSharedDials new addresses are dialled and the next one
        // ends the loop. Addresses skipped above do not count.
        if (dials++ == kMaxSharedDials) break;
        emit connect_to_node(QString::fromStdString(*ip), Network::Protocol::WebSocket, false, false, false);
    }
}

// The highest size reported to this process since it started, and 0 until a peer has answered. It
// does not go down when later answers are smaller.
std::uint64_t NetworkManager::largest_dfs_size() { return g_largest_dfs_size.load(); }
