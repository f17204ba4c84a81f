// The handshake phase of a VPN chain: a client's broadcast request, the
// answers of exits and proxy hops, and the forwarding of a request by a
// proxy towards its next hop.

#include <algorithm>

#include <QUuid>

#include "SRC/connector/geo_ip_database.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNHandhakeCache;

// Returns the first of the manager's public keys, or an empty string without a manager or a key.
// The client puts it into its connection request.
std::string VPNConnectorManager::ownKey() const {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager) return {};
    const auto keys = manager->realityPublicKeys();
    return keys.empty() ? std::string() : keys.front();
}

// Returns the address looked up and its country. An empty argument stands for this node's own
// public address; two empty strings mean there was no address at all, an empty second one that the
// database does not know the country.
std::pair<QString, QString> VPNConnectorManager::countryFromLocalDatabase(const QString& address) {
    const QString target = address.isEmpty() ? QString::fromStdString(m_link->publicAddress()) : address;
    if (target.isEmpty()) return {};
    const auto record = geoIpDatabase().lookup(target);
    if (record && !record->country_name.isEmpty()) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Country from the local database: {} -> {}", target.toStdString(),
                    record->country_name.toStdString());
        return {target, normaliseCountryName(record->country_name)};
    }
    return {target, QString()};
}

// Gives the name under which this exit offers itself and which it compares with a requested
// country, so it must pass through the same normalisation as the other names. It is empty while
// the public address or its country is unknown.
std::string VPNConnectorManager::nodeCountry() {
    const std::string address = m_link->publicAddress();
    if (address.empty()) return {};
    const auto record = geoIpDatabase().lookup(QString::fromStdString(address));
    return record ? normaliseCountryName(record->country_name).toStdString() : std::string();
}

// Routes a handshake by status and role. In a request the role is what the receiver is asked to
// become; for an answer it plays no part in the routing, and whether this node is a client decides
// who handles it.
void VPNConnectorManager::processHandshake(const CustomMessage& customPackage, const VPNMessage& message,
                                           const NetworkPackageStorage& packageData) {
    (void)customPackage;
    const MessageStatus status = packageData.body.status;
    const NodeRole role = message.role();
    if (role != NodeRole::SERVER && role != NodeRole::PROXY) return;
    if (status == MessageStatus::Request) {
        if (role == NodeRole::SERVER)
            handshakeRequestAsServer(message, packageData);
        else
            handshakeRequestAsProxy(message, packageData);
    } else if (status == MessageStatus::Response) {
        if (vpnIsClient.load())
            handshakeAnswerAtClient(message);
        else
            handshakeAnswerAtProxy(message);
    }
}

namespace {

// Requests whose offers were replaced, remembered per offer.
constexpr std::size_t kMaxReplacedMessageIds = 16;

// Also matches the ids of requests already replaced. A late copy of an older request, arriving by
// a longer path, would otherwise look new and push out the client's current offer.
bool knownRequest(const VPNHandhakeCache& entry, const std::string& messageId) {
    return entry.messageId == messageId ||
           std::find(entry.replacedMessageIds.begin(), entry.replacedMessageIds.end(), messageId) !=
               entry.replacedMessageIds.end();
}

// An offer this exit made to the client of message for an earlier request.
bool replacedBy(const VPNHandhakeCache& entry, const VPNMessage& message) {
    // Only a client's own request, which has no uuidTempForServer, replaces anything, and only
    // offers made to that same client under another uuid. If client A asks with uuid 1 and then
    // with uuid 2, the offer for 1 goes; requests sent by proxies leave each other alone.
    return message.uuidTempForServer.empty() && entry.requesterIsClient && entry.uuidTempForServer.empty() &&
           !entry.senderID.empty() && entry.senderID == message.senderID && entry.uuid != message.uuid;
}

} // namespace

// Removes the offers this request replaces and returns their message ids, so that the new entry
// can go on recognising late copies.
std::vector<std::string> VPNConnectorManager::dropReplacedOffers(QList<VPNHandhakeCache>& cache,
                                                                 const VPNMessage& message) {
    std::vector<std::string> ids;
    for (auto it = cache.begin(); it != cache.end();) {
        if (!replacedBy(*it, message)) {
            ++it;
            continue;
        }
        LOG_MESSAGE(LogLevel::None, "[VPN] Offer of chain index {} to {} replaced by its new request; DELETED {}",
                    it->chainIndex, it->senderID, it->uuid);
        // The ids an offer had inherited come before its own, which keeps older ones in front; the
        // caller trims from that end.
        ids.insert(ids.end(), it->replacedMessageIds.begin(), it->replacedMessageIds.end());
        ids.push_back(it->messageId);
        it = cache.erase(it);
    }
    return ids;
}

// Checks shared by exits and proxies before they take on a request. A false result means silence
// towards the requester. The duplicate test comes first, so a repeated copy changes neither the
// cache nor the admission count.
bool VPNConnectorManager::admitHandshakeRequest(const VPNMessage& message, const std::string& messageId, int limit,
                                                const char* role, const char* trace,
                                                std::vector<std::string>* replaced) {
    const std::string ownId = m_link->ownId();
    // Both callers already hold this lock when they get here, so it has to be one that the same
    // thread can take again.
    auto cache = handshakeCache.lock();
    // Flooding can bring the same request by several paths; the message id, unlike the chain's
    // uuid, tells a copy from a new attempt.
    if (std::any_of(cache->begin(), cache->end(), [&](const VPNHandhakeCache& e) { return knownRequest(e, messageId); })) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored: dublicate.");
        return false;
    }
    // Before admission, so the client's own given-up offers neither count
    // against its per-sender limit nor get refreshed.
    if (replaced) {
        std::vector<std::string> ids = dropReplacedOffers(*cache, message);
        replaced->insert(replaced->end(), ids.begin(), ids.end());
    }
    if (*trace) LOG_MESSAGE(LogLevel::None, "{}", trace);
    if (!CheckVPNHandshakeAccess(message.senderID, limit)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored: no empty handshake slots for {} {} {}", role, ownId,
                    messageId);
        return false;
    }
    if (message.blockedSenders.contains(ownId)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored. Actor blocked by user.");
        return false;
    }
    // Requester and this node need one host that both reach. A requester with only the first and a
    // node with only the second are refused, though each reaches something.
    if (!((message.access_google && firstAccessHostReachable.load()) ||
          (message.access_yandex && secondAccessHostReachable.load()))) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored. Unsupported access host.");
        return false;
    }
    return true;
}

// Returns the reason a requester may not have this chain, or nothing if it may. The stage argument
// only labels the log line.
std::optional<std::string> VPNConnectorManager::chainClaimRefusal(const std::string& uuid, const std::string& requester,
                                                                  const char* stage) {
    std::optional<std::string> why;
    {
        auto workers = vpnWorkers.lock();
        const auto live = workers->find(uuid);
        // A live uuid may be claimed again by the requester that holds it, but not by another, who
        // could otherwise take over or replace a running chain.
        if (live != workers->end() && live->second.requesterNodeID != requester) {
            why = "its uuid names a chain of another requester";
        } else {
            // The chain being asked for is left out of the count, so a requester at its limit can
            // renew one it holds. With a limit of 3 and three chains held, renewing one counts 2
            // and passes, while a new uuid counts 3 and is refused.
            const auto held = std::count_if(workers->begin(), workers->end(), [&](const auto& entry) {
                return entry.first != uuid && entry.second.requesterNodeID == requester;
            });
            if (held >= kMaxChainsPerRequester) why = "the requester holds the most chains it may";
        }
    }
    if (why)
        LOG_MESSAGE(LogLevel::Warning, "[VPN] {} of {} for {} refused: {}", stage, requester, uuid, *why);
    return why;
}

// Clears away a chain whose requester asks for it again. The entry is copied and erased under the
// lock, and the manager disconnects it afterwards, so the worker table is not held during the
// teardown. An unknown uuid does nothing.
void VPNConnectorManager::releaseReplacedChain(const std::string& uuid) {
    std::optional<VPNConfigStorage::VPNWorkers> replaced;
    {
        auto workers = vpnWorkers.lock();
        if (const auto found = workers->find(uuid); found != workers->end()) {
            replaced = found->second;
            workers->erase(found);
        }
    }
    if (!replaced) return;
    LOG_MESSAGE(LogLevel::None, "[VPN] Chain {} asked again by its requester; chain index {} released", uuid,
                replaced->chainIndex);
    if (const std::shared_ptr<VPNManager> manager = vpnManager()) manager->disconnect(replaced->chainIndex);
}

// Answers a request as an exit: passes the admission checks, picks a chain index free on the whole
// path, sends the offer back and remembers it.
void VPNConnectorManager::handshakeRequestAsServer(const VPNMessage& message, const NetworkPackageStorage& packageData) {
    const std::string ownId = m_link->ownId();
    const std::string& messageId = packageData.body.id;
    if (chainClaimRefusal(message.uuid, message.senderID, "Handshake")) return;
    // Held to the end of the method, so that choosing an index and recording it are one step.
    // Without it two requests handled at once could be given the same index.
    auto cache = handshakeCache.lock();
    std::vector<std::string> replaced;
    if (!admitHandshakeRequest(message, messageId, 100, "SERVER", "", &replaced)) return;
    if (!message.countryEndpoint.empty() && message.countryEndpoint != "RANDOM") {
        const std::string own = nodeCountry();
        // An exit that does not know its own country still answers, with an empty country name
        // that the client's country check lets through.
        if (!own.empty() && own != message.countryEndpoint) return;
    }
    if (!canTakeRole(NodeRole::SERVER, VPNManager::VPNType::SINGBOX)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored: Server is impossible to create. {} {}", ownId,
                    messageId);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 3 1 1");
    VPNMessage answer;
    answer.initialSender = ownId;
    answer.allSenders = {ownId};
    answer.initialSenderNetworkIdentifier = m_link->nodeIdentifier();
    answer.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::HANDSHAKE);
    answer.vpnType = static_cast<std::int32_t>(NodeRole::SERVER);
    answer.uuid = message.uuid;
    // Handed back untouched, so that a proxy can find the cache entry this answer belongs to. It
    // is empty when a client asked directly.
    answer.uuidTempForServer = message.uuidTempForServer;
    // Nodes in between compare this id with their own and relay the answer until it reaches the
    // requester.
    answer.lookingForNodeID = message.senderID;
    answer.publicIP = m_link->publicAddress();
    answer.senderID = ownId;
    answer.access_google = firstAccessHostReachable.load();
    answer.access_yandex = secondAccessHostReachable.load();
    answer.countryEndpoint = nodeCountry();
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 3 1 2");

    // Starts with the indexes the hops before this one cannot use, then adds this exit's own,
    // since one index serves the whole chain.
    std::set<int> taken(message.lockedChainIndex.begin(), message.lockedChainIndex.end());
    if (const std::shared_ptr<VPNManager> manager = vpnManager()) {
        const std::set<int> active = manager->activeChainIndexes();
        taken.insert(active.begin(), active.end());
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 3 1 3");
    // Indexes offered to other clients within the last seconds are promised
    // too, so two clients answered close together get different ones.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Entries made as an exit leave uuidTempForServer empty, even when a proxy asked, so this
    // takes in all offers made here and leaves out those where this node is a proxy. Offers just
    // replaced are already gone from the cache, which frees their indexes.
    for (const VPNHandhakeCache& entry : *cache)
        if (entry.uuidTempForServer.empty() && entry.time.msecsTo(now) < m_options.timings.handshakeExpiryMs)
            taken.insert(entry.chainIndex);
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 3 1 4");
    int index = -1;
    // Takes the lowest free index from 0 to 99. With 0 and 1 locked by the path, 2 active here and
    // 3 just offered, the result is 4. If all hundred are taken, the request goes unanswered.
    for (int i = 0; i <= 99 && index < 0; ++i)
        if (!taken.contains(i)) index = i;
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 3 1 5 {} {}", index >= 0, index);
    if (index < 0) return;

    answer.resultChainIndex = index;
    const std::string sent =
        m_link->sendCustom(packVpnMessage(answer), SendMode::Focused, MessageStatus::Response, messageId);
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server SEND Response {}", sent);
    VPNHandhakeCache entry;
    entry.uuid = message.uuid;
    entry.messageId = messageId;
    entry.senderID = message.senderID;
    entry.requesterAccess = {message.access_google, message.access_yandex};
    entry.chainIndex = index;
    entry.time = now;
    // A proxy asks under its own id for many clients; only a client's own
    // request stands for its one chain.
    entry.requesterIsClient = message.uuidTempForServer.empty();
    // Only the newest ids are kept: of 20 collected, the first 4 are dropped and the last 16
    // stored.
    const std::size_t keep = std::min(replaced.size(), kMaxReplacedMessageIds);
    entry.replacedMessageIds.assign(replaced.end() - static_cast<std::ptrdiff_t>(keep), replaced.end());
    cache->push_back(entry);
    LOG_MESSAGE(LogLevel::None, "[VPN] Emplaced vpnHandhakeCacheInProccess {} {} {}", entry.uuid, index,
                entry.senderID);
}

// Takes on a request as a proxy and sends out one of its own under the same uuid. The cache entry
// links the two, so that handshakeAnswerAtProxy can lead the answer back to the requester.
void VPNConnectorManager::handshakeRequestAsProxy(const VPNMessage& message, const NetworkPackageStorage& packageData) {
    const std::string ownId = m_link->ownId();
    const std::string& messageId = packageData.body.id;
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy 1");
    if (chainClaimRefusal(message.uuid, message.senderID, "Handshake")) return;
    auto cache = handshakeCache.lock();
    if (!admitHandshakeRequest(message, messageId, 8, "Proxy", "[VPN] Request proxy 2")) return;
    if (!canTakeRole(NodeRole::PROXY, VPNManager::VPNType::SINGBOX)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored: Proxy is impossible to create. {} {}", ownId,
                    messageId);
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy 2 1 1");
    VPNMessage forwarded;
    forwarded.initialSender = ownId;
    forwarded.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::HANDSHAKE);
    forwarded.uuid = message.uuid;
    forwarded.countryEndpoint = message.countryEndpoint;
    forwarded.networkIdentifiersToIgnore = message.networkIdentifiersToIgnore;
    // Keeps this node from being chosen again further along the same chain.
    forwarded.networkIdentifiersToIgnore.insert(ownId);
    forwarded.publicIP = m_link->publicAddress();
    forwarded.senderID = ownId;
    forwarded.access_google = firstAccessHostReachable.load();
    forwarded.access_yandex = secondAccessHostReachable.load();
    // Each hop adds the indexes it cannot use, so the exit picks one that is free everywhere. If
    // the request brings 0, this node runs 1 and has committed 2, the exit sees all three as taken
    // and offers 3 at the lowest.
    forwarded.lockedChainIndex = message.lockedChainIndex;
    if (const std::shared_ptr<VPNManager> manager = vpnManager()) {
        const std::set<int> active = manager->activeChainIndexes();
        forwarded.lockedChainIndex.insert(active.begin(), active.end());
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        // The indexes this node has committed and still holds to.
        auto blocked = blockedChainIndexes.lock();
        for (const auto& [index, time] : *blocked)
            if (time.msecsTo(now) < m_options.timings.handshakeExpiryMs) forwarded.lockedChainIndex.insert(index);
    }
    // The counter includes this node. A request with 3 goes on to another proxy with 2, one with 2
    // goes on with 1, and one with 1 or less asks for an exit with 0.
    const NodeRole next = message.proxyCounter >= 2 ? NodeRole::PROXY : NodeRole::SERVER;
    forwarded.vpnType = static_cast<std::int32_t>(next);
    forwarded.proxyCounter = next == NodeRole::PROXY ? message.proxyCounter - 1 : 0;
    // The uuid stays the same along the chain, so a fresh id marks this node's own request and the
    // answers that belong to it.
    forwarded.uuidTempForServer = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    LOG_MESSAGE(LogLevel::None, "[VPN] Emplaced vpnHandhakeCacheInProccess {} {} {}", forwarded.uuid,
                forwarded.uuidTempForServer, forwarded.resultChainIndex);
    VPNHandhakeCache entry;
    entry.uuid = message.uuid;
    entry.uuidTempForServer = forwarded.uuidTempForServer;
    // This is the id of the incoming request, not of the one sent on; the answer to the requester
    // goes out under it.
    entry.messageId = messageId;
    entry.senderID = message.senderID;
    entry.requesterAccess = {message.access_google, message.access_yandex};
    entry.nextNodeType = next;
    entry.time = now;
    // Stored before the request is sent, so that even the quickest answer finds its entry.
    cache->push_back(entry);
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy 2 1 6");
    const std::string sent =
        m_link->sendCustom(packVpnMessage(forwarded), SendMode::Broadcast, MessageStatus::Request, {});
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy SEND Request {} {} {}", static_cast<int>(next), ownId, sent);
}

// Takes the first usable answer to a waiting request and turns it into a connection request to the
// node that answered. Answers that fail a check leave the wait open for another.
void VPNConnectorManager::handshakeAnswerAtClient(const VPNMessage& message) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1");
    std::string asked;
    bool direct = false;
    {
        auto waiting = waitingHandshakes.lock();
        const auto found = waiting->find(message.uuid);
        if (found == waiting->end()) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN handshake response invalid uuid.");
            return;
        }
        // The first accepted answer wins; later ones for the same uuid are dropped.
        if (found->second.response) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN handshake response already achieved result with this uuid.");
            return;
        }
        // Copied out so that the checks below run without holding the lock.
        asked = found->second.countryEndpoint;
        direct = found->second.direct;
    }
    const bool fromExit = message.role() == NodeRole::SERVER;
    LOG_MESSAGE(LogLevel::None, "[VPN] Country check: type={} asked='{}' answered='{}'", fromExit ? "SERVER" : "PROXY",
                asked, message.countryEndpoint);
    // A proxy passes vpnType on unchanged, so an exit's answer is held to the requested country
    // even when it came through a proxy. An answer without a country is let through.
    if (fromExit && !asked.empty() && asked != "RANDOM" && !message.countryEndpoint.empty() &&
        asked != message.countryEndpoint) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Handshake response from the wrong country: asked {}, answered {} \u2014 ignored",
                    asked, message.countryEndpoint);
        return;
    }
    // Both values come from a peer and are used directly below: the address is where the
    // connection request goes, and the index determines the client's local address.
    if (!VpnPeerChecks::isPublicIPv4(message.publicIP) || !VpnPeerChecks::isChainIndex(message.resultChainIndex)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] Handshake response ignored: address {} or chain index {} is unusable",
                    message.publicIP, message.resultChainIndex);
        return;
    }
    {
        auto waiting = waitingHandshakes.lock();
        const auto found = waiting->find(message.uuid);
        // Looked up again because the lock was released in between; the wait may have ended or
        // another answer may have been stored.
        if (found != waiting->end() && !found->second.response) found->second.response = message;
    }
    const std::shared_ptr<VPNManager> manager = vpnManager();
    // The answer has already been recorded at this point, but no second connection is begun while
    // one is running or being set up.
    if ((manager && manager->isWorking()) || handshakeInProgress.load()) {
        LOG_MESSAGE(LogLevel::None, "[VPN] VPN handshake response invalid. Client already in process.");
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 1");
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 1 1");
    VPNMessage request;
    request.initialSender = m_link->ownId();
    request.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::CONNECTION);
    // The next hop is asked to be the exit in a direct chain, otherwise a proxy, and the counter
    // of 0 or 1 below agrees with that.
    request.vpnType = static_cast<std::int32_t>(direct ? NodeRole::SERVER : NodeRole::PROXY);
    // The address follows from the chain index, which is why the index had to be free on each hop.
    request.allIPsToSet = {clientLocalAddress(message.resultChainIndex)};
    request.publicKey = ownKey();
    request.proxyCounter = direct ? 0 : 1;
    request.resultChainIndex = message.resultChainIndex;
    request.uuid = message.uuid;
    request.lookingForNodeID = message.senderID;
    request.senderID = request.initialSender;
    request.publicIP = m_link->publicAddress();
    request.access_google = firstAccessHostReachable.load();
    request.access_yandex = secondAccessHostReachable.load();
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 1 2");
    // Set before anything is sent, so that an answer to another request stops at the check above
    // instead of starting a second connection.
    handshakeInProgress.store(true);
    m_handshakeStartedMs.store(steadyClockMs());
    {
        auto blocked = blockedSenders.lock();
        // allSenders names the nodes behind this answer: the exit puts itself in and a proxy adds
        // its own id, so an answer of exit E through proxy P blocks both.
        blocked->insert(message.allSenders.begin(), message.allSenders.end());
    }
    sendRestCommand(QString::fromStdString(message.publicIP), NetworkVPNCommand::CONNECTION, MessageStatus::Request,
                    request, message.senderID, true);
    LOG_MESSAGE(LogLevel::None, "[VPN] SENDED VPN CONNECTION REQUEST {} {}", message.publicIP, "");
}

// Matches an answer to the request this proxy sent on, commits its chain index and passes the
// answer back in its own name. An answer that matches no entry is dropped.
void VPNConnectorManager::handshakeAnswerAtProxy(const VPNMessage& message) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 2");
    const std::string ownId = m_link->ownId();
    VPNMessage passed;
    passed.initialSender = ownId;
    passed.allSenders = message.allSenders;
    passed.allSenders.insert(ownId);
    passed.initialSenderNetworkIdentifier = m_link->nodeIdentifier();
    passed.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::HANDSHAKE);
    passed.uuid = message.uuid;
    passed.vpnType = message.vpnType;
    passed.countryEndpoint = message.countryEndpoint;
    passed.resultChainIndex = message.resultChainIndex;
    // The requester gets this proxy's address and id instead of those of the node that answered,
    // so it connects to the proxy; the next hop's details stay in the cache entry.
    passed.publicIP = m_link->publicAddress();
    passed.senderID = ownId;
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 2 1");
    LOG_MESSAGE(LogLevel::None, "[VPN] MUTEX 5");
    LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 2: looking for uuid={} uuidTempForServer={} inputChainIndex={}",
                message.uuid, message.uuidTempForServer, message.resultChainIndex);
    if (!VpnPeerChecks::isPublicIPv4(message.publicIP) || !VpnPeerChecks::isChainIndex(message.resultChainIndex)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] Handshake response ignored: address {} or chain index {} is unusable",
                    message.publicIP, message.resultChainIndex);
        return;
    }
    auto cache = handshakeCache.lock();
    for (VPNHandhakeCache& entry : *cache) {
        LOG_MESSAGE(LogLevel::None,
                    "[VPN] Response 1 2: checking entry uuid={} uuidTempForServer={} is_sended={} chainIndex={}",
                    entry.uuid, entry.uuidTempForServer, entry.is_sended, entry.chainIndex);
        // Both ids must match, and an entry already answered is passed over, so the first exit to
        // reply gets the chain and later replies have no effect.
        if (entry.uuid != message.uuid || entry.uuidTempForServer != message.uuidTempForServer || entry.is_sended)
            continue;
        LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 2: MATCH! Updating chainIndex from {} to {}", entry.chainIndex,
                    message.resultChainIndex);
        entry.nextNodeIP = message.publicIP;
        entry.nextNodeNetworkIdentifier = message.initialSenderNetworkIdentifier;
        entry.nextNodeID = message.senderID;
        entry.nextAccess = {message.access_google, message.access_yandex};
        entry.time = QDateTime::currentDateTimeUtc();
        entry.chainIndex = message.resultChainIndex;
        {
            auto blocked = blockedChainIndexes.lock();
            // An index already committed by this node cannot serve a second chain. The entry is
            // not marked as sent in that case, so another exit's answer with a different index can
            // still complete it.
            if (blocked->contains(entry.chainIndex)) {
                LOG_MESSAGE(LogLevel::Critical,
                            "[VPN] Proxy handshake result from server ignored. Because chain Index already blocked: {}",
                            entry.chainIndex);
                return;
            }
            // From here on the index also goes into the lockedChainIndex of requests this node
            // forwards, until handshakeExpiryMs has passed, so other exits do not offer it for a
            // chain through here.
            blocked->emplace(entry.chainIndex, entry.time);
        }
        passed.lookingForNodeID = entry.senderID;
        // Marked while the cache lock is still held, so a second answer cannot slip in and be sent
        // to the requester as well.
        entry.is_sended = true;
        LOG_MESSAGE(LogLevel::None, "[VPN] Response 1 2 2");
        // Sent under the id of the requester's own message, which differs from the id of the
        // answer that came in.
        const std::string sent =
            m_link->sendCustom(packVpnMessage(passed), SendMode::Focused, MessageStatus::Response, entry.messageId);
        LOG_MESSAGE(LogLevel::None, "[VPN] SENDED VPN handshake response {} {}", ownId, sent);
        return;
    }
}
