// The connector's role set-up: client, proxy hop and exit, and the reward
// multiplier that follows the roles this node holds.

#include <algorithm>
#include <cstdio>

#include <QHostAddress>
#include <QTimer>

#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_host_commands.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "managers/data_mining_manager.h"
#include "managers/ostrel_node.h"
#include "utils/bignumber_float.h"
#include "utils/logs_manager.h"

using tarvel::vpn::IPLocalInterface;
using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

namespace {

// Turns values agreed in a handshake into a running client, proxy hop or exit. setClient, setProxy
// and setServer check the peer's values, fill a VPNManager::Config, pass it to the manager and ask
// whether it is working before they report success. The proxy and exit paths go through a
// VPNWorkers record, which buildProxyConfig or buildServerConfig turns into the config, while the
// client path fills the config directly. Proxy set-up needs a matching handshakeCache entry
// beforehand and removes it on success. The reward multiplier is worked out from the vpnWorkers
// table plus the role just set up.
constexpr int kExitFirstHostPort = 51900;
constexpr int kExitSecondHostPort = 51901;
// Added to the chain index to get a proxy hop's port. The hop itself listens on the text "518" +
// chainIndexText(n), so both forms must agree: chain 7 gives 51800 + 7 = 51807 on the dialling
// side and "518" + "07" on the listening side. Change one and the other has to follow.
constexpr int kProxyPortBase = 51800;

// n with a leading "0" when it is at most 9.
std::list<std::string> toList(const std::vector<std::string>& items) { return {items.begin(), items.end()}; }

// Everything a peer wrote for a chain, checked before it reaches a document.
bool wellFormedHop(int chainIndex, const std::string& address, const std::string& key, const std::string& uuid,
                   const std::vector<std::string>& shortIds, const char* who) {
    // Holds the name of the first value that fails. The checks run as one else-if chain, so later
    // values are not looked at after a failure, and the log names the kind of value without
    // printing what the peer sent.
    std::string bad;
    if (!VpnPeerChecks::isChainIndex(chainIndex)) bad = "chain index";
    else if (!VpnPeerChecks::isPublicIPv4(address)) bad = "address";
    else if (!VpnPeerChecks::isRealityKey(key)) bad = "public key";
    else if (!VpnPeerChecks::isUuid(uuid)) bad = "user id";
    else if (!VpnPeerChecks::areShortIds(shortIds)) bad = "short ids";
    if (bad.empty()) return true;
    LOG_MESSAGE(LogLevel::Critical, "[VPN] {}: refused the peer's {}", who, bad);
    return false;
}

} // namespace

// Gives two host routes for each valid address: the IPv4 one and its IPv4-mapped IPv6 form. Bad
// entries are logged and skipped rather than failing the call, so an empty result means that no
// entry was usable; both config builders refuse to go on in that case.
std::vector<std::string> VPNConnectorManager::ipv4RouteRanges(const std::vector<std::string>& addresses) {
    std::vector<std::string> ranges;
    for (const std::string& text : addresses) {
        const QString address = QString::fromStdString(text);
        // setAddress can accept spellings other than four plain decimal parts. Comparing the
        // parsed address, written back as text, with the input lets through only the canonical
        // spelling, which matters because the original text is what gets "/32" appended below.
        QHostAddress parsed;
        // Only the dotted form itself: a range is handed to the host's routing.
        if (!parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol ||
            parsed.toString() != address) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] Invalid IPv4 address");
            continue;
        }
        const quint32 value = parsed.toIPv4Address();
        char mapped[64];
        std::snprintf(mapped, sizeof mapped, "0:0:0:0:0:ffff:%04x:%04x/128", value >> 16, value & 0xffffu);
        ranges.push_back(text + "/32");
        ranges.emplace_back(mapped);
    }
    return ranges;
}

// Reads two separate atomics, so the pair is a snapshot of each flag and not of both at one
// instant.
VPNManager::AccessHost VPNConnectorManager::ownAccessHost() const {
    return {firstAccessHostReachable.load(), secondAccessHostReachable.load()};
}

// A node runs one VPN type at a time: while the manager is working, a request for another type is
// refused whatever the role. With an idle manager the type does not matter and the role alone
// decides.
bool VPNConnectorManager::canTakeRole(NodeRole role, VPNManager::VPNType type) {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager) return false;
    if (manager->isWorking() && manager->vpnType() != type) return false;
    switch (role) {
    case NodeRole::SERVER: return manager->canActAsServer();
    case NodeRole::PROXY: return manager->canActAsProxy();
    case NodeRole::CLIENT: return vpnIsClient.load();
    }
    // Reached when role holds a number that matches none of the enumerators, which a value cast
    // from an integer can do.
    return false;
}

// Builds a hop with two peers: the requester, limited to the routes of its own addresses, and the
// next node, which takes everything else. Returns nothing when there is no manager, a needed value
// is empty, no address is usable or the chain index is out of range, so a caller must test the
// result before connecting.
std::optional<VPNManager::Config> VPNConnectorManager::buildProxyConfig(const VPNWorkers& w) {
    if (!vpnManager()) return std::nullopt;
    const std::vector<std::string> ranges = ipv4RouteRanges(w.allIPsToSet);
    if (w.localIPForSetup.empty() || w.requesterPublicKey.empty() || w.nextPublicKey.empty() || w.nextNodeIP.empty() ||
        ranges.empty())
        return std::nullopt;
    if (!VpnPeerChecks::isChainIndex(w.chainIndex)) return std::nullopt;

    const int n = w.chainIndex;
    // An exit is dialled on one of its two fixed ports, chosen by the access it offers, while
    // another proxy is dialled on the port of this chain. For n = 4 the next proxy is at 51804,
    // and an exit with nextAccessGoogle set is at 51900. The same number serves the peer endpoint
    // and the outbound port below, so the two cannot drift apart.
    const int nextPort = w.nextNodeType == NodeRole::SERVER ? (w.nextAccessGoogle ? kExitFirstHostPort : kExitSecondHostPort)
                                                            : kProxyPortBase + n;
    VPNManager::Config config;
    config.chainIndex = n;
    config.interfaceName = "TARVEL_PROXY_" + std::to_string(n);
    config.inboundPublicKey = w.inboundPublicKey;
    config.inboundPrivateKey = w.inboundPrivateKey;
    config.localInterface = IPLocalInterface(w.localIPForSetup);
    config.listenPort = "518" + chainIndexText(n);
    // The routing table shares its number with the listening port, for example "51804" for chain
    // 4, so each chain on this node has its own table.
    config.routingTable = "518" + chainIndexText(n);
    for (auto& command : VpnHostCommands::kernelSettings()) config.upCommands.push_back(std::move(command));
    // The rule is optional, and nothing is queued when it cannot be built. The call with false
    // further down supplies the matching command for taking the interface down; both must use the
    // same interface name and table.
    if (auto rule = VpnHostCommands::tableRule(config.interfaceName, config.routingTable, true))
        config.upCommands.push_back(std::move(*rule));
    config.postUpCommands.push_back(VpnHostCommands::managementRule());
    if (auto rule = VpnHostCommands::tableRule(config.interfaceName, config.routingTable, false))
        config.downCommands.push_back(std::move(*rule));
    config.peers.push_back({w.requesterPublicKey, toList(ranges), "", 0});
    // The default routes for both address families send everything not claimed by the requester's
    // narrower ranges on to the next node.
    config.peers.push_back({w.nextPublicKey, {"0.0.0.0/0", "::/0"}, w.nextNodeIP + ":" + std::to_string(nextPort), 21});
    config.singBox.inboundUuid = w.inboundSingUuid;
    config.singBox.inboundShortIds = w.inboundShortIds;
    config.singBox.outboundPublicKey = w.nextPublicKey;
    config.singBox.outboundShortIds = w.nextShortIds;
    config.singBox.outboundAddress = w.nextNodeIP;
    config.singBox.outboundPort = nextPort;
    config.singBox.outboundUuid = w.nextSingUuid;
    // The requester's connections to this hop come from the address it
    // announced in its signed request.
    if (VpnPeerChecks::isPublicIPv4(w.requesterIP)) config.singBox.inboundSource = w.requesterIP;
    else LOG_MESSAGE(LogLevel::Warning, "[VPN] Proxy set-up: the requester's address is unknown; its hop takes any address");
    return config;
}

// Builds the last node of a chain: a single peer, the requester, and forwarding rules between the
// tunnel and the host's outgoing interface instead of a next hop. Interface name and listening
// port are fixed and, unlike a proxy's, do not carry the chain index. The index still goes into
// the config, since the manager looks up and ends chains by it.
std::optional<VPNManager::Config> VPNConnectorManager::buildServerConfig(const VPNWorkers& w) {
    if (!vpnManager()) return std::nullopt;
    const std::string outgoing = VpnHostCommands::outgoingInterfaceName();
    const std::vector<std::string> ranges = ipv4RouteRanges(w.allIPsToSet);
    if (w.requesterPublicKey.empty() || ranges.empty()) return std::nullopt;
    if (!VpnPeerChecks::isChainIndex(w.chainIndex)) return std::nullopt;

    VPNManager::Config config;
    config.chainIndex = w.chainIndex;
    config.interfaceName = "TARVEL_SERVER";
    config.inboundPublicKey = w.inboundPublicKey;
    config.inboundPrivateKey = w.inboundPrivateKey;
    config.localInterface = tarvel::vpn::exitLocalInterface();
    config.listenPort = std::to_string(kExitFirstHostPort);
    for (auto& command : VpnHostCommands::kernelSettings()) config.upCommands.push_back(std::move(command));
    // An empty list is logged but does not stop the set-up. The config is still returned, with the
    // management rule as its only post-up command.
    const auto forwarding = VpnHostCommands::forwardingRules(config.interfaceName, outgoing, true);
    if (forwarding.empty())
        LOG_MESSAGE(LogLevel::None, "[VPN] No usable outgoing interface; the exit's forwarding rules are left out.");
    for (const auto& command : forwarding) config.postUpCommands.push_back(command);
    config.postUpCommands.push_back(VpnHostCommands::managementRule());
    for (auto& command : VpnHostCommands::forwardingRules(config.interfaceName, outgoing, false))
        config.downCommands.push_back(std::move(command));
    config.peers.push_back({w.requesterPublicKey, toList(ranges), "", 0});
    config.singBox.inboundUuid = w.inboundSingUuid;
    config.singBox.inboundShortIds = w.inboundShortIds;
    // The requester (the client, or the proxy before this exit) reaches the
    // exit from the address it announced in its signed request.
    if (VpnPeerChecks::isPublicIPv4(w.requesterIP)) config.singBox.inboundSource = w.requesterIP;
    else LOG_MESSAGE(LogLevel::Warning, "[VPN] Exit set-up: the requester's address is unknown; the exit takes any address");
    return config;
}

// Starts this node's end of a chain towards the hop described in the message, which may be a proxy
// or the exit itself. Exceptions thrown during set-up are caught and reported as false, so callers
// have a single failure path.
bool VPNConnectorManager::setClient(const VPNMessage& message, const std::string& exitId) {
    LOG_MESSAGE(LogLevel::None, "[VPN] SET_CLIENT:  {} {}", message.publicIP, exitId);
    LOG_MESSAGE(LogLevel::None, "[VPN] VPN PublicKey for client: {}", message.publicKey);
    try {
        const std::shared_ptr<VPNManager> manager = vpnManager();
        if (!manager) {
            LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setClient connection failed");
            return false;
        }
        const int n = message.resultChainIndex;
        if (!wellFormedHop(n, message.publicIP, message.publicKey, message.sing_uuid, message.short_ids,
                           "VPNConnectorManager::setClient"))
            return false;
        VPNManager::Config config;
        config.chainIndex = n;
        config.interfaceName = "TARVEL_VPN_" + std::to_string(n);
        config.localInterface = IPLocalInterface(clientLocalAddress(n));
        config.singBox.outboundPublicKey = message.publicKey;
        config.singBox.outboundShortIds = message.short_ids;
        config.singBox.outboundAddress = message.publicIP;
        // An exit is dialled on the second port only when access_yandex is set and access_google
        // is not; both flags, neither, or access_google alone give the first port. A proxy gets
        // the port of the chain, such as 51803 for n = 3.
        if (message.role() == NodeRole::SERVER)
            config.singBox.outboundPort =
                message.access_google || !message.access_yandex ? kExitFirstHostPort : kExitSecondHostPort;
        else
            config.singBox.outboundPort = kProxyPortBase + n;
        config.singBox.outboundUuid = message.sing_uuid;

        manager->connectAsClient(config, ownAccessHost());
        // This chain's own instance, not some other role of the node.
        if (manager->isWorking() && manager->activeChainIndexes().contains(n)) return true;
        LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setClient connection failed");
        return false;
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setClient exception: {}", e.what());
        return false;
    }
}

// Joins two sources: the handshakeCache entry describes the requester and the next node, while the
// answer brings the next node's connection values. singBoxConfig goes both ways: the caller must
// have filled its inbound user id and short ids, and for SINGBOX it returns as the running chain's
// config. worker is written only on success, and storing it in vpnWorkers is left to the caller.
bool VPNConnectorManager::setProxy(const VPNMessage& answer, const std::string& id, VPNManager::VPNType type,
                                   VPNManager::AccessHost requesterAccess, VPNManager::AccessHost nextAccess,
                                   VPNManager::SingBoxConfig& singBoxConfig, VPNWorkers& worker) {
    LOG_MESSAGE(LogLevel::None, "[VPN] SET_PROXY:  {} {} {}", answer.vpnType, answer.localIP, id);
    try {
        // Both the chain index and the uuid must match, so an answer for another handshake that
        // happens to use the same index does not pick up this entry.
        const auto matches = [&](const VPNConfigStorage::VPNHandhakeCache& e) {
            return e.chainIndex == answer.resultChainIndex && e.uuid == answer.uuid;
        };
        // A copy: the service pipe's "start" below runs with no table held.
        std::optional<VPNConfigStorage::VPNHandhakeCache> found;
        {
            auto cache = handshakeCache.lock();
            if (const auto it = std::find_if(cache->begin(), cache->end(), matches); it != cache->end()) found = *it;
        }
        const auto entry = found ? &*found : nullptr;
        if (entry) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PublicKey requester for proxy: {}", entry->requesterPublicKey);
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PublicKey next for proxy: {}", entry->nextPublicKey);
        }
        if (!entry || entry->localIP.empty() || entry->requesterPublicKey.empty() ||
            entry->nextPublicKey.empty() || entry->nextNodeIP.empty()) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PROXY setup error, some crucial value is EMPTY!");
            return false;
        }
        // wellFormedHop covers one key, the one in the answer, so the requester's key needs its
        // own check. The address tested is the cached next node's, because that is the one
        // dialled.
        if (!wellFormedHop(answer.resultChainIndex, entry->nextNodeIP, answer.publicKey, answer.sing_uuid,
                           answer.short_ids, "VPNConnectorManager::setProxy") ||
            !VpnPeerChecks::isRealityKey(entry->requesterPublicKey)) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PROXY setup error, a peer value is malformed.");
            return false;
        }
        const bool nextIsServer = entry->nextNodeType == NodeRole::SERVER;
        const int n = answer.resultChainIndex;
        if (type == VPNManager::VPNType::SINGBOX) {
            singBoxConfig.outboundAddress = entry->nextNodeIP;
            singBoxConfig.outboundPort =
                nextIsServer ? (nextAccess.google ? kExitFirstHostPort : kExitSecondHostPort) : kProxyPortBase + n;
            singBoxConfig.outboundUuid = answer.sing_uuid;
            singBoxConfig.outboundPublicKey = answer.publicKey;
            singBoxConfig.outboundShortIds = answer.short_ids;
        }

        // Filled as a local record so that a failure further down leaves the caller's worker
        // untouched.
        VPNWorkers filled;
        filled.uuid = answer.uuid;
        filled.chainIndex = n;
        filled.requesterNodeID = entry->senderID;
        filled.requesterPublicKey = entry->requesterPublicKey;
        filled.requesterIP = entry->requesterPublicIP;
        filled.requesterAccessGoogle = requesterAccess.google;
        filled.requesterAccessYandex = requesterAccess.yandex;
        filled.allIPsToSet = entry->allIPsToSet;
        filled.localIPForSetup = entry->localIP;
        filled.nextPublicKey = entry->nextPublicKey;
        filled.nextSingUuid = answer.sing_uuid;
        filled.nextShortIds = answer.short_ids;
        filled.nextNodeID = entry->nextNodeID;
        filled.nextNodeIP = entry->nextNodeIP;
        filled.nextNodeType = entry->nextNodeType;
        filled.nextAccessGoogle = nextAccess.google;
        filled.nextAccessYandex = nextAccess.yandex;
        filled.inboundSingUuid = singBoxConfig.inboundUuid;
        filled.inboundShortIds = singBoxConfig.inboundShortIds;
        filled.isClientIOS = answer.is_client_ios;
        filled.role = NodeRole::PROXY;

        const auto config = buildProxyConfig(filled);
        if (!config) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PROXY setup error, some crucial value is EMPTY!");
            return false;
        }
        const std::shared_ptr<VPNManager> manager = vpnManager();
        manager->connectAsProxy(*config, requesterAccess, nextAccess);
        if (!manager->isWorking()) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN PROXY not connected");
            return false;
        }
        if (type == VPNManager::VPNType::SINGBOX) {
            // The manager's own record of the chain replaces the caller's values, so what is
            // passed on matches what runs. If there is none, only this chain is ended; other
            // chains on the node keep running.
            const auto running = manager->chainSingBoxConfig(n);
            if (!running) {
                manager->disconnect(n);
                return false;
            }
            singBoxConfig = *running;
        }
        worker = filled;
        // The new worker is not in the table yet, so its role is passed in; otherwise the
        // multiplier would miss this hop until the next update.
        updateRewardMultiplier(NodeRole::PROXY);
        LOG_MESSAGE(LogLevel::Info, "Proxy connected: earning rewards");
        LOG_MESSAGE(LogLevel::None, "[VPN] DELETED vpnHandhakeCacheInProccess {}", entry->uuid);
        {
            // Searched afresh because the lock was released during set-up and an earlier iterator
            // could be stale, or the entry already gone. The earlier failure returns skip this, so
            // after a failed attempt the entry is still there for another answer.
            auto cache = handshakeCache.lock();
            if (const auto it = std::find_if(cache->begin(), cache->end(), matches); it != cache->end()) cache->erase(it);
        }
        return true;
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setProxy exception: {}", e.what());
        return false;
    }
}

// Sets up the exit for a requester. The caller's singBoxConfig is replaced only for SINGBOX, with
// the config read back from the running chain; for other types it stays as passed.
bool VPNConnectorManager::setServer(const VPNMessage& request, const std::string& id, VPNManager::VPNType type,
                                    VPNManager::SingBoxConfig& singBoxConfig, const std::string& requesterAddress) {
    LOG_MESSAGE(LogLevel::None, "[VPN] SET_SERVER:  {} {} {}", request.vpnType, request.localIP, id);
    LOG_MESSAGE(LogLevel::None, "[VPN] VPN PublicKey for server: {}", request.publicKey);
    try {
        if (request.role() != NodeRole::SERVER) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN SERVER not connected");
            return false;
        }
        if (!VpnPeerChecks::isChainIndex(request.resultChainIndex) || !VpnPeerChecks::isRealityKey(request.publicKey)) {
            LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setServer: refused the peer's values");
            return false;
        }
        const VPNWorkers w = serverWorkerFor(request, requesterAddress);
        const auto config = buildServerConfig(w);
        if (!config) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN SERVER setup error, some crucial value is EMPTY!");
            return false;
        }
        const std::shared_ptr<VPNManager> manager = vpnManager();
        manager->connectAsServer(*config, ownAccessHost());
        if (!manager->isWorking()) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN SERVER not connected");
            return false;
        }
        if (type == VPNManager::VPNType::SINGBOX) {
            const auto running = manager->chainSingBoxConfig(w.chainIndex);
            if (!running) {
                LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setServer can't find a config after setup.");
                manager->disconnect(w.chainIndex);
                return false;
            }
            singBoxConfig = *running;
        }
        LOG_MESSAGE(LogLevel::None, "[VPN] changing status");
        updateRewardMultiplier(NodeRole::SERVER);
        LOG_MESSAGE(LogLevel::Info, "Exit Point connected: earning higher rewards");
        return true;
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNConnectorManager::setServer exception: {}", e.what());
        return false;
    }
}

// --- reward multiplier ----------------------------------------------------------

std::string VPNConnectorManager::rewardMultiplier() const {
    std::lock_guard lock(m_rewardMutex);
    return m_rewardMultiplier;
}

// Recomputes the multiplier from scratch, so it can be called after any change and repeated calls
// do no harm. adding counts a role whose worker is not in the table yet. An exit outranks a proxy
// and roles do not add up: one exit and two proxies give "1.75", a proxy alone "1.25", and only
// client chains, or none, "1".
void VPNConnectorManager::updateRewardMultiplier(std::optional<NodeRole> adding) {
    bool server = adding == NodeRole::SERVER;
    bool proxy = adding == NodeRole::PROXY;
    {
        auto table = vpnWorkers.lock();
        for (const auto& [uuid, worker] : *table) {
            server = server || worker.role == NodeRole::SERVER;
            proxy = proxy || worker.role == NodeRole::PROXY;
        }
    }
    const std::string value = server ? "1.75" : proxy ? "1.25" : "1";
    // Taken after the workers' lock has been released, so the two are not nested. It stays held
    // while the mining manager is told, which keeps the stored text and the manager's value in
    // step when two updates overlap.
    std::lock_guard lock(m_rewardMutex);
    m_rewardMultiplier = value;
    if (node && node->data_mining_manager())
        node->data_mining_manager()->set_reward_multiplier(BigNumberFloat(value, NumeralBase::Decimal));
}

// Pads to two digits, so 7 becomes "07" and 12 stays "12". Ports, routing tables and client
// addresses are joined from this text and rely on that width.
std::string VPNConnectorManager::chainIndexText(int index) {
    return index <= 9 ? "0" + std::to_string(index) : std::to_string(index);
}

std::string VPNConnectorManager::clientLocalAddress(int index) { return "100.1" + chainIndexText(index) + ".0.1"; }

VPNWorkers VPNConnectorManager::serverWorkerFor(const VPNMessage& request, const std::string& requesterAddress) {
    VPNWorkers worker;
    worker.uuid = request.uuid;
    worker.chainIndex = request.resultChainIndex;
    worker.requesterNodeID = request.senderID;
    worker.requesterPublicKey = request.publicKey;
    // The address handed in by the caller wins, and the one written in the message is the
    // fallback. buildServerConfig later limits the exit's inbound source to this value when it is
    // a public IPv4 address.
    worker.requesterIP = requesterAddress.empty() ? request.publicIP : requesterAddress;
    worker.allIPsToSet = request.allIPsToSet;
    worker.isClientIOS = request.is_client_ios;
    worker.role = NodeRole::SERVER;
    return worker;
}
