#pragma once

// The node's side of the peer-to-peer network: the WebSocket server, the set
// of peer connections and its limit, the send path (envelopes signed by the
// profile's system actor, sent by mode and priority, broadcasts relayed once
// and never back where they came from), the dispatcher of received messages,
// the reconnection of lost peers and of the first node, and the traffic
// counters. One per node, on the node's thread; sends may start on any thread.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QNetworkAddressEntry>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

#include "chain/dag_network.h"
#include "network/connection_admission.h"
#include "network/custom_message.h"
#include "network/isocket_service.h"
#include "network/log_throttle.h"
#include "network/message_body.h"
#include "network/network_status.h"
#include "network/responder.h"
#include "network/socket_host.h"
#include "network/socket_types.h"
#include "utils/bignumber.h"
#include "utils/guarded.h"
#include "utils/message_pack.h"

class OstrelNode;
class PortMapping;
class SenderAuthenticator;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocketServer;

using SectionId = BigNumber;

// Bytes sent to and received from each peer address, for the whole process.
struct TrafficTable {
    struct Counters {
        std::uint64_t sent = 0;
        std::uint64_t received = 0;
    };
    std::shared_mutex mutex;
    std::unordered_map<std::string, Counters> by_ip;
};

class NetworkManager : public QObject, public SocketHost, public DagNetwork {
    Q_OBJECT

public:
    // Active connections the node keeps at most.
    static constexpr int max_connections = 5;
    // Lifetime of the entries of the id and copy maps.
    static constexpr int message_record_seconds = 120;
    static constexpr int purge_interval_ms = 20000;
    static constexpr int reconnection_interval_ms = 5000;
    // An accepted connection must have completed its WebSocket upgrade and
    // its handshake within this time.
    static constexpr std::int64_t handshake_deadline_ms = 10000;
    static constexpr int admission_sweep_ms = 1000;

    struct IdRecord {
        std::string identifier;
        QDateTime time;
    };
    struct CountRecord {
        int count = 0;
        std::int64_t seconds = 0;
    };
    struct ReconnectEntry {
        std::int64_t attempts = 0;
        std::int64_t next_attempt_ms = 0;
    };

    // The two built-in nodes dialled when no other first node is known, in
    // order of priority: a setting of the process, empty unless configured.
    static void set_seed_nodes(std::vector<std::string> nodes);
    static std::vector<std::string> seed_nodes();

    NetworkManager(OstrelNode* node, quint16 port);
    ~NetworkManager() override;

    // --- sending -----------------------------------------------------------

    // Packs the payload and sends it; the message id, empty when refused.
    template <typename T>
    std::string send(const T& payload, MessageType type, SendMode mode, MessageStatus status,
                     const Responder& responder) {
        if (!check_send(type, mode, status, responder)) return {};
        return send_data(MessagePack::serialize(payload), type, mode, status, responder);
    }
    // A broadcast that answers nothing.
    template <typename T>
    std::string send(const T& payload, MessageType type) {
        return send(payload, type, SendMode::Broadcast, MessageStatus::NoStatus, Responder{});
    }

    bool check_send(MessageType type, SendMode mode, MessageStatus status, const Responder& responder);
    // Builds, signs and queues the envelope of a packed payload.
    std::string send_data(const std::string& packed, MessageType type, SendMode mode, MessageStatus status,
                          const Responder& responder);
    void send_to_sockets(const std::string& wire, const MessageBody& body, SendMode mode, const std::string& target,
                         MessageType type, MessageStatus status);
    void prepare_broadcast(MessageBody& body);
    void resend_broadcast(const NetworkPackageStorage& package);

    // --- receiving -----------------------------------------------------------

    // Copies of one wire message are accepted once per connection; false
    // rejects this copy.
    bool checkMsgCount(const std::string& message);

    // The largest file-store size any peer has reported (ResponseDfsSize).
    static std::uint64_t largest_dfs_size();

    // --- connections ---------------------------------------------------------

    Connections::View connections() override;
    int active_connections_count() override;
    bool has_active_connection();
    bool is_connected_to(const std::string& identifier);
    // The bytes queued for the active peer; none when it is not connected.
    std::optional<std::size_t> queued_bytes_to(const std::string& identifier);
    QString local_server_ip() const;
    bool is_listening(Network::Protocol protocol) const;
    std::pair<std::uint64_t, std::uint64_t> total_traffic() const;
    void set_reported_ip(const std::string& address) override;
    std::string reported_ip() const { return m_reported_ip; }
    // The node's public address and its country from the geo-IP services
    // (CountryLookup), the reported address and "Security" when none answers.
    std::pair<QString, QString> request_country(const QString& ip, bool secondary);
    // The UPnP objects; null unless switched on and on a 192.168.x.x LAN.
    const PortMapping* port_mapping() const { return m_port_mapping.get(); }

    // --- first node ----------------------------------------------------------

    bool set_first_node(std::string_view address);
    std::string first_node() const { return m_first_node; }
    // Copies that any thread may take: the address the node is known by
    // (geo-IP result, else the first address a peer reported, else empty)
    // and the first-node address.
    std::string public_address() const;
    std::string first_node_address() const override;
    // The system actor of the node at the first-node address, learned from
    // the first verified message that node made itself; empty until then and
    // after the address changes. Answers count as the first node's only when
    // this actor made them: one the first node forwards from another is not.
    ActorId first_node_actor() const override;
    void reconnect_first_nodes();
    const std::set<std::string>& ignored_addresses() const { return m_ignored_addresses; }
    const std::map<std::string, ReconnectEntry>& reconnect_list() const { return m_reconnect_list; }

    // --- SocketHost ----------------------------------------------------------

    void message_received(const std::string& message, const std::string& ip, const std::string& identifier) override;
    // Starts the signature checks of a peer's run of messages on worker threads.
    void messages_arriving(const std::vector<std::string>& messages) override;
    quint16 listening_port() const override { return m_port; }
    std::string node_identifier() override;
    ActorId network_id() override;
    void set_network_id(const ActorId& network_id) override;
    void send_profile_actors(const std::string& identifier) override;
    bool make_room_for(SocketService* newcomer) override;
    std::optional<std::uint64_t> log_pass(std::string_view kind) override { return m_log_throttle.pass(kind); }

    // Connections accepted that have not completed their handshake yet.
    std::size_t pending_connections() const { return m_admission.size(); }

    // --- DagNetwork ----------------------------------------------------------

    void broadcast_transaction(const Transaction& transaction) override;
    void broadcast_transaction_result(const TransactionResult& result) override;
    void send_hash_interval(const HashInterval& interval) override;
    void request_sync_last_info() override;
    Actor<KeyPublic> actor_requesting(const ActorId& id) override;
    std::string send_packed(const std::string& packed, MessageType type, SendMode mode, MessageStatus status,
                            const Responder& responder) override;

public slots:
    void start_network();
    void process();
    void check_port(QString ip, Network::Protocol protocol, bool request = false, bool isConstant = false);
    bool check_port_sync(QString ip, Network::Protocol protocol, bool request = false, bool isConstant = false);
    void connect_to_node_slot(QString ip, Network::Protocol protocol, bool request = false, bool isConstant = false,
                              bool is_light = false);
    void reconnection();
    void remove_connection(QString identifier);
    void setup_proxy(QNetworkProxy::ProxyType type, QString hostName, quint16 port, QString user, QString password);

signals:
    void finished();
    void connect_to_node(QString ip, Network::Protocol protocol, bool request = false, bool isConstant = false,
                         bool is_light = false);
    void newSocketActivated();
    void newSocketActivatedWithParams(std::string ip, std::string identifier);
    void connectionStatusChanged(bool status);
    void connectionsCountChanged(int socketsCount);
    void connectionError(Network::SocketServiceError error, QString ip, QString identifier, QString errorData);
    void messageCountReceived(SectionId count);
    void customMessageReceived(NetworkPackageStorage packageData, CustomMessage customPackage);
    void messageReceivedSignal(std::string message, std::string ip, std::string identifier);

protected slots:
    virtual void check_connections_status();
    void start_discovery();

private slots:
    void onNewTcpConnection();
    void onNewWsConnection();
    void remove_socket_connection();
    void socket_error(Network::SocketServiceError error, QString errorData, std::string ip, std::string identifier,
                      SocketDirection direction);
    void on_socket_activated();
    void on_share_connections(const std::set<SocketService::SocketPair>& connections);
    void on_network_status(NetworkStatus::Status status);

private:
    friend class NetworkManagerTestAccess;

    void init_local_network();
    void load_first_node();
    void add_socket(SocketService* socket);
    // A socket of the set that a constant connection could replace.
    bool has_replaceable_connection();
    // Closes pending connections past their deadline, forgets gone ones.
    void sweep_pending();
    void close_pending(const std::string& key, Network::SocketServiceError code);
    // Records that the peer `identifier` delivered something verified first.
    void note_delivery(const std::string& identifier);
    void purge();
    // Runs a received message whose envelope decoded and whose sender checked out.
    void dispatch(NetworkPackageStorage package, std::size_t wire_size, const std::string& ip);
    void route(const NetworkPackageStorage& package, const Responder& responder);
    void share_connections_request(const Responder& responder);
    void share_connections_response(const NetworkPackageStorage& package);
    // Runs the held messages whose senders became known.
    void release_held_messages();
    void log_unhandled(const MessageBody& body, const char* handler);
    // The envelope of a wire message, or none (logged when `log`) when it is
    // too short, does not decode or names no creator.
    static std::optional<NetworkPackageStorage> decode_wire(const std::string& message, const std::string& ip,
                                                            bool log);
    // The decoded form of `message` when it is the next of the announced run.
    std::optional<NetworkPackageStorage> take_arrival(const std::string& message);

    OstrelNode* m_node;
    std::set<std::string> m_ignored_addresses;
    // Only read and written on the node's thread.
    std::map<std::string, CountRecord> m_message_counts;
    std::shared_ptr<QNetworkAddressEntry> m_local_interface;
    std::unique_ptr<PortMapping> m_port_mapping;
    std::unique_ptr<QWebSocketServer> m_server;
    // Accepts the connections, which the WebSocket server then upgrades,
    // so that a stranger over its budget costs no upgrade at all.
    std::unique_ptr<QTcpServer> m_tcp_server;
    ConnectionAdmission m_admission;
    // What each pending connection is now: its TCP socket while the upgrade
    // runs, then its SocketService. Keys are "address|port".
    std::unordered_map<std::string, QPointer<QObject>> m_pending;
    std::unordered_map<const SocketService*, std::string> m_pending_keys;
    QTimer* m_admission_timer = nullptr;
    LogThrottle m_log_throttle;
    Connections m_connections;
    NetworkStatus m_network_status;
    std::map<std::string, ReconnectEntry> m_reconnect_list;
    Utils::Guarded<std::map<std::string, IdRecord>> m_received_ids;
    QTimer* m_reconnection_timer = nullptr;
    QTimer* m_purge_timer = nullptr;
    TrafficTable* m_traffic;
    Utils::Guarded<std::unordered_map<std::string, IdRecord>> m_relayed_broadcasts;
    std::string m_reported_ip;
    std::vector<std::string> m_seed_nodes;
    std::string m_first_node;
    ActorId m_first_node_actor;
    mutable std::mutex m_first_node_mutex; // guards both; read by other threads
    quint16 m_port;
    std::unique_ptr<SenderAuthenticator> m_authenticator;
    // The run of messages a socket announced, each decoded once for its
    // signature check and its handling, in arrival order.
    struct Arrival {
        std::string wire;
        std::optional<NetworkPackageStorage> package;
    };
    std::deque<Arrival> m_arrivals;
};
