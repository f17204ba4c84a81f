// Commands the VPN connector sends over the REST channel and the ways a
// chain, or all of them, end on this node.

#include <algorithm>
#include <tuple>

#include <QMetaObject>

#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

// Sends commands to peers over REST and takes chains down, one at a time or all together. A single
// chain ends in two separate steps: sendDisconnect tells the peer, and workerDisconnected removes
// the local worker and stops its tunnel. shutdownAllSlot and resetAfterServiceLoss clear the whole
// state instead. These paths share the vpnWorkers table, from which the current role, the client
// flag and the reward multiplier follow, so the table has to change before updateRewardMultiplier
// runs.
void VPNConnectorManager::sendRestCommand(const QString& address, NetworkVPNCommand command, MessageStatus status,
                                          const VPNMessage& message, const std::string& lookingFor, bool expectReply) {
    // Peers name the address: only a public IPv4 literal is dialled.
    if (!VpnPeerChecks::isPublicIPv4(address.toStdString()) || !tcpRestHandler) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] sendRestCommand refused: {} is not a public IPv4 address",
                    address.toStdString());
        // A refused send still owes the caller an answer. It is queued so that handleRestResponse
        // runs from the event loop after this call has returned, as a late network failure would,
        // and not inside the caller's own code.
        if (expectReply) QMetaObject::invokeMethod(this, [this] { handleRestResponse({}, false); }, Qt::QueuedConnection);
        return;
    }
    const QJsonObject body = makeRestCommand(command, status, lookingFor, message, expectReply);
    if (expectReply)
        tcpRestHandler->sendRequestWithResponse(address, restPort, body, [this](const QJsonObject& answer, bool ok) {
            handleRestResponse(answer, ok);
        });
    else
        tcpRestHandler->sendFireAndForget(address, restPort, body);
    LOG_MESSAGE(LogLevel::None, "[VPN ]VPNConnectorManager::sendRestCommand sended command: {} - {}!. IP: {}. Looking For Node: {}",
                vpnCommandName(command), messageStatusName(status), address.toStdString(), lookingFor);
}

// Tells a peer that the chain is over without waiting for a reply. completion is called on the
// early returns too, when there is no profile, no address or an address that may not be dialled,
// so a caller can hang its next step on it. Otherwise it is handed to the REST handler.
void VPNConnectorManager::sendDisconnect(const std::string& uuid, const std::string& lookingFor,
                                         const std::string& address, std::function<void()> completion) {
    const std::string ownId = m_link->ownId();
    if (ownId.empty()) {
        LOG_MESSAGE(LogLevel::None, "[VPN] sendDisconnect skipped: no current profile yet");
        if (completion) completion();
        return;
    }
    VPNMessage message;
    message.initialSender = ownId;
    message.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::DISCONNECT);
    message.uuid = uuid;
    message.lookingForNodeID = lookingFor;
    message.senderID = ownId;
    message.publicIP = m_link->publicAddress();
    if (address.empty()) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPNDisconnect send fail: empty IP.");
        if (completion) completion();
        return;
    }
    if (!VpnPeerChecks::isPublicIPv4(address) || !tcpRestHandler) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] VPNDisconnect send fail: {} is not a public IPv4 address.", address);
        if (completion) completion();
        return;
    }
    tcpRestHandler->sendFireAndForget(QString::fromStdString(address), restPort,
                                      makeRestCommand(NetworkVPNCommand::DISCONNECT, MessageStatus::Request,
                                                      lookingFor, message),
                                      std::move(completion));
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNDisconnect sended");
    // The roles still held decide; the chain's worker goes on its own path.
    updateRewardMultiplier();
    // True only when no proxy or exit worker is left in the table. If this chain's own proxy
    // worker is still there, the value stays "1.25" and the message is not logged.
    if (rewardMultiplier() == "1") LOG_MESSAGE(LogLevel::Info, "VPN disconnected: standard rewards only");
}

// Ends one chain locally. An unknown uuid is not an error: no tunnel is stopped, but role,
// recovery state and multiplier are still brought into line with the table. Without a manager
// nothing changes and the worker stays in the table.
void VPNConnectorManager::workerDisconnected(const std::string& uuid) {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager) return;
    std::optional<VPNWorkers> removed;
    int proxies = 0;
    int servers = 0;
    bool remain = false;
    {
        auto workers = vpnWorkers.lock();
        if (const auto found = workers->find(uuid); found != workers->end()) {
            // Copied before the erase, because the chain index and the log line below are needed
            // after the entry is gone.
            removed = found->second;
            workers->erase(found);
        }
        remain = !workers->empty();
        if (remain) {
            // With several chains left, the first one in uuid order gives the current role. If "a"
            // was a proxy and "b" is an exit, removing "a" makes the role SERVER. The client flag
            // looks at all remaining workers instead.
            setCurrentRole(workers->begin()->second.role);
            vpnIsClient.store(std::any_of(workers->begin(), workers->end(),
                                          [](const auto& entry) { return entry.second.role == NodeRole::CLIENT; }));
        } else {
            setCurrentRole(std::nullopt);
            vpnIsClient.store(false);
        }
        std::tie(proxies, servers) = countWorkersByRole(*workers);
    }
    // The service pipe's "stop" waits for the service: no table is held
    // across it. The index goes back with its worker.
    if (removed) manager->disconnect(removed->chainIndex);
    // Clears the store when nothing remains.
    saveRecoveryState();
    updateRewardMultiplier();
    if (removed)
        LOG_MESSAGE(LogLevel::None,
                    "[VPN][STATE] {} disconnected. uuid={}, chainIndex={}, requesterID={}, nextNodeID={}, nextNodeIP={}, "
                    "activeProxy={}, activeServer={}",
                    nodeRoleName(removed->role), removed->uuid, removed->chainIndex, removed->requesterNodeID,
                    removed->nextNodeID, removed->nextNodeIP, proxies, servers);
    else
        LOG_MESSAGE(LogLevel::None,
                    "[VPN][STATE] Disconnect requested for unknown worker. uuid={}, activeProxy={}, activeServer={}", uuid,
                    proxies, servers);
    LOG_MESSAGE(LogLevel::None, "[VPN] changing status");
}

void VPNConnectorManager::restartPeerSockets(bool keepFirstNode) {
    // Addresses whose sockets must survive: the first node when asked for, and the next hop of
    // each client chain.
    std::set<std::string> kept;
    if (keepFirstNode) kept.insert(m_link->firstNodeAddress());
    {
        auto workers = vpnWorkers.lock();
        for (const auto& [uuid, worker] : *workers)
            if (worker.role == NodeRole::CLIENT && !worker.nextNodeIP.empty()) kept.insert(worker.nextNodeIP);
    }
    std::vector<std::string> restart;
    for (const auto& connection : m_link->openConnections())
        if (!kept.contains(connection.ip)) restart.push_back(connection.identifier);
    LOG_MESSAGE(LogLevel::None, "[VPN] Restarting {} peer sockets so their fresh handshakes report the exit address",
                restart.size());
    // Stamped before the first removal, so code that reads it while connections are closing
    // already sees this restart.
    lastPeerSocketRestart.store(steadyClockMs());
    for (const std::string& identifier : restart) m_link->removeConnection(identifier);
}

// Order matters here. The exit address is remembered before it is cleared, and the workers go
// before the multiplier is recomputed, which brings it back to "1". The socket restart comes last:
// with no client workers left and false passed, no address is kept and all open connections are
// removed.
void VPNConnectorManager::shutdownAllSlot() {
    {
        std::lock_guard lock(m_addressMutex);
        if (exitAddressKnown.load()) previousTunnelAddress = m_addressSeenByPeers;
        m_addressSeenByPeers.clear();
        addressSeenByPeersCountry.clear();
    }
    resetLeakTracking();
    if (const std::shared_ptr<VPNManager> manager = vpnManager()) manager->disconnect();
    if (const auto callback = connectionCallback()) callback(false);
    vpnWorkers.lock()->clear();
    setCurrentRole(std::nullopt);
    vpnIsClient.store(false);
    clearRecoveryState();
    updateRewardMultiplier();
    restartPeerSockets(false);
}

// Besides the workers, this drops handshake state: the in-progress flag, the waiting handshakes
// and the blocked senders. An attempt begun before the service went away therefore does not hold
// up a new one.
void VPNConnectorManager::resetAfterServiceLoss() {
    LOG_MESSAGE(LogLevel::Warning, "[VPN] VPN service is unavailable. Resetting local VPN runtime state.");
    if (const std::shared_ptr<VPNManager> manager = vpnManager()) manager->disconnect();
    handshakeInProgress.store(false);
    waitingHandshakes.lock()->clear();
    blockedSenders.lock()->clear();
    vpnWorkers.lock()->clear();
    setCurrentRole(std::nullopt);
    vpnIsClient.store(false);
    clearRecoveryState();
    updateRewardMultiplier();
}

// Returns false only while an attempt is running and younger than handshakeCancelMs. With a limit
// of 5000, an attempt 3000 ms old is left alone and one of exactly 5000 ms is cancelled. With
// nothing in progress it still clears up, reports false to the callback and returns true.
bool VPNConnectorManager::cancelClientHandshake() {
    const std::int64_t started = m_handshakeStartedMs.load();
    if (handshakeInProgress.load() && started >= 0 && steadyClockMs() - started < m_options.timings.handshakeCancelMs)
        return false;
    forgetClientAttempt();
    if (const auto callback = connectionCallback()) callback(false);
    return true;
}

// Keeps at most one waiting handshake. Clearing and inserting happen under one lock, so other
// threads see either the old entry or the new one, and the new one starts without a response.
void VPNConnectorManager::replaceWaitingHandshake(const std::string& uuid, WaitingHandshake handshake) {
    handshake.response.reset();
    auto waiting = waitingHandshakes.lock();
    waiting->clear();
    waiting->emplace(uuid, std::move(handshake));
}

void VPNConnectorManager::setConnectionCallback(std::function<void(bool)> callback) {
    std::lock_guard lock(m_callbackMutex);
    connectCallback = std::move(callback);
}

// Returns a copy so that the callback runs with the lock released; it may then call
// setConnectionCallback itself without blocking.
std::function<void(bool)> VPNConnectorManager::connectionCallback() const {
    std::lock_guard lock(m_callbackMutex);
    return connectCallback;
}

void VPNConnectorManager::send_vpns_request() {
    if (m_link->ownId().empty()) return;
    LOG_MESSAGE(LogLevel::None, "Request vpns...");
    m_link->sendCustom(MessagePack::serialize(true), SendMode::Broadcast, MessageStatus::NoStatus, {});
}
