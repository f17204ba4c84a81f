// The connection phase of a VPN chain over the node REST channel: CONNECTION
// requests and answers along the chain, DISCONNECT towards the exit, the
// channel's request handler and the completions of client and proxy.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>

#include "SRC/analytics/app_analytics.h"
#include "SRC/connector/geo_ip_database.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_peer_checks.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNHandhakeCache;
using VPNConfigStorage::VPNWorkers;

namespace {

std::optional<MessageStatus> statusFromText(const QString& text) { return messageStatusFromName(text.toStdString()); }

// These texts go out as "type" in the VPN_STATUS answer, so changing one changes what other
// programs read. A value outside the enum gives empty text.
std::string vpnTypeName(VPNManager::VPNType type) {
    switch (type) {
    case VPNManager::VPNType::WIREGUARD: return "WIREGUARD";
    case VPNManager::VPNType::SINGBOX: return "SINGBOX";
    case VPNManager::VPNType::BOTH: return "BOTH";
    }
    return {};
}

// Reads the system clock directly, since "ts" is compared between nodes and needs a time that both
// share.
std::int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// A signature as 128 lower-case hex digits, the one form it is remembered
// in; nothing for any other text.
std::optional<std::string> canonicalSignature(const std::string& signature) {
    // 128 hex digits are 64 bytes.
    if (signature.size() != 128) return std::nullopt;
    std::string lower = signature;
    for (char& c : lower) {
        // Shifts an upper-case digit to lower case: 'C' is 2 past 'A' and becomes 'c'. The second
        // test refuses everything that is not a hex digit.
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return lower;
}

} // namespace

// Builds the exact text that is signed and verified. Both sides rebuild it from the command object
// as an array in fixed order, so the order of keys on the wire does not matter. Changing the
// order, the number of elements or a fallback here makes this node's signatures fail at nodes that
// build the text differently.
std::string VPNConnectorManager::signedCommandText(const QJsonObject& command) {
    const auto text = [&](const char* key) { return command.value(QLatin1String(key)).toString(); };
    // A missing flag, false and a non-boolean value all count as false, so leaving the flag out
    // and sending false give the same text.
    const QJsonValue expects = command.value(QLatin1String("expects_response"));
    // "data" is covered as the text it travels as, so the message inside needs no canonical form
    // of its own. Missing texts count as "" and a missing "ts" as 0; the outer "uuid" and
    // "publicKey" are read for DISCONNECT_IOS and are empty in commands made by makeRestCommand.
    QJsonArray covered{text("vpn_command"),
                             text("command_status"),
                             text("looking_for_node_id"),
                             text("data"),
                             text("sender"),
                             command.value(QLatin1String("ts")).toInteger(),
                             text("request_id"),
                             expects.isBool() && expects.toBool(),
                             text("uuid"),
                             text("publicKey")};
    // Only answers carry sealed credentials; every other command keeps the
    // text it always had.
    if (command.contains(QLatin1String("sealed_access"))) covered.append(text("sealed_access"));
    // Compact output has no optional white space, which would otherwise have to match on both
    // sides.
    return QJsonDocument(covered).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject VPNConnectorManager::makeRestCommand(NetworkVPNCommand command, MessageStatus status,
                                                 const std::string& lookingFor, const VPNMessage& message,
                                                 bool expectReply) {
    // The message is nested as JSON text inside the outer object, so the receiver parses twice:
    // the command first, then "data" in readRestCommand or handleRestResponse.
    QJsonObject object{{"vpn_command", QString::fromStdString(vpnCommandName(command))},
                       {"command_status", QString::fromStdString(messageStatusName(status))},
                       {"looking_for_node_id", QString::fromStdString(lookingFor)},
                       {"data", QString::fromStdString(vpnMessageToJson(message))},
                       {"sender", QString::fromStdString(m_link->ownId())},
                       {"ts", static_cast<qint64>(nowMs())}};
    // Both fields are part of the signed text and must be set before signing.
    // sendRequestWithResponse would otherwise add them itself, and the signature would no longer
    // match what is sent.
    if (expectReply) {
        object.insert(QStringLiteral("request_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        object.insert(QStringLiteral("expects_response"), true);
    }
    // When the link cannot sign, the object leaves without "signature", and verifiedCommandSender
    // at the receiver refuses it as not signed.
    if (const auto signature = m_link->sign(signedCommandText(object)))
        object.insert(QStringLiteral("signature"), QString::fromStdString(*signature));
    return object;
}

// Makes the CONNECTION answer whose credentials only the requester can open. The answer comes by
// value because its plain credentials are wiped here while the caller's copy stays complete;
// connectionAnswerAtProxy still passes its own on to the completion.
std::optional<QJsonObject> VPNConnectorManager::makeSealedAnswer(const std::string& requester, VPNMessage answer) {
    QJsonArray shortIds;
    for (const std::string& id : answer.short_ids) shortIds.append(QString::fromStdString(id));
    // openSealedAccess looks for exactly these three keys, and refuses the answer when one is
    // missing or has another type.
    const QJsonObject access{{"sing_uuid", QString::fromStdString(answer.sing_uuid)},
                             {"short_ids", shortIds},
                             {"publicKey", QString::fromStdString(answer.publicKey)}};
    const auto sealed =
        m_link->sealTo(requester, QJsonDocument(access).toJson(QJsonDocument::Compact).toStdString());
    if (!sealed) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] CONNECTION answer for {} not sent: its key is not known",
                    VpnPeerChecks::forLog(requester));
        return std::nullopt;
    }
    // The channel carries "data" as readable text, so the sealed values must be gone before the
    // message is serialised into it.
    answer.sing_uuid.clear();
    answer.short_ids.clear();
    answer.publicKey.clear();
    QJsonObject object{{"vpn_command", QString::fromStdString(vpnCommandName(NetworkVPNCommand::CONNECTION))},
                       {"command_status", QString::fromStdString(messageStatusName(MessageStatus::Response))},
                       {"looking_for_node_id", QString::fromStdString(requester)},
                       {"data", QString::fromStdString(vpnMessageToJson(answer))},
                       {"sender", QString::fromStdString(m_link->ownId())},
                       {"ts", static_cast<qint64>(nowMs())},
                       {"sealed_access", QString::fromStdString(*sealed)}};
    // Signed last, with "sealed_access" already in place, so the sealed part cannot be exchanged
    // without breaking the signature.
    if (const auto signature = m_link->sign(signedCommandText(object)))
        object.insert(QStringLiteral("signature"), QString::fromStdString(*signature));
    return object;
}

// The counterpart of makeSealedAnswer: opens the sealed part and writes uuid, key and short ids
// into the message. Every check comes before the first write, so on false the message is
// unchanged.
bool VPNConnectorManager::openSealedAccess(const QJsonObject& command, VPNMessage& message) {
    const QJsonValue sealed = command.value(QLatin1String("sealed_access"));
    const auto plain = sealed.isString() ? m_link->openSealed(sealed.toString().toStdString()) : std::nullopt;
    QJsonParseError error{};
    // Without plain text the document stays empty, and its object then yields undefined values.
    // The single test below can therefore cover a missing seal, broken JSON and wrong types
    // together.
    const QJsonDocument document =
        plain ? QJsonDocument::fromJson(QByteArray::fromStdString(*plain), &error) : QJsonDocument();
    const QJsonObject access = document.object();
    const QJsonValue uuid = access.value(QLatin1String("sing_uuid"));
    const QJsonValue shortIds = access.value(QLatin1String("short_ids"));
    const QJsonValue key = access.value(QLatin1String("publicKey"));
    // Up to 16 short ids are taken; 17 make the whole answer unusable rather than being cut down.
    if (!plain || error.error != QJsonParseError::NoError || !uuid.isString() || !shortIds.isArray() ||
        !key.isString() || shortIds.toArray().size() > 16) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] CONNECTION answer of {} ignored: no credentials sealed to this node",
                    VpnPeerChecks::forLog(message.senderID));
        return false;
    }
    message.sing_uuid = uuid.toString().toStdString();
    message.publicKey = key.toString().toStdString();
    // The list is replaced, not extended, so ids that came in the readable part do not survive.
    message.short_ids.clear();
    for (const QJsonValue& id : shortIds.toArray()) message.short_ids.push_back(id.toString().toStdString());
    return true;
}

std::optional<std::string> VPNConnectorManager::verifiedCommandSender(const QJsonObject& command,
                                                                      const VPNMessage& message,
                                                                      const std::optional<QHostAddress>& from) {
    // Gives the sender when the command is signed by it, recent and not seen before, else nothing.
    // Checks that need no key come first, and the signature is remembered as the last step. "from"
    // is the address a request came from; answers are passed without one.
    const std::string sender = command.value(QLatin1String("sender")).toString().toStdString();
    const std::string given = command.value(QLatin1String("signature")).toString().toStdString();
    // A missing or non-integer time becomes -1, which the age check refuses.
    const std::int64_t ts = command.value(QLatin1String("ts")).toInteger(-1);
    const std::int64_t now = nowMs();
    const auto refuse = [&](const char* why) -> std::optional<std::string> {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] - REST, command of {} ignored: {}", VpnPeerChecks::forLog(sender), why);
        return std::nullopt;
    };
    if (sender.empty() || given.empty()) return refuse("not signed");
    // Hex decoding takes either letter case: a copy spelt otherwise is the
    // same signature and must count as seen.
    const std::optional<std::string> canonical = canonicalSignature(given);
    if (!canonical) return refuse("bad signature");
    const std::string& signature = *canonical;
    // Later steps decide by message.senderID alone, for instance who may end a chain. That is
    // sound only because it is tied here to the node that signed.
    if (sender != message.senderID) return refuse("the signer is not the message's sender");
    // The limit holds in both directions, so clocks may differ a little: with 60000 ms, a time
    // 60000 ms ahead or behind passes and 60001 does not.
    if (ts < 0 || std::llabs(now - ts) > m_options.timings.commandMaxAgeMs) return refuse("out of its time");
    // A signature must be remembered for as long as its command could still pass the age check.
    // With a maximum age of 60000 ms, a command stamped 60000 ms ahead stays acceptable for 120000
    // ms, so commandReplayMs has to be at least twice commandMaxAgeMs.
    std::erase_if(m_seenCommandSignatures,
                  [&](const auto& seen) { return now - seen.second > m_options.timings.commandReplayMs; });
    if (m_seenCommandSignatures.contains(signature)) return refuse("seen before");
    // Asking the peers for an actor costs every neighbour a message: a
    // stranger's address may make only a few such asks.
    const bool askPeers = !from || m_unknownSenderAsks.take(from->toString(), steadyClockMs());
    // The signature goes to the link as it was given; the lower-case form serves the memory of
    // seen ones. An unknown sender is refused either way: askPeers decides whether the link may
    // ask about it, which can help a later command.
    switch (m_link->verify(sender, signedCommandText(command), given, askPeers)) {
    case VpnNodeLink::Verdict::Valid: break;
    case VpnNodeLink::Verdict::UnknownSender:
        return refuse(askPeers ? "unknown sender, asked of the peers" : "unknown sender, not asked: too many asks");
    case VpnNodeLink::Verdict::Invalid: return refuse("bad signature");
    }
    // Remembered only once valid, so commands with false signatures neither fill the map nor block
    // a genuine one.
    m_seenCommandSignatures.emplace(signature, now);
    return sender;
}

// --- the REST channel's request handler -------------------------------------------

std::optional<std::pair<MessageStatus, VPNMessage>> VPNConnectorManager::readRestCommand(const QJsonObject& request,
                                                                                        const char* name) {
    // Shared first checks for DISCONNECT and CONNECTION requests: known status, addressed to this
    // node, readable message, UUID as chain name. It proves nothing about the sender; the callers
    // pass the returned message to verifiedCommandSender before acting on it.
    const auto status = statusFromText(request.value(QLatin1String("command_status")).toString());
    if (!status) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, {}, wrong command status - ignored.", name);
        return std::nullopt;
    }
    const std::string ownId = m_link->ownId();
    // The test for an empty own id matters: before this node has one, a request without
    // "looking_for_node_id" would otherwise compare equal.
    if (ownId.empty() || request.value(QLatin1String("looking_for_node_id")).toString().toStdString() != ownId) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, {}, wrong node id - ignored.", name);
        return std::nullopt;
    }
    auto message = Utils::from_json<VPNMessage>(request.value(QLatin1String("data")).toString().toStdString());
    if (!message) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, {}, cannot deserialize - ignored.", name);
        return std::nullopt;
    }
    // Every chain is named by UUID text; anything else is no chain of ours.
    if (!VpnPeerChecks::isUuid(message->uuid)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, {}, malformed uuid - ignored.", name);
        return std::nullopt;
    }
    return std::make_pair(*status, std::move(*message));
}

TcpRestHandler::HandlerResult VPNConnectorManager::handleRestRequest(const QJsonObject& request,
                                                                     const QString& requestId,
                                                                     const QHostAddress& peer) {
    // The default asks neither for an open connection nor for a body. Refused and ignored commands
    // return it unchanged, so the sender learns nothing of the reason.
    TcpRestHandler::HandlerResult result{false, {}};
    LOG_MESSAGE(LogLevel::None, "[VPN] received REST request.");
    const QString command = request.value(QLatin1String("vpn_command")).toString();
    LOG_MESSAGE(LogLevel::None, "[VPN] - REST, received vpn_command: {}", VpnPeerChecks::forLog(command.toStdString()));

    if (command == QLatin1String("DISCONNECT")) {
        // The condition runs left to right, so the signature is checked only for a message that
        // was read. The status in read->first plays no part in a DISCONNECT.
        if (const auto read = readRestCommand(request, "DISCONNECT");
            read && verifiedCommandSender(request, read->second, peer))
            processDisconnect(read->second);
        return result;
    }

    // This command has no "data" message: chain and key stand in the outer object, where
    // signedCommandText covers them.
    if (command == QLatin1String("DISCONNECT_IOS")) {
        const std::string uuid = request.value(QLatin1String("uuid")).toString().toStdString();
        const std::string key = request.value(QLatin1String("publicKey")).toString().toStdString();
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, received uuid: {}", VpnPeerChecks::forLog(uuid));
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, received publicKey: {}", VpnPeerChecks::forLog(key));
        const std::shared_ptr<VPNManager> manager = vpnManager();
        if (!manager) return result;
        const auto keys = manager->realityPublicKeys();
        // The key must be one of this node's own inbound public keys, which drops commands meant
        // for another node before the worker table is locked.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return result;
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, DISCONNECT_IOS, request 1");
        // Held until the branch returns, so the record cannot vanish while its strings are handed
        // to sendDisconnect.
        auto workers = vpnWorkers.lock();
        const auto found = workers->find(uuid);
        if (found == workers->end()) return result;
        // The key is public: only the chain's requester, signing, may end it.
        VPNMessage claimed;
        // verifiedCommandSender compares the signer with a message's sender. Filling in the stored
        // requester makes it accept that node's signature and no other.
        claimed.senderID = found->second.requesterNodeID;
        if (!verifiedCommandSender(request, claimed, peer)) return result;
        LOG_MESSAGE(LogLevel::None, "[Vpn] - REST, DISCONNECT_IOS, send shutdown to the next node.");
        // Sent while the record still exists, because it holds the next hop's id and address.
        sendDisconnect(uuid, found->second.nextNodeID, found->second.nextNodeIP, {});
        // A proxy also ends its own part, iosDisconnectMs later. The uuid is captured by value,
        // since the local is gone when the timer fires.
        if (currentRole() == NodeRole::PROXY)
            QTimer::singleShot(m_options.timings.iosDisconnectMs, this, [this, uuid] {
                LOG_MESSAGE(LogLevel::None, "[Vpn] - REST, DISCONNECT_IOS, disconnected");
                workerDisconnected(uuid);
            });
        return result;
    }

    if (command == QLatin1String("CONNECTION")) {
        // The result goes along by reference: an exit puts its answer body into it, a proxy asks
        // there to keep the connection open until the next hop has answered.
        if (const auto read = readRestCommand(request, "CONNECTION");
            read && verifiedCommandSender(request, read->second, peer))
            processConnection(read->second, read->first, requestId, result, peer);
        return result;
    }

    if (command == QLatin1String("VPN_STATUS")) {
        const std::shared_ptr<VPNManager> manager = vpnManager();
        // The state is read when the answer is made, not when the request is handled. The captured
        // shared pointer keeps the manager alive until then.
        return {false, [manager] {
                    QJsonObject answer{{"vpn_connected", manager && manager->isWorking()}};
                    if (manager && manager->isWorking()) {
                        answer.insert(QStringLiteral("type"),
                                      QString::fromStdString(vpnTypeName(manager->vpnType())));
                        answer.insert(QStringLiteral("working_type"),
                                      QString::fromLatin1(tarvel::vpn::workingTypeName(manager->workingType())));
                    }
                    return answer;
                }};
    }

    LOG_MESSAGE(LogLevel::None, "[VPN] - REST, received unknown command - ignored.");
    return result;
}

// Gives up the client's running attempt. An empty waitingHandshakes is the sign by which
// finishClientConnection later notices that the attempt is gone, even if its timer is already
// running. Each lock is released before the next is taken.
void VPNConnectorManager::forgetClientAttempt() {
    handshakeInProgress.store(false);
    blockedSenders.lock()->clear();
    waitingHandshakes.lock()->clear();
}

// Takes the answer to a CONNECTION this node sent, as client or as proxy. A failed request ends
// the client attempt at once; an answer that arrives but fails a check is merely ignored and
// leaves the attempt as it is.
void VPNConnectorManager::handleRestResponse(const QJsonObject& response, bool ok) {
    if (!ok) {
        LOG_MESSAGE(LogLevel::None, "[VPN] REST RESPONSE, achieved with FAIL");
        forgetClientAttempt();
        return;
    }
    const QString command = response.value(QLatin1String("vpn_command")).toString();
    LOG_MESSAGE(LogLevel::None, "[VPN] - REST RESPONSE, received vpn_command: {}",
                VpnPeerChecks::forLog(command.toStdString()));
    if (command != QLatin1String("CONNECTION")) {
        LOG_MESSAGE(LogLevel::None, "[VPN] REST RESPONSE, not supported command type.");
        return;
    }
    const auto status = statusFromText(response.value(QLatin1String("command_status")).toString());
    if (!status) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST RESPONSE, CONNECTION, wrong command status - ignored.");
        return;
    }
    const std::string ownId = m_link->ownId();
    if (ownId.empty() || response.value(QLatin1String("looking_for_node_id")).toString().toStdString() != ownId) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST, CONNECTION, wrong node id - ignored.");
        return;
    }
    const auto message = Utils::from_json<VPNMessage>(response.value(QLatin1String("data")).toString().toStdString());
    if (!message) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST RESPONSE, CONNECTION, cannot deserialize - ignored.");
        return;
    }
    if (!VpnPeerChecks::isUuid(message->uuid)) {
        LOG_MESSAGE(LogLevel::None, "[VPN] - REST RESPONSE, CONNECTION, malformed uuid - ignored.");
        return;
    }
    // No address is passed, as the answer came over a connection this node opened itself. The
    // limit on asks about unknown senders, counted per address, therefore does not apply.
    if (!verifiedCommandSender(response, *message)) return;
    // A copy is needed because the opened credentials are written into it. They are opened after
    // the signature was verified, so the text being unsealed is known to come from the sender.
    VPNMessage opened = *message;
    if (*status == MessageStatus::Response && !openSealedAccess(response, opened)) return;
    LOG_MESSAGE(LogLevel::None, "[VPN] - REST RESPONSE, CONNECTION, uuid: {}", opened.uuid);
    // processConnection wants a place for a result, but an answer is not answered in turn, so
    // whatever is put here is discarded.
    TcpRestHandler::HandlerResult dropped{false, {}};
    processConnection(opened, *status, std::nullopt, dropped);
}

// --- CONNECTION and DISCONNECT ----------------------------------------------------

void VPNConnectorManager::processConnection(const VPNMessage& message, const MessageStatus& status,
                                            std::optional<QString> requestId, TcpRestHandler::HandlerResult& result,
                                            const std::optional<QHostAddress>& peer) {
    // In a request the role names the part the receiver is to play: SERVER for the exit, PROXY for
    // a hop that forwards. In an answer it names what the sender is. A request for any other role
    // is dropped without an answer.
    if (status == MessageStatus::Request) {
        if (message.role() == NodeRole::SERVER) connectionRequestAtServer(message, result, peer);
        else if (message.role() == NodeRole::PROXY) connectionRequestAtProxy(message, requestId, result);
        return;
    }
    // From here on only answers from an exit or a proxy remain.
    if (status != MessageStatus::Response) return;
    if (message.role() != NodeRole::SERVER && message.role() != NodeRole::PROXY) return;
    // vpnIsClient tells the two receivers of answers apart: a client completes its own chain, any
    // other node passes the answer back as proxy.
    if (vpnIsClient.load()) {
        // The user may have stopped the attempt while the request was under way; a late answer
        // must not bring the tunnel up again.
        if (!handshakeInProgress.load()) {
            LOG_MESSAGE(LogLevel::None, "[VPN] setting client ignored because stopped by USER.");
            return;
        }
        // Only the node whose handshake answer this client took may complete it.
        bool expected = false;
        {
            // The lock is limited to this block; just the verdict is carried out of it.
            auto waiting = waitingHandshakes.lock();
            const auto found = waiting->find(message.uuid);
            expected = found != waiting->end() && found->second.response &&
                       found->second.response->senderID == message.senderID;
        }
        if (!expected) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] CONNECTION answer of {} for {} ignored: not the chain's next node",
                        message.senderID, message.uuid);
            return;
        }
        // The tunnel is set up from a timer, after the REST callback has returned. The lambda owns
        // a copy of the message, as the reference does not outlive this call.
        QTimer::singleShot(m_options.timings.completionDelayMs, this,
                           [this, message] { completeClientConnection(message); });
        return;
    }
    connectionAnswerAtProxy(message);
}

void VPNConnectorManager::connectionRequestAtServer(const VPNMessage& message, TcpRestHandler::HandlerResult& result,
                                                    const std::optional<QHostAddress>& peer) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Achieved VPNConnection(Request)");
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 1");
    LOG_MESSAGE(LogLevel::None, "[VPN] MUTEX 11 {} {} {}", message.resultChainIndex, message.uuid, message.senderID);
    const auto end = [] { LOG_MESSAGE(LogLevel::None, "[VPN] Request server end"); };
    // Looks for the handshake this node answered earlier. Index, uuid and sender must all agree,
    // so a CONNECTION without a preceding handshake, or from another node, gets nowhere.
    bool matched = false;
    {
        auto cache = handshakeCache.lock();
        for (VPNHandhakeCache& entry : *cache) {
            LOG_MESSAGE(LogLevel::None, "[VPN] vpnHandhakeCacheInProccess {} {} {}", entry.chainIndex, entry.uuid,
                        entry.senderID);
            if (entry.chainIndex == message.resultChainIndex && entry.uuid == message.uuid &&
                entry.senderID == message.senderID && entry.uuidTempForServer.empty()) {
                LOG_MESSAGE(LogLevel::None, "[VPN] vpnHandhakeCacheInProccess inside");
                // A fresh time keeps the entry from going stale while the chain is being set up.
                entry.time = QDateTime::currentDateTimeUtc();
                matched = true;
                break;
            }
        }
    }
    // This and the following early exits leave the result empty, so the requester gets no
    // CONNECTION answer from them.
    if (!matched) return end();
    if (chainClaimRefusal(message.uuid, message.senderID, "CONNECTION")) return end();
    // The exit's address goes into the answer: without one no tunnel starts.
    const QString publicIP = countryFromLocalDatabase(QString()).first;
    // Checked before the earlier chain is released, so a node that cannot name its address leaves
    // that chain running.
    if (publicIP.isEmpty()) {
        LOG_MESSAGE(LogLevel::Critical,
                    "[VPN] Achieved VPNConnection(Request) SERVER command but cannot get Public IP");
        return end();
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 2 1");
    // The requester's earlier chain under this uuid ends before the new one
    // starts: its index goes back with it.
    releaseReplacedChain(message.uuid);
    // The requester's hop connections come from where its request came.
    bool v4 = false;
    // An IPv6 peer address that maps an IPv4 one converts too. Without a peer, or with a true IPv6
    // address, v4 stays false and the requester's address is empty text.
    const quint32 from = peer ? peer->toIPv4Address(&v4) : 0;
    const std::string requesterAddress = v4 ? QHostAddress(from).toString().toStdString() : std::string();
    VPNManager::SingBoxConfig access;
    // "access" goes in empty and comes back with the inbound uuid and short ids of the new chain.
    // They are needed twice below: in the answer for the requester and in this node's own record.
    if (!setServer(message, message.senderID, VPNManager::VPNType::SINGBOX, access, requesterAddress)) return end();
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server 2 1 1");
    const std::string ownId = m_link->ownId();
    VPNMessage answer;
    answer.is_client_ios = message.is_client_ios;
    answer.initialSender = ownId;
    answer.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::CONNECTION);
    answer.vpnType = static_cast<std::int32_t>(NodeRole::SERVER);
    // Key, uuid and short ids are plain in this message just for now; makeSealedAnswer moves them
    // into the sealed part before anything is sent.
    answer.publicKey = ownKey();
    answer.resultChainIndex = message.resultChainIndex;
    answer.uuid = message.uuid;
    answer.lookingForNodeID = message.senderID;
    answer.senderID = ownId;
    answer.access_google = firstAccessHostReachable.load();
    answer.access_yandex = secondAccessHostReachable.load();
    answer.sing_uuid = access.inboundUuid;
    answer.short_ids = access.inboundShortIds;
    answer.publicIP = publicIP.toStdString();

    const std::int64_t now = nowMs();
    int proxies = 0;
    int servers = 0;
    {
        // Record, role and counts change under one lock, so another holder of the table never sees
        // the new worker without its key pair.
        auto workers = vpnWorkers.lock();
        VPNWorkers worker = serverWorkerFor(message, requesterAddress);
        worker.inboundSingUuid = access.inboundUuid;
        worker.inboundShortIds = access.inboundShortIds;
        worker.lastUpdateRequesterTS = now;
        worker.lastInternetReachableTS = now;
        adoptInboundKeyPair(worker);
        (*workers)[message.uuid] = worker;
        // Set while the table is locked, so role and table cannot be seen out of step by code that
        // takes the same lock.
        setCurrentRole(NodeRole::SERVER);
        std::tie(proxies, servers) = countWorkersByRole(*workers);
    }
    LOG_MESSAGE(LogLevel::None,
                "[VPN][STATE] SERVER connected. uuid={}, chainIndex={}, requesterID={}, activeProxy={}, activeServer={}",
                message.uuid, message.resultChainIndex, message.senderID, proxies, servers);
    // Called after the block has released the table, and before the answer is handed back, so the
    // chain is already saved when the requester learns of it.
    saveRecoveryState();
    const std::optional<QJsonObject> body = makeSealedAnswer(message.senderID, answer);
    // The function runs after this method has returned, so it carries its own copy of the body.
    if (body) result = {false, [body = *body] { return body; }};
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server SEND CONNECTION response to {}, with senderID {}",
                message.publicIP, ownId);
    {
        // The handshake has become a connection, so a repeated request finds no entry. The sender
        // is not compared here: every entry for this index and uuid goes.
        auto cache = handshakeCache.lock();
        for (auto it = cache->begin(); it != cache->end();) {
            if (it->chainIndex == message.resultChainIndex && it->uuid == message.uuid) {
                LOG_MESSAGE(LogLevel::None, "[VPN] DELETED vpnHandhakeCacheInProccess {}", it->uuid);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    }
    AppAnalytics::logEvent(QStringLiteral("vpn_connected"), QStringLiteral("VPN Connected"),
                           QJsonObject{{"connection_type", "sing-box"}, {"type", "server"}});
    end();
}

void VPNConnectorManager::connectionRequestAtProxy(const VPNMessage& message, const std::optional<QString>& requestId,
                                                   TcpRestHandler::HandlerResult& result) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy 1 {} {}", message.resultChainIndex, message.uuid);
    LOG_MESSAGE(LogLevel::None, "[VPN] MUTEX 13");
    if (chainClaimRefusal(message.uuid, message.senderID, "CONNECTION")) return;
    // Held to the end of the method because entry points into the cache; releasing it earlier
    // would let the entry move or disappear under the pointer.
    auto cache = handshakeCache.lock();
    VPNHandhakeCache* entry = nullptr;
    for (VPNHandhakeCache& candidate : *cache) {
        LOG_MESSAGE(LogLevel::None, "[VPN] inside check {} {} {}", candidate.chainIndex, candidate.uuid,
                    candidate.senderID);
        // is_sended separates handshakes this node forwarded as proxy from those it answered as
        // exit; only the former have a next hop to forward to.
        if (candidate.chainIndex == message.resultChainIndex && candidate.uuid == message.uuid &&
            candidate.senderID == message.senderID && candidate.is_sended) {
            entry = &candidate;
            break;
        }
    }
    if (!entry) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Request server end");
        return;
    }
    const int n = message.resultChainIndex;
    entry->time = QDateTime::currentDateTimeUtc();
    // The proxy counter and the chain index text are joined without a dot between them. For the
    // first proxy, with counter 0, the address starts "101.0" followed directly by
    // chainIndexText(n); the counter keeps the hops of one chain apart.
    entry->localIP = "101." + std::to_string(message.proxyCounter) + chainIndexText(n) + ".0.1";
    entry->allIPsToSet = message.allIPsToSet;
    // What the second half needs is parked in the entry until the next hop answers: the
    // requester's key and address for the completion, and the request id by which
    // connectionAnswerAtProxy finds the waiting connection.
    entry->requesterPublicKey = message.publicKey;
    entry->requesterPublicIP = message.publicIP;
    entry->requestId = requestId.value_or(QString()).toStdString();

    const std::string ownId = m_link->ownId();
    VPNMessage forwarded;
    // A new request rather than the old one passed on: sender, key and address are this node's
    // own. Each node verifies and answers its direct neighbour, and the requester's key goes no
    // further than here.
    forwarded.is_client_ios = message.is_client_ios;
    forwarded.initialSender = ownId;
    forwarded.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::CONNECTION);
    // The next node's role as the handshake cache holds it; it decides whether that node acts as
    // exit or forwards once more.
    forwarded.vpnType = static_cast<std::int32_t>(entry->nextNodeType);
    forwarded.allIPsToSet = message.allIPsToSet;
    // The list grows by one address per proxy: two entries on arrival leave as three. With the
    // raised counter below, a further proxy builds a different address.
    forwarded.allIPsToSet.push_back(entry->localIP);
    forwarded.publicKey = ownKey();
    forwarded.proxyCounter = message.proxyCounter + 1;
    forwarded.uuid = message.uuid;
    forwarded.resultChainIndex = message.resultChainIndex;
    forwarded.lookingForNodeID = entry->nextNodeID;
    forwarded.senderID = ownId;
    forwarded.publicIP = m_link->publicAddress();
    // Asks for an answer, which comes back through handleRestResponse and processConnection to
    // connectionAnswerAtProxy.
    sendRestCommand(QString::fromStdString(entry->nextNodeIP), NetworkVPNCommand::CONNECTION, MessageStatus::Request,
                    forwarded, entry->nextNodeID, true);
    // Keeps the requester's connection open without a body. The real answer follows by
    // sendDelayedResponse and has to come within the channel's keptOpen limit, 10000 ms by
    // default.
    result = {true, {}};
    LOG_MESSAGE(LogLevel::None, "[VPN] Request proxy SEND connection request {} {} {} {} {}", "", entry->nextNodeIP,
                ownId, message.resultChainIndex, message.uuid);
    LOG_MESSAGE(LogLevel::None, "[VPN] Request server end");
}

void VPNConnectorManager::connectionAnswerAtProxy(const VPNMessage& message) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Response proxy 1");
    LOG_MESSAGE(LogLevel::None, "[VPN] MUTEX 9");
    const auto end = [] {
        LOG_MESSAGE(LogLevel::None, "[VPN] Response proxy end");
        std::printf("[VPN] Response proxy end\n");
    };
    // Held to the end, since entry is an iterator into the cache and is read down to the
    // completion data.
    auto cache = handshakeCache.lock();
    const auto entry = std::find_if(cache->begin(), cache->end(), [&](const VPNHandhakeCache& e) {
        return e.chainIndex == message.resultChainIndex && e.uuid == message.uuid;
    });
    if (entry == cache->end()) return end();
    // Tested apart from the search, so that an answer from the wrong node is logged instead of
    // looking like an unknown chain.
    if (entry->nextNodeID != message.senderID) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN] CONNECTION answer of {} for {} ignored: not the chain's next node",
                    message.senderID, message.uuid);
        return end();
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Response proxy 2");
    entry->time = QDateTime::currentDateTimeUtc();
    entry->nextPublicKey = message.publicKey;
    const std::shared_ptr<VPNManager> manager = vpnManager();
    // Creates new access data for the requester's side of this hop. The same values go into the
    // answer and, through the completion, into setProxy; if the two differed, the requester could
    // not connect.
    const auto access = manager ? manager->newInboundAccess() : std::nullopt;
    if (!access) {
        LOG_MESSAGE(LogLevel::Critical, "[VPN] Response proxy: no inbound access data for the chain");
        return end();
    }
    LOG_MESSAGE(LogLevel::None, "[VPN] Response proxy 3, public key index: 0");
    std::printf("[VPN] Response proxy 3, public key index: 0\n");
    const std::string ownId = m_link->ownId();
    // Names this proxy with its own key and access. The next hop's credentials are not passed
    // back; they stay in the received message, which the completion keeps for the outgoing side.
    VPNMessage answer;
    answer.is_client_ios = message.is_client_ios;
    answer.initialSender = ownId;
    answer.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::CONNECTION);
    answer.publicKey = ownKey();
    answer.vpnType = static_cast<std::int32_t>(NodeRole::PROXY);
    answer.resultChainIndex = message.resultChainIndex;
    answer.uuid = message.uuid;
    answer.publicIP = m_link->publicAddress();
    answer.lookingForNodeID = entry->senderID;
    answer.senderID = ownId;
    answer.sing_uuid = access->inboundUuid;
    answer.short_ids = access->inboundShortIds;
    // Sealed for the node before this one in the chain, as the cache recorded it, not for the
    // sender of the answer being handled.
    const std::optional<QJsonObject> body = makeSealedAnswer(entry->senderID, answer);
    if (!body) return end();
    // The id stored by connectionRequestAtProxy leads to the connection that has been waiting
    // since then. The requester is answered before the proxy is set up, which follows
    // completionDelayMs later.
    if (tcpRestHandler) tcpRestHandler->sendDelayedResponse(QString::fromStdString(entry->requestId), *body);
    LOG_MESSAGE(LogLevel::None, "[VPN] Response proxy SEND connection response {} {}", entry->requesterPublicIP,
                entry->senderID);
    std::printf("[VPN] Response proxy SEND connection response %s %s\n", entry->requesterPublicIP.c_str(),
                entry->senderID.c_str());
    std::fflush(stdout);
    // Everything is copied out of the entry, which may be erased before the timer fires. The
    // values are matched by position, so their order must follow the members of ProxyCompletion.
    ProxyCompletion completion{message,
                               answer,
                               entry->nextNodeIP,
                               entry->nextNodeNetworkIdentifier,
                               entry->senderID,
                               entry->requesterPublicKey,
                               entry->requesterAccess,
                               entry->nextPublicKey,
                               entry->nextNodeID,
                               entry->nextAccess,
                               *access};
    QTimer::singleShot(m_options.timings.completionDelayMs, this,
                       [this, completion] { completeProxyConnection(completion); });
    end();
}

void VPNConnectorManager::processDisconnect(const VPNMessage& message) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Achieved VPNDisconnect(Request)");
    LOG_MESSAGE(LogLevel::None, "[VPN] MUTEX 14");
    {
        // The record must be read before the chain is ended, as it is the one source of the next
        // hop's id and address.
        auto workers = vpnWorkers.lock();
        const auto found = workers->find(message.uuid);
        if (found == workers->end()) return;
        const VPNWorkers& worker = found->second;
        // A chain is ended only by the node it serves.
        if (worker.requesterNodeID != message.senderID) {
            LOG_MESSAGE(LogLevel::Warning, "[VPN] VPNDisconnect of {} ignored: sent by {}, not the chain's requester",
                        message.uuid, message.senderID);
            return;
        }
        // An exit has no next hop and its address is empty, so the DISCONNECT stops travelling
        // there.
        if (!worker.nextNodeIP.empty()) {
            VPNMessage next;
            // Each hop sends a new DISCONNECT in its own name. With client A, proxy P and exit E,
            // P accepts A's command because A is its requester; E knows only P as requester and
            // would ignore a command still signed by A.
            next.initialSender = m_link->ownId();
            next.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::DISCONNECT);
            next.uuid = message.uuid;
            next.lookingForNodeID = worker.nextNodeID;
            next.senderID = next.initialSender;
            next.publicIP = m_link->publicAddress();
            // No answer is asked for, so a next hop that is gone does not hold up the end of this
            // node's part.
            sendRestCommand(QString::fromStdString(worker.nextNodeIP), NetworkVPNCommand::DISCONNECT,
                            MessageStatus::Request, next, worker.nextNodeID, false);
            LOG_MESSAGE(LogLevel::None, "[VPN] VPNDisconnect send VPNDisconnect");
        } else {
            LOG_MESSAGE(LogLevel::None, "[VPN] VPNDisconnect send VPNDisconnect fail: empty IP.");
        }
    }
    // Copied for the timer, as message is a reference to the caller's object. The worker is ended
    // after the lock is released.
    const std::string uuid = message.uuid;
    QTimer::singleShot(m_options.timings.completionDelayMs, this, [this, uuid] { workerDisconnected(uuid); });
}

// --- completions --------------------------------------------------------------------

void VPNConnectorManager::completeClientConnection(const VPNMessage& answer) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Response client 1");
    // A failed setClient ends the attempt here; the settle time below is spent only on a tunnel
    // that has started.
    if (!setClient(answer, answer.senderID)) return failClientConnection(answer);
    // The tunnel settles while this thread goes on serving its timers and
    // the REST channel, each in its own turn.
    const int settle = m_options.timings.clientSettleMs;
    // With a settle time of 0, or during shutdown, the second half runs directly; in a shutdown it
    // returns at its first line.
    if (settle > 0 && !m_shuttingDown.load()) {
        QTimer::singleShot(settle, this, [this, answer] { finishClientConnection(answer); });
        return;
    }
    finishClientConnection(answer);
}

void VPNConnectorManager::failClientConnection(const VPNMessage& answer) {
    LOG_MESSAGE(LogLevel::Critical, "[VPN] The client's tunnel did not come up; the attempt ends.");
    // Cleared before the callback runs, so a new attempt started from there does not find the old
    // one still in progress.
    handshakeInProgress.store(false);
    blockedSenders.lock()->clear();
    waitingHandshakes.lock()->clear();
    // The next node answered and so may already hold its side of the chain; without this message
    // that side would stay until its own checks end it.
    sendDisconnect(answer.uuid, answer.senderID, answer.publicIP, {});
    if (const auto callback = connectionCallback()) callback(false);
    LOG_MESSAGE(LogLevel::None, "[VPN] Response client end");
}

// Finds the exit behind a proxy in the handshake answer this client accepted. Empty text means
// that it is not known for certain. It takes the waitingHandshakes lock itself, so it is called
// while no lock is held and before that table is cleared.
std::string VPNConnectorManager::exitNamedBy(const VPNMessage& answer) {
    auto waiting = waitingHandshakes.lock();
    const auto found = waiting->find(answer.uuid);
    if (found == waiting->end() || !found->second.response) return {};
    // A client's chain has one proxy: its answer names the proxy and the
    // exit, nothing else is taken.
    std::set<std::string> hops = found->second.response->allSenders;
    // Works on a copy of the senders. Proxy and exit leave one id once the proxy is taken out; a
    // lone proxy leaves none and a third node leaves two, and both cases give empty text.
    hops.erase(answer.senderID);
    if (hops.size() != 1) return {};
    // Passing the text through ActorId drops malformed or empty ids and returns the id in that
    // type's own spelling.
    const auto exit = ActorId::from_string(*hops.begin());
    if (!exit || exit->is_empty()) return {};
    return exit->text();
}

// Second half of the client's connection, run after the settle time. Since other events were
// served meanwhile, it checks again that the attempt still stands and the tunnel still works
// before it records anything.
void VPNConnectorManager::finishClientConnection(const VPNMessage& answer) {
    if (m_shuttingDown.load()) return;
    const auto finish = [] { LOG_MESSAGE(LogLevel::None, "[VPN] Response client end"); };
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!waitingHandshakes.lock()->contains(answer.uuid)) {
        // The attempt was given up (or replaced) while the tunnel settled:
        // nothing may stay of it.
        LOG_MESSAGE(LogLevel::None, "[VPN] setting client ignored because stopped by USER.");
        // The tunnel was already started by setClient, so both sides must be undone: the local
        // chain and the next hop's part.
        if (manager) manager->disconnect(answer.resultChainIndex);
        sendDisconnect(answer.uuid, answer.senderID, answer.publicIP, {});
        return finish();
    }
    // A successful setClient is not enough: after settling, the manager must still be working and
    // list this very chain as active.
    if (!manager || !manager->isWorking() || !manager->activeChainIndexes().contains(answer.resultChainIndex))
        return failClientConnection(answer);
    LOG_MESSAGE(LogLevel::Info, "[VPN] Client is connected.");
    // The attempt is over, but waitingHandshakes is kept for now: the exit's id and the country
    // are still read from it below.
    handshakeInProgress.store(false);
    blockedSenders.lock()->clear();
    LOG_MESSAGE(LogLevel::None, "[VPN] Response client 1 1");
    LOG_MESSAGE(LogLevel::None, "[VPN] Response client 1 1 1");
    const std::int64_t now = nowMs();
    // Worked out before the worker table is locked, so the two locks are not nested.
    const std::string exitBehindProxy = answer.role() == NodeRole::PROXY ? exitNamedBy(answer) : std::string();
    {
        auto workers = vpnWorkers.lock();
        // An existing record for the uuid is left as it is, unlike at exit and proxy, where the
        // new record replaces the old.
        if (!workers->contains(answer.uuid)) {
            VPNWorkers worker;
            worker.uuid = answer.uuid;
            worker.chainIndex = answer.resultChainIndex;
            worker.nextPublicKey = answer.publicKey;
            // The uuid, short ids and key here come from the unsealed part of the answer, and a
            // later restore needs them to dial the same hop.
            worker.nextSingUuid = answer.sing_uuid;
            worker.nextShortIds = answer.short_ids;
            worker.nextNodeID = answer.senderID;
            worker.nextNodeIP = answer.publicIP;
            worker.nextNodeType = answer.role();
            worker.exitBehindProxyID = exitBehindProxy;
            // A restored client dials the exit's host port again.
            worker.nextAccessGoogle = answer.access_google;
            worker.nextAccessYandex = answer.access_yandex;
            worker.isClientIOS = answer.is_client_ios;
            worker.role = NodeRole::CLIENT;
            // Every clock starts at the moment of connecting; the struct's default -1 means "none"
            // and would give the first check nothing to measure from.
            worker.lastUpdateRequesterTS = now;
            worker.lastUpdateNextTS = now;
            worker.lastSendedNextTS = now;
            worker.lastInternetReachableTS = now;
            workers->emplace(answer.uuid, worker);
        }
    }
    setCurrentRole(NodeRole::CLIENT);
    saveRecoveryState();
    LOG_MESSAGE(LogLevel::None, "[VPN] Connected to vpn. Resolving public ip in background...");
    {
        // What peers reported so far is the address from before the tunnel. It is dropped so that
        // later reports can show the exit's.
        std::lock_guard lock(m_addressMutex);
        m_addressSeenByPeers.clear();
        addressSeenByPeersCountry.clear();
    }
    // Comes before the sockets are restarted, so reports from the new connections are not wiped by
    // the reset.
    resetLeakTracking();
    restartPeerSockets(true);
    // A chain through a proxy emits vpnConnected twice: here with true for the hop this client
    // dials, and at the end with false for the chain as a whole. If the address is not in the
    // database, the country stays empty.
    if (answer.role() == NodeRole::PROXY) {
        QString country;
        if (const auto record = geoIpDatabase().lookup(QString::fromStdString(answer.publicIP)))
            country = normaliseCountryName(record->country_name);
        emit vpnConnected({QString::fromStdString(answer.publicIP), country}, true);
    }
    // The answer's own country comes first; the one noted during the handshake is the fallback.
    // Only then is the waiting table cleared, as nothing reads it for this attempt any more.
    std::string country = answer.countryEndpoint;
    {
        auto waiting = waitingHandshakes.lock();
        if (country.empty())
            if (const auto found = waiting->find(answer.uuid); found != waiting->end())
                country = found->second.countryEndpoint;
        waiting->clear();
    }
    // A direct chain's exit is the hop this client dials, so its address is
    // known now; behind a proxy it comes from the peers that see this node
    // through the tunnel.
    const QString exitAddress = answer.role() == NodeRole::SERVER ? QString::fromStdString(answer.publicIP) : QString();
    // For a chain through a proxy the address is empty at this point, so receivers must accept an
    // unknown exit address.
    emit vpnConnected({exitAddress, QString::fromStdString(country)}, false);
    finish();
}

void VPNConnectorManager::completeProxyConnection(const ProxyCompletion& completion) {
    // setProxy takes the access data by reference, while the completion is const, so it gets a
    // copy.
    VPNManager::SingBoxConfig access = completion.access;
    VPNWorkers worker;
    // Asked again because completionDelayMs has passed since the answer and the uuid may have been
    // claimed meanwhile. The next hop has already accepted the chain, so it is told to end it.
    if (chainClaimRefusal(completion.received.uuid, completion.requesterID, "Proxy set-up")) {
        sendDisconnect(completion.received.uuid, completion.nextNodeID, completion.nextNodeIP, {});
        return;
    }
    // The requester's earlier chain under this uuid gives way to the new one.
    releaseReplacedChain(completion.received.uuid);
    // Fills in worker from the received message and the access data. On failure nothing has been
    // entered in the table, and the next hop is told to give up its part.
    if (!setProxy(completion.received, completion.requesterID, VPNManager::VPNType::SINGBOX, completion.requesterAccess,
                  completion.nextAccess, access, worker)) {
        LOG_MESSAGE(LogLevel::None, "Init proxy failed, delete all next...");
        sendDisconnect(completion.received.uuid, completion.nextNodeID, completion.nextNodeIP, {});
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Identifiers req&next {} {}", completion.requesterID, completion.nextNodeID);
    const std::int64_t now = nowMs();
    // All times start together, so neither neighbour looks silent at the first check.
    worker.lastUpdateRequesterTS = now;
    worker.lastUpdateNextTS = now;
    worker.lastSendedNextTS = now;
    worker.lastInternetReachableTS = now;
    worker.role = NodeRole::PROXY;
    int proxies = 0;
    int servers = 0;
    {
        // insert_or_assign lets the new chain take the place of an old record with the same uuid;
        // a plain insert would keep the old one.
        auto workers = vpnWorkers.lock();
        auto [placed, inserted] = workers->insert_or_assign(completion.received.uuid, worker);
        (void)inserted;
        setCurrentRole(NodeRole::PROXY);
        // Applied to the record in the table, not to the local worker, which has already been
        // copied.
        adoptInboundKeyPair(placed->second);
        std::tie(proxies, servers) = countWorkersByRole(*workers);
    }
    LOG_MESSAGE(LogLevel::None,
                "[VPN][STATE] PROXY connected. uuid={}, chainIndex={}, requesterID={}, nextNodeID={}, nextNodeIP={}, "
                "activeProxy={}, activeServer={}",
                completion.received.uuid, completion.received.resultChainIndex, completion.requesterID,
                completion.nextNodeID, completion.nextNodeIP, proxies, servers);
    saveRecoveryState();
    {
        // Old index blocks are cleaned out on this occasion. With an expiry of 30000 ms, an entry
        // exactly 30000 ms old goes and one of 29999 ms stays.
        const QDateTime cutoff = QDateTime::currentDateTimeUtc().addMSecs(-m_options.timings.handshakeExpiryMs);
        auto blocked = blockedChainIndexes.lock();
        std::erase_if(*blocked, [&](const auto& entry) { return entry.second <= cutoff; });
    }
    AppAnalytics::logEvent(QStringLiteral("vpn_connected"), QStringLiteral("VPN Connected"),
                           QJsonObject{{"connection_type", "sing-box"}, {"type", "proxy"}});
}

// Copies the manager's key pair 0 into the record, so a saved chain can come back under the key
// its requester already knows. Without a manager or a pair the members stay as they were. Both
// callers hold the worker table's lock.
void VPNConnectorManager::adoptInboundKeyPair(VPNWorkers& worker) {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager) return;
    if (const auto pair = manager->realityKeyPair(0)) {
        worker.inboundPublicKey = pair->first;
        worker.inboundPrivateKey = pair->second;
    }
}
