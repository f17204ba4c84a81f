// The VPN connector's share of the node network: Custom messages from peers
// (handshakes, country offers and asks for them, answered with this node's
// own offer), the offers of a lost chain's hops, and what a newly connected
// peer says of this node's address.

#include <algorithm>
#include <iterator>
#include <variant>

#include <QHostAddress>
#include <QTimer>

#include "SRC/connector/geo_ip_database.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_peer_record.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

using tarvel::vpn::VPNManager;

namespace {

// Country names come from peers: short, printable, non-empty.
bool acceptableCountryName(const std::string& name) {
    // The limit counts UTF-16 units, not the bytes the peer sent, so a letter such as "ü" takes
    // one place although it is two bytes in UTF-8.
    const QString text = QString::fromStdString(name);
    if (text.isEmpty() || text.size() > VPNConnectorManager::kMaxCountryNameLength) return false;
    // Line breaks, tabs and escape characters fall in this category; turning them away keeps a
    // peer from breaking up the log lines that print the name.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Parses the id's own text again and wants the same id back, so an empty id, or one whose text
// does not lead back to it, never becomes a key of the offer table.
bool acceptableActor(const ActorId& actor) {
    const auto checked = ActorId::from_string(actor.text());
    return checked && !checked->is_empty() && *checked == actor;
}

} // namespace

// Entry point for peer messages. An exception derived from std::exception ends here and costs just
// the message that raised it; what dispatchPeerRecord had already stored or passed on stays as it
// is.
void VPNConnectorManager::networkCallbackSlot(NetworkPackageStorage packageData, CustomMessage customPackage) {
    if (!m_link->acceptsCustomMessages()) return;
    try {
        dispatchPeerRecord(packageData, customPackage);
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] Exception VPNWorkerThread::networkCallbackSlot:  {}", e.what());
    }
}

// Decodes the message into one of several record types and handles the one it holds. The order
// inside each branch matters: whether a message is passed on is settled apart from whether this
// node accepts it, so a refusal here need not stop the message from reaching others.
void VPNConnectorManager::dispatchPeerRecord(const NetworkPackageStorage& packageData,
                                             const CustomMessage& customPackage) {
    const auto record = decodeVpnPeerRecord(customPackage.data);
    if (!record) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] VPNMessage deserialize error");
        return;
    }
    const MessageBody& body = packageData.body;
    // The envelope's creator is the one sender the node network has checked.
    const std::string verifiedSender = body.init_sender.text();

    if (const auto* message = std::get_if<VPNMessage>(&*record)) {
        LOG_MESSAGE(LogLevel::None,
                    "[VPN] Achieved {}({}), VPN type: {}, messageID: {}, init senderID: {}, senderID: {} , "
                    "identifier: {}",
                    vpnCommandName(message->command()), messageStatusName(body.status), nodeRoleName(message->role()),
                    body.id, verifiedSender, body.sender.text(), packageData.identifier);
        const std::string ownId = m_link->ownId();
        // A flooded request comes back to the node that began it and must not circulate again,
        // hence no resend. A proxy puts its own id in initialSender when it forwards, so this
        // catches the leg this node sent itself.
        if (body.status == MessageStatus::Request && !ownId.empty() && message->initialSender == ownId) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored completly!");
            return;
        }
        // An empty lookingForNodeID addresses everyone. A record meant for another node is relayed
        // rather than dropped, which is how an answer reaches a requester that is not a direct
        // neighbour.
        if (!message->lookingForNodeID.empty() && message->lookingForNodeID != ownId) {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN Package ignored: ActorID not contains in lookingForNodeID {} {}",
                        ownId, body.id);
            m_link->resendBroadcast(packageData);
            return;
        }
        // Proxies add their own id to this set in handshakeRequestAsProxy, so a chain under
        // construction cannot pick the same node twice. The node still relays the request to
        // others.
        if (!ownId.empty() && message->networkIdentifiersToIgnore.contains(ownId)) {
            LOG_MESSAGE(LogLevel::None,
                        "[VPN] VPN Package ignored: ActorID contains in networkIdentifiersToIgnore {} {}", ownId,
                        body.id);
            m_link->resendBroadcast(packageData);
            return;
        }
        if (message->command() != NetworkVPNCommand::HANDSHAKE) return;
        // Passed on before this node decides anything about the request, so nodes further away can
        // still answer when this one refuses. Answers are not flooded from here.
        if (body.status == MessageStatus::Request) m_link->resendBroadcast(packageData);
        // A record that names someone else as its sender is not taken on.
        const bool request = body.status == MessageStatus::Request;
        // senderID is what the later steps rely on: admission, the cached offer and the address of
        // the answer all use it. initialSender is compared for requests only.
        if (message->senderID != verifiedSender || (request && message->initialSender != verifiedSender)) {
            LOG_MESSAGE(LogLevel::Warning,
                        "[VPN] VPN Package ignored: senderID {} / initialSender {} is not the message's sender {}",
                        message->senderID, message->initialSender, verifiedSender);
            return;
        }
        processHandshake(customPackage, *message, packageData);
        return;
    }

    if (const auto* offers = std::get_if<VpnOffers>(&*record)) {
        // Each entry is checked on its own in storeOffer, so one unusable name or id does not cost
        // the rest of the table. Passing false makes listeners hear of each stored entry, changed
        // or not.
        for (const auto& [country, actors] : *offers)
            for (const auto& [actor, status] : actors) storeOffer(country, actor, status, false);
        return;
    }

    if (const auto* capability = std::get_if<VpnCountryCapabilityMessage>(&*record)) {
        if (capability->actor.text() != verifiedSender) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] Country announcement of {} ignored: sent by {}",
                        capability->actor.text(), verifiedSender);
            return;
        }
        // The answer counts as a sign of life whatever it says, so the pending check is dropped
        // before the country name is judged. Otherwise offersOfLostChain would withdraw the offers
        // of a peer that did reply.
        m_offerChecks.erase(verifiedSender);
        // Both sides must reach the same host. If the peer reaches only the first and this node
        // only the second, match is false and the offer is stored as closed, even if the peer
        // calls itself open.
        const bool match = (capability->accessFirstHost && firstAccessHostReachable.load()) ||
                           (capability->accessSecondHost && secondAccessHostReachable.load());
        if (!acceptableCountryName(capability->country)) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] Country announcement of {} ignored: unusable country name",
                        capability->actor.text());
            return;
        }
        // Kept for later VpnCountryMessage records, which say nothing of the hosts the peer
        // reaches.
        actorAccessMatch[capability->actor] = match;
        storeOffer(capability->country, capability->actor, {capability->status && match, capability->type}, true);
        return;
    }

    if (const auto* country = std::get_if<VpnCountryMessage>(&*record)) {
        m_link->resendBroadcast(packageData);
        if (country->actor.text() != verifiedSender) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] Country announcement of {} ignored: sent by {}",
                        country->actor.text(), verifiedSender);
            return;
        }
        m_offerChecks.erase(verifiedSender);
        bool status = country->status;
        // The last known host match narrows the announced status. An actor without a remembered
        // match keeps the status it announced.
        if (const auto found = actorAccessMatch.find(country->actor); found != actorAccessMatch.end())
            status = status && found->second;
        storeOffer(country->country, country->actor, {status, country->type}, true);
        return;
    }
    if (std::holds_alternative<VpnOffersRequest>(*record)) answerOffersRequest(packageData);
}

// Answers a peer's ask for offers. Relaying comes before the question of whether this node is an
// exit, so nodes with nothing to offer still carry the ask onwards.
void VPNConnectorManager::answerOffersRequest(const NetworkPackageStorage& packageData) {
    const MessageBody& body = packageData.body;
    const std::string ownId = m_link->ownId();
    const std::string asker = body.init_sender.text();
    if (ownId.empty() || asker == ownId) return;
    // Each ask floods the node network and draws an answer from every exit:
    // a few a minute per asker, as the page's poll needs.
    if (!m_offersRequestLimit.take(QString::fromStdString(asker), steadyClockMs())) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] Offers request of {} ignored: asked too often", asker);
        return;
    }
    // Passed on as a handshake request is, so that the answers of exits
    // further away travel back the same way.
    if (body.send_mode == SendMode::Broadcast) m_link->resendBroadcast(packageData);
    const auto announcement = ownCountryAnnouncement();
    if (!announcement) return;
    LOG_MESSAGE(LogLevel::None, "[VPN] Offers request {} of {}: announced {} ({})", body.id, asker,
                announcement->country, announcement->status ? "open" : "full");
    // The answer carries the id of the ask as its last argument, tying the two together, and goes
    // out focused instead of flooding the network.
    m_link->sendCustom(MessagePack::serialize(*announcement), SendMode::Focused, MessageStatus::Response, body.id);
}

// Builds this node's offer, or nothing when it is no exit, has no usable id or cannot name its
// country. A full exit does get an announcement, with status false, so that an asker running this
// code can close the offer and still count the exit as alive.
std::optional<VpnCountryCapabilityMessage> VPNConnectorManager::ownCountryAnnouncement() {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager || manager->vpnPermission() != tarvel::vpn::VPNPermission::PROXY_SERVER) return std::nullopt;
    const auto actor = ActorId::from_string(m_link->ownId());
    if (!actor || actor->is_empty()) return std::nullopt;
    // Without a country nobody could pick this exit.
    const std::string country = nodeCountry();
    if (!acceptableCountryName(country)) return std::nullopt;
    VpnCountryCapabilityMessage announcement;
    announcement.actor = *actor;
    announcement.country = country;
    announcement.type = static_cast<std::int32_t>(VPNManager::VPNType::SINGBOX);
    announcement.accessFirstHost = firstAccessHostReachable.load();
    announcement.accessSecondHost = secondAccessHostReachable.load();
    // Open while an exit could be set up now; a node that reaches neither
    // camouflage host takes no chain.
    announcement.status = (announcement.accessFirstHost || announcement.accessSecondHost) &&
                          canTakeRole(NodeRole::SERVER, VPNManager::VPNType::SINGBOX);
    return announcement;
}

// Writes one offer into the bounded table and tells the listeners. The bounds apply to new
// countries and new actors only, so entries already held can still be updated when the table is
// full.
void VPNConnectorManager::storeOffer(const std::string& country, const ActorId& actor, VPNStatus status,
                                     bool onlyOnChange) {
    if (!acceptableCountryName(country) || !acceptableActor(actor)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] Country offer ignored: unusable country name or actor id");
        return;
    }
    auto countryEntry = countries.find(country);
    if (countryEntry == countries.end()) {
        if (countries.size() >= kMaxCountries) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] Country offer ignored: the country table is full");
            return;
        }
        // The new map starts empty, so with a per-country limit above zero the check below cannot
        // refuse its first actor and leave an empty country behind.
        countryEntry = countries.emplace(country, std::map<ActorId, VPNStatus>{}).first;
    }
    auto& actors = countryEntry->second;
    const auto actorEntry = actors.find(actor);
    if (actorEntry == actors.end() && actors.size() >= kMaxActorsPerCountry) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] Country offer ignored: {} has too many offers", country);
        return;
    }
    // Repeated announcements with the same status and type end here, which spares listeners an
    // update for each poll. A first offer is always stored, even a closed one.
    if (onlyOnChange && actorEntry != actors.end() && actorEntry->second == status) return;
    actors[actor] = status;
    emit country_update(country, actor, status.status, static_cast<VPNManager::VPNType>(status.type));
}

// Decides what a broken chain says about the offers behind it; only chains where this node was the
// client count. A lost direct exit is withdrawn at once. Behind a proxy it is not known which hop
// failed, so the hops are asked and only the silent ones lose their offers.
void VPNConnectorManager::offersOfLostChain(const VPNConfigStorage::VPNWorkers& worker) {
    if (worker.role != NodeRole::CLIENT || worker.nextNodeID.empty()) return;
    if (worker.nextNodeType == NodeRole::SERVER) {
        withdrawOffers(worker.nextNodeID);
        return;
    }
    // The number ties each hop to the latest loss that named it. If check 1 marks A and B and
    // check 2 then marks B and C, the first timer can withdraw A only; B waits for the second
    // timer and gets its full time to answer.
    const int check = ++m_offerCheckCount;
    for (const std::string& hop : {worker.nextNodeID, worker.exitBehindProxyID})
        if (!hop.empty()) m_offerChecks[hop] = check;
    LOG_MESSAGE(LogLevel::None, "[VPN] A chain through {} was lost: its hops are asked for their offers (exit {})",
                worker.nextNodeID, worker.exitBehindProxyID.empty() ? "unknown" : worker.exitBehindProxyID);
    // The hops are marked before the ask goes out, so an answer finds its mark to erase however
    // soon it comes.
    send_vpns_request();
    // With this object as context, Qt drops the call if the connector is destroyed before the time
    // is up.
    QTimer::singleShot(m_options.timings.offerAnswerMs, this, [this, check] {
        // The silent hops are collected first because withdrawOffers emits signals, and a directly
        // connected listener could change m_offerChecks while it is being walked.
        std::vector<std::string> silent;
        for (auto entry = m_offerChecks.begin(); entry != m_offerChecks.end();) {
            if (entry->second != check) {
                ++entry;
                continue;
            }
            silent.push_back(entry->first);
            entry = m_offerChecks.erase(entry);
        }
        for (const std::string& hop : silent) {
            LOG_MESSAGE(LogLevel::None, "[VPN] {}, a hop of a lost chain, did not answer: its offers go", hop);
            withdrawOffers(hop);
        }
    });
}

void VPNConnectorManager::withdrawOffers(const std::string& actor) {
    const auto id = ActorId::from_string(actor);
    if (!id) return;
    std::vector<std::pair<std::string, std::int32_t>> withdrawn;
    // All countries are searched, since storeOffer does not remove an actor from its former
    // country when it announces a new one.
    for (auto entry = countries.begin(); entry != countries.end();) {
        auto& actors = entry->second;
        const auto found = actors.find(*id);
        if (found == actors.end()) {
            ++entry;
            continue;
        }
        // The type is copied now because the signal needs it after the entry is erased.
        withdrawn.emplace_back(entry->first, found->second.type);
        actors.erase(found);
        // An empty country takes no room in the bounded table.
        entry = actors.empty() ? countries.erase(entry) : std::next(entry);
    }
    // Listeners hear of it once the table is whole again.
    for (const auto& [country, type] : withdrawn)
        emit country_update(country, *id, false, static_cast<VPNManager::VPNType>(type));
}

// Brings spellings to one form, since the handshake compares country names as exact strings. "The
// Netherlands" becomes "Netherlands", and any longer name that contains "United Kingdom" is cut to
// those two words; a name not listed here comes back unchanged.
QString VPNConnectorManager::normaliseCountryName(const QString& name) {
    if (name.contains(QLatin1String("United Kingdom"))) return QStringLiteral("United Kingdom");
    if (name == QLatin1String("United States of America")) return QStringLiteral("United States");
    if (name == QLatin1String("The Netherlands")) return QStringLiteral("Netherlands");
    if (name == QString::fromUtf8("T\u00fcrkiye")) return QStringLiteral("Turkey");
    return name;
}

// Holds one callback per address, a later one replacing the earlier. registerActivatedPeerSocket
// copies it without removing it, so it runs again for each further socket from that address.
void VPNConnectorManager::setPendingPeerCallback(const std::string& ip, std::function<void(std::string)> callback) {
    pendingPeerCallbacks.lock()->insert_or_assign(ip, std::move(callback));
}

void VPNConnectorManager::registerActivatedPeerSocket(const std::string& ip, const std::string& identifier) {
    if (!m_link->nodeRunning()) return;
    if (!ip.empty()) {
        auto ips = knownNodeIps.lock();
        if (std::find(ips->begin(), ips->end(), ip) == ips->end()) {
            // The list holds 16 addresses at most: a seventeenth pushes out the one added first.
            // Seeing a known address again does not move it up.
            if (ips->size() >= 16) ips->erase(ips->begin());
            ips->push_back(ip);
            LOG_MESSAGE(LogLevel::None, "[VPN] Known node IPs: {} (added {})", ips->size(), ip);
        }
    }
    // Called after the lock on knownNodeIps has gone out of scope, because the evaluation takes
    // that lock itself while holding m_addressMutex.
    evaluateAddressSeenByPeers(ip);
    std::function<void(std::string)> callback;
    {
        auto callbacks = pendingPeerCallbacks.lock();
        if (const auto found = callbacks->find(ip); found != callbacks->end()) callback = found->second;
    }
    // Run from a copy after the lock is released, so the callback may itself register another one.
    if (callback) callback(identifier);
}

// Works out from one peer's view whether this node appears at its home address or at a tunnel's
// exit. A view that may come from a link outside the tunnel, or from a tunnel just gone, must not
// overwrite the stored address.
void VPNConnectorManager::evaluateAddressSeenByPeers(const std::string& peerAddress) {
    const std::string seen = m_link->publicAddress();
    if (seen.empty()) return;
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(seen))) return;
    if (parsed.isLoopback() || parsed.isLinkLocal() || parsed.isInSubnet(QHostAddress(QStringLiteral("fec0::")), 10) ||
        parsed.isInSubnet(QHostAddress(QStringLiteral("100.64.0.0")), 10))
        return;

    bool tunnelled = false;
    std::string exitAddress;
    if (vpnIsClient.load()) {
        auto workers = vpnWorkers.lock();
        for (const auto& [uuid, worker] : *workers) {
            if (worker.role != NodeRole::CLIENT) continue;
            tunnelled = true;
            // This is the address of the chain's next hop, which is the exit only when the chain
            // is direct.
            exitAddress = worker.nextNodeIP;
            break;
        }
    }
    const std::string firstNode = m_link->firstNodeAddress();
    std::unique_lock lock(m_addressMutex);
    // An address that belongs to another node, or to the previous tunnel, cannot count as this
    // node's home.
    bool nodeAddress = seen == firstNode || seen == previousTunnelAddress;
    if (!nodeAddress) {
        // m_addressMutex is taken first and the table locks inside it. Code that needs both must
        // keep this order, or two threads can block each other.
        auto ips = knownNodeIps.lock();
        nodeAddress = std::find(ips->begin(), ips->end(), seen) != ips->end();
    }
    if (tunnelled) {
        if (peerAddress == exitAddress || peerAddress == firstNode) {
            LOG_MESSAGE(LogLevel::None, "[VPN] Peer {} sees us at {} \u2014 a link kept off the tunnel, not exit info",
                        peerAddress, seen);
            return;
        }
        // A socket opened before the tunnel came up keeps its old route, so its view says nothing
        // about the tunnel. The peer is noted and the stored address stays.
        if (!homeAddress.empty() && seen == homeAddress && !nodeAddress) {
            LOG_MESSAGE(LogLevel::None,
                        "[VPN] Peer {} still sees us at the home address {} \u2014 its socket predates the tunnel",
                        peerAddress, seen);
            peersAtHomeAddress.lock()->insert(peerAddress);
            return;
        }
    } else {
        if (nodeAddress) {
            LOG_MESSAGE(LogLevel::None,
                        "[VPN] Peer {} sees us at {} \u2014 a node's address with no tunnel up, a leftover of the "
                        "dying tunnel, ignored",
                        peerAddress, seen);
            return;
        }
        // The home address is learnt only while no tunnel is up; the tunnelled branch later
        // compares against it to recognise old sockets.
        homeAddress = seen;
    }
    QString country;
    if (const auto record = geoIpDatabase().lookup(QString::fromStdString(seen)))
        country = normaliseCountryName(record->country_name);
    // Address and country must both be unchanged for silence. The same address with a country that
    // has since become known is still announced.
    if (seen == m_addressSeenByPeers && country.toStdString() == addressSeenByPeersCountry) return;
    m_addressSeenByPeers = seen;
    addressSeenByPeersCountry = country.toStdString();
    if (tunnelled) {
        exitAddressKnown.store(true);
        // The noted peers belonged to the view before this new address, so the list starts afresh.
        peersAtHomeAddress.lock()->clear();
    }
    // Released before the signal, since a directly connected listener may call back into code that
    // takes this mutex.
    lock.unlock();
    LOG_MESSAGE(LogLevel::None, "[VPN] Peer {} sees us at {} ({}){}", peerAddress, seen,
                country.isEmpty() ? std::string("unknown country") : country.toStdString(),
                tunnelled ? " \u2014 not the home address, so traffic is tunnelled" : " \u2014 home address");
    emit addressSeenByPeersChanged(QString::fromStdString(seen), country, tunnelled);
}
