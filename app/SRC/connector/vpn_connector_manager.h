#pragma once

// The node's VPN connector: negotiates VPN chains with other nodes, keeps
// the tables of that negotiation, drives the VPN manager that runs the
// tunnels, and mirrors the roles it holds into the recovery store. Lives on
// a thread of its own (see VPNConnectorManagerWrapper); tables that other
// threads touch are LockedShared, flags are atomics.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QObject>
#include <QString>

#include "chain/actor_id.h"
#include "SRC/connector/address_rate_limit.h"
#include "SRC/connector/locked_shared.h"
#include "SRC/connector/tcp_rest_handler.h"
#include "SRC/connector/vpn_config_storage.h"
#include "SRC/connector/vpn_country_messages.h"
#include "SRC/connector/vpn_message.h"
#include "SRC/connector/vpn_node_link.h"
#include "SRC/connector/vpn_recovery_store.h"
#include "network/custom_message.h"
#include "network/message_body.h"
#include "SRC/connector/vpn_chain_end.h"
#include "vpn_manager.h"

class OstrelNode;
class QTimer;
class QThread;
class VPNWorkerThread;

class VPNConnectorManager : public QObject {
    Q_OBJECT

public:
    // The connector's intervals, one table. The program uses the defaults;
    // in-process tests may scale them.
    struct Timings {
        int probeTimeoutMs = 5000;      // camouflage-host probe
        int socketCheckMs = 5000;       // availability reset of peer sockets while no tunnel runs
        int handshakeExpiryMs = 10000;  // untouched handshake bookkeeping is dropped
        int clientSettleMs = 2000;      // a client tunnel settles before its state is read
        int workerPauseMs = 2000;       // pause of the worker thread between passes
        int completionDelayMs = 200;    // a connection or disconnect completes this long after its answer
        int iosDisconnectMs = 2000;     // a proxy drops a chain this long after DISCONNECT_IOS
        int handshakeCancelMs = 10000;  // a client handshake younger than this cannot be cancelled
        int commandMaxAgeMs = 60000;    // a signed REST command older or newer than this is refused
        int commandReplayMs = 120000;   // a signature seen within this time is refused again
        // The worker thread's session checks.
        int statsPollMs = 10000;       // a worker's traffic totals are asked at most this often
        int idleLimitMs = 150000;      // a worker whose traffic stands still this long ends
        int iosIdleLimitMs = 3600000;  // the same for the chain of an iOS client
        int recentTrafficMs = 30000;   // traffic this recent counts as usable internet
        int offlineLimitMs = 30000;    // a client may be without usable internet this long
        int restoredWaitMs = 15000;    // a restored client waits this long for usable internet
        int internetProbeMs = 5000;    // each camouflage host's TCP probe
        int leakRestartGapMs = 15000;  // leaking peer sockets are restarted at most this often
        int maxLeakRestarts = 3;       // and at most this many times per tunnel
        int chainProbeMs = 3000;       // a client chain's probe through its instance, each pass
        int offerAnswerMs = 5000;      // a hop of a lost chain has this long to answer the offers request
    };

    // Milliseconds on the wall clock (since the epoch) and on a monotonic one.
    using ClockMs = std::function<std::int64_t()>;
    // Makes the VPN manager in Init; the program's makes the sing-box one.
    using ManagerFactory = std::function<std::shared_ptr<tarvel::vpn::VPNManager>()>;
    struct Options {
        Timings timings;
        ManagerFactory makeManager;
        // The port of every peer's REST channel, and this node's own.
        quint16 restPort = 12345;
        // Where this node's REST channel listens, when not on restPort of
        // every IPv4 address (tests).
        std::optional<quint16> restListenPort;
        QHostAddress restListenAddress = QHostAddress::AnyIPv4;
        TcpRestHandler::Limits restLimits;
        // The node as the connector sees it; empty: the node's own.
        std::shared_ptr<VpnNodeLink> link;
        // The recovery store; empty: "mirelk"/"vpnnet" in the user's scope.
        QString recoveryFile;
        // The outside endpoints; without them the application's settings
        // ("vpn/camouflageHost1" ...) give them.
        std::optional<tarvel::vpn::TunnelEndpoints> endpoints;
        // The session checks' clocks; empty: the system's wall clock and a
        // monotonic clock.
        ClockMs wallClockMs;
        ClockMs steadyClockMs;
    };
    static constexpr int kMaxLiveHandshakesPerSender = 2;
    // Chains one requester may hold at this node. A client needs one; a
    // proxy hop asks under its own id for its clients and takes few at a
    // time. Without a cap one actor could take all 100 chain indexes.
    static constexpr int kMaxChainsPerRequester = 8;
    // Bounds of the country table that peers' offers fill.
    static constexpr std::size_t kMaxCountries = 256;
    static constexpr std::size_t kMaxActorsPerCountry = 1024;
    static constexpr int kMaxCountryNameLength = 64;
    // The page asks every 5 s while it has few countries.
    static constexpr int kOffersRequestsPerMinute = 15;

    struct WaitingHandshake {
        std::string countryEndpoint;
        bool direct = false;
        std::optional<VPNMessage> response;
    };

    explicit VPNConnectorManager(OstrelNode* node);
    VPNConnectorManager(OstrelNode* node, Options options);
    ~VPNConnectorManager() override;

    // Forwards the node's VPN role to the VPN manager; callable from any
    // thread. A role given before the manager exists is handed to it when
    // Init creates it.
    void setVpnPermission(tarvel::vpn::VPNPermission permission);
    std::shared_ptr<tarvel::vpn::VPNManager> vpnManager() const;

    // The last public address of this node that a peer reported.
    std::string addressSeenByPeers() const;
    void clearAddressSeenByPeers();

    // --- admission and handshake state ---------------------------------------

    // May a handshake of this sender (its verified system actor id) be taken
    // on? A sender already in the cache may have a second live entry; a
    // third is refused; a new sender needs fewer than `limit` live entries.
    bool CheckVPNHandshakeAccess(const std::string& identifier, int limit);
    void resetHandshakeAttempt();
    LockedShared<QList<VPNConfigStorage::VPNHandhakeCache>>& handshakes() { return handshakeCache; }
    LockedShared<std::map<int, QDateTime>>& lockedChainIndexes() { return blockedChainIndexes; }
    LockedShared<std::map<std::string, VPNConfigStorage::VPNWorkers>>& workers() { return vpnWorkers; }
    std::set<std::string> blockedSenderIds() const;
    bool clientHandshakeInProgress() const { return handshakeInProgress.load(); }
    void setVpnIsClient(bool client) { vpnIsClient.store(client); }
    bool isVpnClient() const { return vpnIsClient.load(); }
    std::optional<NodeRole> currentRole() const;
    void setCurrentRole(std::optional<NodeRole> role);

    // The worker thread's pass, after its scan of the workers: stale
    // handshake bookkeeping goes.
    void cleanHandshakeCache();
    void cleanBlockedChainIndexes();
    const Timings& timings() const { return m_options.timings; }

    // --- peer messages and country offers -------------------------------------

    static QString normaliseCountryName(const QString& name);
    // A peer's socket came up: its address is remembered, what it says of
    // this node's address is weighed, and a callback waiting for it runs.
    void registerActivatedPeerSocket(const std::string& ip, const std::string& identifier);
    void evaluateAddressSeenByPeers(const std::string& peerAddress);
    std::map<std::string, std::map<ActorId, VPNStatus>> countryTable() const { return countries; }
    // A client chain of this node stopped carrying traffic. A direct
    // chain's exit is the hop that failed: its offers go at once. Behind a
    // proxy either hop may have: both are asked with one offers request,
    // which a live node answers at once, and the offers of a hop that has
    // not announced itself within offerAnswerMs go. A withdrawn hop's next
    // announcement counts as new.
    void offersOfLostChain(const VPNConfigStorage::VPNWorkers& worker);
    // Every offer of actor goes; listeners hear each country's withdrawal.
    void withdrawOffers(const std::string& actor);
    std::set<std::string> peersStillSeeingHome() const { return *peersAtHomeAddress.lock(); }
    std::vector<std::string> knownNodeAddresses() const { return *knownNodeIps.lock(); }
    bool exitAddressIsKnown() const { return exitAddressKnown.load(); }
    void setPendingPeerCallback(const std::string& ip, std::function<void(std::string)> callback);

    // --- handshakes and the chain's connection -----------------------------------

    void processHandshake(const CustomMessage& customPackage, const VPNMessage& message,
                          const NetworkPackageStorage& packageData);
    std::pair<QString, QString> countryFromLocalDatabase(const QString& address);
    std::string nodeCountry();
    // `peer`: the address a REST request came from, where the requester's
    // hop connections come from too.
    void processConnection(const VPNMessage& message, const MessageStatus& status, std::optional<QString> requestId,
                           TcpRestHandler::HandlerResult& result, const std::optional<QHostAddress>& peer = std::nullopt);
    void processDisconnect(const VPNMessage& message);
    // The REST command object, signed by this node's system actor. One that
    // expects its answer carries its request id and "expects_response",
    // both signed.
    QJsonObject makeRestCommand(NetworkVPNCommand command, MessageStatus status, const std::string& lookingFor,
                                const VPNMessage& message, bool expectReply = false);
    // A CONNECTION answer for `requester`: the hop's credentials (user id,
    // short ids, public key) leave the readable data and travel under
    // "sealed_access", sealed to the requester's verified actor key, so
    // nobody on the path can ride the hop. Empty when it cannot be sealed.
    std::optional<QJsonObject> makeSealedAnswer(const std::string& requester, VPNMessage answer);
    // Puts a received answer's sealed credentials back into `message`;
    // false when they are missing or not sealed to this node.
    bool openSealedAccess(const QJsonObject& command, VPNMessage& message);
    // The text a command's signature covers: every key that changes what the
    // receiver does, as one compact JSON array.
    static std::string signedCommandText(const QJsonObject& command);
    // The REST channel's request handler and the callback of this node's own
    // CONNECTION requests.
    TcpRestHandler::HandlerResult handleRestRequest(const QJsonObject& request, const QString& requestId,
                                                    const QHostAddress& peer);
    void handleRestResponse(const QJsonObject& response, bool ok);

    // What a proxy hop needs to set up its tunnel once it has answered.
    struct ProxyCompletion {
        VPNMessage received;
        VPNMessage answer;
        std::string nextNodeIP;
        std::string nextNodeNetworkIdentifier;
        std::string requesterID;
        std::string requesterPublicKey;
        tarvel::vpn::VPNManager::AccessHost requesterAccess;
        std::string nextPublicKey;
        std::string nextNodeID;
        tarvel::vpn::VPNManager::AccessHost nextAccess;
        tarvel::vpn::VPNManager::SingBoxConfig access;
    };
    // Starts the client's tunnel for a CONNECTION answer; once it has had
    // its settling time (a timer, not a nested event loop) the client counts
    // as connected or the attempt fails.
    void completeClientConnection(const VPNMessage& answer);
    void completeProxyConnection(const ProxyCompletion& completion);

    // --- sending and ending chains -----------------------------------------------

    void sendRestCommand(const QString& address, NetworkVPNCommand command, MessageStatus status,
                         const VPNMessage& message, const std::string& lookingFor, bool expectReply);
    void sendDisconnect(const std::string& uuid, const std::string& lookingFor, const std::string& address,
                        std::function<void()> completion);
    void workerDisconnected(const std::string& uuid);
    void restartPeerSockets(bool keepFirstNode);
    void resetAfterServiceLoss();
    bool cancelClientHandshake();
    void replaceWaitingHandshake(const std::string& uuid, WaitingHandshake handshake);
    void setConnectionCallback(std::function<void(bool)> callback);
    LockedShared<std::map<std::string, WaitingHandshake>>& waiting() { return waitingHandshakes; }
    bool firstAccessHostIsReachable() const { return firstAccessHostReachable.load(); }
    bool secondAccessHostIsReachable() const { return secondAccessHostReachable.load(); }
    VpnNodeLink& link() { return *m_link; }

    // --- session checks (worker thread) ---------------------------------------

    // Restarts the peer sockets that still report the home address while a
    // tunnel is up; the first node and the tunnel's next hop are kept.
    void restartLeakingPeerSockets();
    // A TCP connection to port 80 of either camouflage host; true when
    // neither is configured.
    bool hasUsableInternet();
    // Ends early, false, once the checks are stopped.
    bool tcpReachable(const QString& host, int limitMs);
    // The worker thread is stopping (or the connector shutting down).
    bool checksStopped() const { return m_checksStopped.load() || m_shuttingDown.load(); }
    // Someone (the page) listens to disconnectVpn.
    bool hasDisconnectListener() const;
    // A tunnel came up again: the exit address is to be learnt afresh.
    void resetLeakTracking();
    std::int64_t wallClockMs() const;
    std::int64_t steadyClockMs() const;
    int leakRestartCount() const { return leakRestartAttempts.load(); }

    // --- status report -------------------------------------------------------

    QJsonObject statusReport();
    // PROXY and SERVER workers of a table the caller holds locked.
    static std::pair<int, int> countWorkersByRole(const std::map<std::string, VPNConfigStorage::VPNWorkers>& workers);
    // The country of an address in the local database, normalised; empty
    // for an empty address or one the database does not hold.
    static QString countryOfAddress(const QString& address);

    // --- roles ---------------------------------------------------------------

    // Starts a client tunnel to the hop of message; true when its instance
    // runs. Returns at once: settling is the caller's.
    bool setClient(const VPNMessage& message, const std::string& exitId);
    bool setProxy(const VPNMessage& answer, const std::string& id, tarvel::vpn::VPNManager::VPNType type,
                  tarvel::vpn::VPNManager::AccessHost requesterAccess, tarvel::vpn::VPNManager::AccessHost nextAccess,
                  tarvel::vpn::VPNManager::SingBoxConfig& singBoxConfig, VPNConfigStorage::VPNWorkers& worker);
    // `requesterAddress`: where the requester reaches this exit from (empty:
    // the address its request announced).
    bool setServer(const VPNMessage& request, const std::string& id, tarvel::vpn::VPNManager::VPNType type,
                   tarvel::vpn::VPNManager::SingBoxConfig& singBoxConfig, const std::string& requesterAddress = {});
    std::optional<tarvel::vpn::VPNManager::Config> buildProxyConfig(const VPNConfigStorage::VPNWorkers& worker);
    std::optional<tarvel::vpn::VPNManager::Config> buildServerConfig(const VPNConfigStorage::VPNWorkers& worker);
    // Each well-formed IPv4 address as "/32" and as its IPv4-mapped IPv6
    // "/128"; anything else is dropped with a Warning.
    // "05" for chain 5; a client's tunnel address "100.105.0.1" for it.
    static std::string chainIndexText(int index);
    static std::string clientLocalAddress(int index);
    static std::vector<std::string> ipv4RouteRanges(const std::vector<std::string>& addresses);
    bool canTakeRole(NodeRole role, tarvel::vpn::VPNManager::VPNType type);
    tarvel::vpn::VPNManager::AccessHost ownAccessHost() const;
    // The multiplier last handed to the node's mining manager ("1", "1.25"
    // or "1.75"): it follows the strongest role this node still holds.
    std::string rewardMultiplier() const;
    // Recomputes the multiplier from the workers table, counting `adding`
    // (a role just set up, not yet in the table) as held.
    void updateRewardMultiplier(std::optional<NodeRole> adding = std::nullopt);

    // --- recovery store --------------------------------------------------------

    QJsonArray realityKeyPairsToJson() const;
    bool loadRealityKeyPairs(const QJsonArray& array);
    void saveRecoveryState();
    void runStartupRecovery();
    bool restoreClientWorker(const VPNConfigStorage::VPNWorkers& worker);
    bool restoreProxyWorker(const VPNConfigStorage::VPNWorkers& worker);
    bool restoreServerWorker(const VPNConfigStorage::VPNWorkers& worker);
    VpnRecoveryStore& recoveryStore() { return *settings; }

    // Stops what lives on the connector's thread (worker thread, timer, REST
    // channel) and hands the connector to `target`. Runs on the connector's
    // own thread, before that thread ends.
    void shutDownOnOwnThread(QThread* target);

    static bool probeAccessHost(const QString& host, int timeoutMs);
    // The port the REST channel listens on (0 before Init or when it failed).
    quint16 restListeningPort() const;
    bool workerThreadRunning() const;
    // Passes the worker thread has made so far.
    int workerThreadPasses() const;

public slots:
    // Runs once on the connector's thread when it starts.
    void Init();
    // Asks the peers for their VPN offers.
    void send_vpns_request();
    void clearRecoveryState();

private slots:
    void networkCallbackSlot(NetworkPackageStorage packageData, CustomMessage customPackage);
    void shutdownAllSlot();

signals:
    void shutdownAll();
    void country_update(std::string country, ActorId vpn_actor, bool status,
                        tarvel::vpn::VPNManager::VPNType type = tarvel::vpn::VPNManager::VPNType::SINGBOX);
    void vpnRecoveryStarted();
    void vpnConnected(std::pair<QString, QString> addressAndCountry, bool proxy);
    void addressSeenByPeersChanged(QString address, QString country, bool tunnelled);
    void disconnectVpn(VpnChainEnd reason = VpnChainEnd::Offline);
    void closeApp();

private:
    void initTcpServer();
    tarvel::vpn::TunnelEndpoints tunnelEndpointsFromSettings() const;
    void checkSockets();
    void stopWorkerThread();
    void dispatchPeerRecord(const NetworkPackageStorage& packageData, const CustomMessage& customPackage);
    void storeOffer(const std::string& country, const ActorId& actor, VPNStatus status, bool onlyOnChange);
    // A peer asks for the offers: passed on, and answered with this node's
    // own announcement when it offers an exit.
    void answerOffersRequest(const NetworkPackageStorage& packageData);
    // What this node offers as an exit: its country, whether it takes a
    // chain now and which camouflage hosts it reaches. Nothing when it
    // offers no exit or knows no country of its own.
    std::optional<VpnCountryCapabilityMessage> ownCountryAnnouncement();
    // The checks an exit and a proxy both make of a request (duplicate,
    // admission, blocked, common camouflage host), each refusal logged.
    // With replaced given (an exit's check), the requester's own earlier
    // offers go once the request is known not to be a duplicate; their
    // message ids are added to replaced.
    bool admitHandshakeRequest(const VPNMessage& message, const std::string& messageId, int limit, const char* role,
                               const char* trace, std::vector<std::string>* replaced = nullptr);
    // Removes the offers this exit made to the client of message for its
    // earlier requests: a client that asks again has given them up.
    std::vector<std::string> dropReplacedOffers(QList<VPNConfigStorage::VPNHandhakeCache>& cache,
                                                const VPNMessage& message);
    // The exit's worker of a chain, as its request describes it.
    static VPNConfigStorage::VPNWorkers serverWorkerFor(const VPNMessage& request, const std::string& requesterAddress = {});
    // A worker of a proxy or exit takes this node's first REALITY pair.
    void adoptInboundKeyPair(VPNConfigStorage::VPNWorkers& worker);
    // The status, the node check and the message of a received command, each
    // refusal logged with the command's name; nothing when refused.
    std::optional<std::pair<MessageStatus, VPNMessage>> readRestCommand(const QJsonObject& request, const char* name);
    // Why a chain under uuid for requester may not be negotiated here: the
    // uuid is another requester's live chain, or the requester holds the
    // most chains it may. Nothing when it may; a refusal is logged.
    std::optional<std::string> chainClaimRefusal(const std::string& uuid, const std::string& requester,
                                                 const char* stage);
    // Takes the requester's earlier chain under uuid out of the table and
    // ends its instance, so its index is free again.
    void releaseReplacedChain(const std::string& uuid);
    void handshakeRequestAsServer(const VPNMessage& message, const NetworkPackageStorage& packageData);
    void handshakeRequestAsProxy(const VPNMessage& message, const NetworkPackageStorage& packageData);
    void handshakeAnswerAtClient(const VPNMessage& message);
    void handshakeAnswerAtProxy(const VPNMessage& message);
    void connectionRequestAtServer(const VPNMessage& message, TcpRestHandler::HandlerResult& result,
                                   const std::optional<QHostAddress>& peer);
    void connectionRequestAtProxy(const VPNMessage& message, const std::optional<QString>& requestId,
                                  TcpRestHandler::HandlerResult& result);
    void connectionAnswerAtProxy(const VPNMessage& message);
    // The sender of a signed command object when its signature, age and
    // freshness hold and it names itself as the message's sender; else
    // nothing, logged.
    // from: the address a request came from, whose asks of the peers for an
    // unknown sender are limited; nothing for the answer to our own request.
    std::optional<std::string> verifiedCommandSender(const QJsonObject& command, const VPNMessage& message,
                                                     const std::optional<QHostAddress>& from = std::nullopt);
    std::string ownKey() const;
    void forgetClientAttempt();
    void finishClientConnection(const VPNMessage& answer);
    // The exit of a proxy chain, as the proxy's handshake answer to the
    // waiting handshake of answer named it; empty when it named no single
    // well-formed one.
    std::string exitNamedBy(const VPNMessage& answer);
    void failClientConnection(const VPNMessage& answer);
    void clearRecoveryStore();
    std::function<void(bool)> connectionCallback() const;
    void addRestoredWorker(const VPNConfigStorage::VPNWorkers& worker, NodeRole role);
    std::pair<int, int> proxyAndServerCounts();
    std::string protectKey(const std::string& key) const;
    std::optional<std::string> unprotectKey(const std::string& stored) const;

    Options m_options;
    std::shared_ptr<VpnNodeLink> m_link;
    // Signatures of accepted REST commands, by the time they were seen.
    std::map<std::string, std::int64_t> m_seenCommandSignatures;
    // Asks of the peers for unknown senders, per address: a few a minute.
    AddressRateLimit m_unknownSenderAsks{4, std::chrono::minutes(1), 4096};
    // Offers requests passed on and answered, per asking actor.
    AddressRateLimit m_offersRequestLimit{kOffersRequestsPerMinute, std::chrono::minutes(1), 4096};

    LockedShared<QList<VPNConfigStorage::VPNHandhakeCache>> handshakeCache;
    std::atomic<bool> vpnIsClient{false};
    LockedShared<std::map<std::string, VPNConfigStorage::VPNWorkers>> vpnWorkers;
    // -1 for none, else a NodeRole; written on several threads.
    std::atomic<int> activeRole{-1};
    std::shared_ptr<tarvel::vpn::VPNManager> m_vpnManager;
    LockedShared<std::set<std::string>> blockedSenders;
    // The address strings are written on the node's thread and the
    // connector's, so they share one mutex.
    mutable std::mutex m_addressMutex;
    std::string m_addressSeenByPeers;
    std::string addressSeenByPeersCountry;
    std::string homeAddress;
    std::string previousTunnelAddress;
    std::atomic<bool> exitAddressKnown{false};
    std::atomic<int> leakRestartAttempts{0};
    std::atomic<std::int64_t> lastPeerSocketRestart{0};
    LockedShared<std::set<std::string>> peersAtHomeAddress;
    std::unique_ptr<VPNWorkerThread> workerThread;
    OstrelNode* node;
    std::unique_ptr<VpnRecoveryStore> settings;
    LockedShared<std::unordered_map<std::string, std::function<void(std::string)>>> pendingPeerCallbacks;
    QTimer* socketCheckTimer = nullptr;
    LockedShared<std::vector<std::string>> knownNodeIps;
    std::atomic<bool> handshakeInProgress{false};
    // When this client's CONNECTION went out (steady clock, -1 for never):
    // written on the connector's thread, read on the page's.
    std::atomic<std::int64_t> m_handshakeStartedMs{-1};
    LockedShared<std::map<int, QDateTime>> blockedChainIndexes;
    LockedShared<std::map<std::string, WaitingHandshake>> waitingHandshakes;
    mutable std::mutex m_callbackMutex; // the page sets the callback on its thread
    std::function<void(bool)> connectCallback;
    std::map<std::string, std::map<ActorId, VPNStatus>> countries;
    std::map<ActorId, bool> actorAccessMatch;
    // Hops of lost chains whose announcement is awaited, each with the
    // number of the check that waits for it.
    std::map<std::string, int> m_offerChecks;
    int m_offerCheckCount = 0;
    TcpRestHandler* tcpRestHandler = nullptr;
    quint16 restPort;
    std::atomic<bool> firstAccessHostReachable{false};
    std::atomic<bool> secondAccessHostReachable{false};

    std::atomic<bool> m_shuttingDown{false};
    std::atomic<bool> m_checksStopped{false};
    mutable std::mutex m_mutex; // guards m_vpnManager and the pending role
    std::optional<tarvel::vpn::VPNPermission> m_pendingPermission;
    mutable std::mutex m_rewardMutex;
    // One save or clear of the recovery store at a time, each writing the
    // table as it is then, so an older state never lands after a newer one.
    // Taken before the workers table; the table is never held across the
    // store's write.
    std::mutex m_saveMutex;
    std::string m_rewardMultiplier = "1";
};
