#pragma once

// The face of the VPN engine: the VPN connector and the console node start
// and stop tunnels only through it. A node serves chains, each by an integer
// chain index, as a client, a proxy hop or an exit; the manager keeps per
// chain the configuration it was started with, and derives the node's
// working type from the roles it plays.

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QMetaType>
#include <QObject>

#include "chain_probe.h"
#include "ip_local_interface.h"
#include "tunnel_endpoints.h"
#include "utils/ostrel_magic.h"

namespace tarvel::vpn {

class RandomGenerator;

// The roles this node is allowed to take for other nodes.
enum class VPNPermission : std::int32_t {
    CLIENT = 0,
    PROXY = 1,
    PROXY_SERVER = 2,
};
OSTREL_REFLECT_ENUM(VPNPermission, CLIENT, PROXY, PROXY_SERVER)

class VPNManager : public QObject {
    Q_OBJECT

public:
    enum class WorkingType : std::int32_t { OFF = 0, CLIENT = 1, PROXY = 2, SERVER = 3, PROXY_SERVER = 4 };
    enum class VPNType : std::int32_t { WIREGUARD = 0, SINGBOX = 1, BOTH = 2 };
    OSTREL_REFLECT_NESTED_ENUM(WorkingType, OFF, CLIENT, PROXY, SERVER, PROXY_SERVER)
    OSTREL_REFLECT_NESTED_ENUM(VPNType, WIREGUARD, SINGBOX, BOTH)

    // Which of the two camouflage hosts can be used on one side of a chain.
    struct AccessHost {
        bool google = false;
        bool yandex = false;
    };

    // The sing-box part of a chain. Fields a role does not need stay empty or 0.
    struct SingBoxConfig {
        int instanceId = 0;
        std::string inboundUuid;
        std::vector<std::string> inboundShortIds;
        std::string outboundPublicKey;
        std::vector<std::string> outboundShortIds;
        std::string outboundAddress;
        int outboundPort = 0;
        std::string outboundUuid;
        // An IPv4 literal: the one address the inbound takes its user from
        // (the hop before it in the chain); empty, any address.
        std::string inboundSource;

        bool operator==(const SingBoxConfig&) const = default;
    };

    // A neighbour of the chain, for platform network set-up.
    struct Peer {
        std::string publicKey;
        std::list<std::string> allowedIps;
        std::string endpoint;
        int keepalive = 0;
    };

    // The configuration of one chain on this node, as the connector builds it.
    struct Config {
        int chainIndex = 0;
        std::string interfaceName;
        // A REALITY key pair this node already holds for its inbound, else empty.
        std::string inboundPublicKey;
        std::string inboundPrivateKey;
        IPLocalInterface localInterface;
        // Decimal text.
        std::string listenPort;
        // Platform network set-up; carried with the chain, not run by the manager.
        // Each command is a program and its arguments, one element each.
        std::string routingTable;
        std::list<std::vector<std::string>> upCommands;
        std::list<std::vector<std::string>> postUpCommands;
        std::list<std::vector<std::string>> preDownCommands;
        std::list<std::vector<std::string>> downCommands;
        std::list<Peer> peers;
        SingBoxConfig singBox;
    };

    // Traffic totals of a chain's instance since it started, in bytes.
    struct SingBoxActiveData {
        std::int64_t downloadTotal = 0;
        std::int64_t memory = 0;
        std::int64_t uploadTotal = 0;
    };

    static constexpr int maxProxyInstances = 8;
    static constexpr int maxServerInstances = 100;

    explicit VPNManager(QObject* parent = nullptr);
    ~VPNManager() override;

    virtual void connectAsClient(const Config& config, AccessHost access) = 0;
    virtual void connectAsProxy(const Config& config, const AccessHost& requester, const AccessHost& next) = 0;
    virtual void connectAsServer(const Config& config, AccessHost access) = 0;
    // The local filter-only tunnel; none here.
    virtual bool connectLocal(AccessHost access);
    virtual bool canActAsServer() = 0;
    virtual bool canActAsProxy() = 0;
    virtual std::optional<SingBoxConfig> chainSingBoxConfig(int chainIndex) = 0;
    virtual std::optional<SingBoxConfig> newInboundAccess() = 0;
    virtual std::optional<SingBoxActiveData> getSignBoxActiveData(const int chainIndex) = 0;

    // Where the chain's instance answers traffic requests: its port and
    // secret, for a reader of this process; empty when not known.
    virtual std::optional<std::pair<int, std::string>> trafficEndpoint(int chainIndex);
    // Whether a client chain still carries traffic end to end (see
    // chain_probe.h); empty when this manager cannot tell, or the chain has
    // no client instance here.
    virtual std::optional<ChainProbeResult> probeClientChain(int chainIndex, int limitMs);
    // A client chain that ended without the user's disconnect keeps its
    // instance, and with it its device and routes, so that nothing leaves by
    // the old routes; it drops what its dead hop cannot carry. The chain is
    // forgotten (the working type follows); the instance stays until
    // releaseHeldClient, the next client or local start, or the end of every
    // instance at once (not disconnect()). False when the chain has no client
    // instance.
    virtual bool holdClient(int chainIndex);
    // Stops the held instance; false when none was held.
    virtual bool releaseHeldClient();
    virtual bool holdsClient();

public slots:
    // Stops one chain, or every chain when empty (a held client instance
    // stays).
    virtual void disconnect(std::optional<int> proxyChainIndex = std::nullopt) = 0;

public:
    // Fills the REALITY key pool with eight fresh pairs.
    virtual bool createKeys() = 0;

    std::set<int> activeChainIndexes();

    // The REALITY key pool, entry i of one list belonging to entry i of the
    // other. Copies, taken under the pool's lock.
    std::vector<std::string> realityPublicKeys() const;
    std::optional<std::pair<std::string, std::string>> realityKeyPair(int index) const;
    std::vector<std::pair<std::string, std::string>> realityKeyPairs() const;
    void setRealityKeyPairs(const std::vector<std::pair<std::string, std::string>>& pairs);

    // The outside endpoints the next documents name.
    void setTunnelEndpoints(TunnelEndpoints endpoints);
    TunnelEndpoints tunnelEndpoints() const;

    // Takes effect at the next capacity question; read on several threads.
    void setVpnPermission(VPNPermission permission);
    VPNPermission vpnPermission() const { return m_vpnPermission.load(); }

    VPNType vpnType() const { return m_vpnType.load(); }
    WorkingType workingType() const { return m_workingType.load(); }
    bool isWorking() const { return workingType() != WorkingType::OFF; }

protected:
    // The one createKeys of every implementation: appends eight pairs made
    // by `generator`; false (and the pairs so far kept) when one fails.
    bool fillKeyPool(const RandomGenerator& generator);
    // Replaces pair `index` of the pool when it exists.
    void replaceKeyPair(std::size_t index, const std::string& publicKey, const std::string& privateKey);
    std::size_t chainConfigCount();

    std::atomic<WorkingType> m_workingType{WorkingType::OFF};
    std::mutex m_chainsMutex; // guards m_chainConfigs
    std::map<int, Config> m_chainConfigs;
    std::atomic<VPNPermission> m_vpnPermission{VPNPermission::CLIENT};
    std::atomic<VPNType> m_vpnType{VPNType::SINGBOX};

private:
    // The pool is restored by the connector while the builders may read it,
    // so it has a lock of its own and is only handed out as copies.
    mutable std::mutex m_keysMutex;
    std::vector<std::string> m_realityPrivateKeys;
    std::vector<std::string> m_realityPublicKeys;

    mutable std::mutex m_endpointsMutex;
    TunnelEndpoints m_endpoints;
};

// "OFF", "CLIENT", "PROXY", "SERVER" or "PROXY_SERVER".
const char* workingTypeName(VPNManager::WorkingType type);

// A manager of the given kind: SINGBOX gives a VPNManagerSingBox without a
// parent, every other kind an empty pointer. The manager's construction
// errors pass through.
std::shared_ptr<VPNManager> createVPNManager(VPNManager::VPNType type);

} // namespace tarvel::vpn

Q_DECLARE_METATYPE(tarvel::vpn::VPNManager::VPNType)
