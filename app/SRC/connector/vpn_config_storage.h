#pragma once

// Records of the VPN connector's tables. VPNWorkers is one place (client,
// proxy hop or exit) that this node holds in a chain, keyed by the chain's
// uuid; its JSON form is what the recovery store saves.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include "SRC/connector/vpn_message.h"
#include "vpn_manager.h"

namespace VPNConfigStorage {

struct VPNWorkers {
    std::string uuid;
    std::int32_t chainIndex = 0;
    std::string requesterNodeID;
    std::string requesterPublicKey;
    // The address the requester's connections to this hop come from.
    std::string requesterIP;
    bool requesterAccessGoogle = false;
    bool requesterAccessYandex = false;
    std::vector<std::string> allIPsToSet;
    std::string localIPForSetup;
    std::string nextPublicKey;
    std::string nextSingUuid;
    std::vector<std::string> nextShortIds;
    std::string nextNodeID;
    std::string nextNodeIP;
    std::string nextNodeNetworkIdentifier;
    NodeRole nextNodeType = NodeRole::CLIENT;
    // A client's exit behind its proxy, as the proxy's handshake answer
    // named it; empty for a direct chain (not saved).
    std::string exitBehindProxyID;
    bool nextAccessGoogle = false;
    bool nextAccessYandex = false;
    std::string inboundPublicKey;
    std::string inboundPrivateKey;
    std::string inboundSingUuid;
    std::vector<std::string> inboundShortIds;
    // Milliseconds since the epoch; -1 for none.
    std::int64_t lastStatsPollTS = -1; // not saved
    std::int64_t lastUpdateRequesterTS = -1;
    std::int64_t lastUpdateNextTS = -1;
    std::int64_t lastSendedNextTS = -1;
    std::int64_t lastInternetReachableTS = -1;
    std::int64_t restoredTS = -1;      // not saved
    std::int64_t uploadedBytes = -1;   // not saved
    std::int64_t downloadedBytes = -1; // not saved
    bool isClientIOS = false;
    NodeRole role = NodeRole::CLIENT;

    friend bool operator==(const VPNWorkers&, const VPNWorkers&) = default;
};

// A handshake this node answered as exit or forwarded as proxy, kept until
// it turns into a connection or goes stale.
struct VPNHandhakeCache {
    bool is_sended = false;
    std::string uuid;
    std::string uuidTempForServer;
    std::string messageId;
    std::string senderID; // verified system actor id of the previous node
    std::string requesterPublicIP;
    std::string requestId;
    tarvel::vpn::VPNManager::AccessHost requesterAccess;
    std::string nextNodeIP;
    std::string nextNodeNetworkIdentifier;
    std::string nextNodeID;
    NodeRole nextNodeType = NodeRole::CLIENT;
    tarvel::vpn::VPNManager::AccessHost nextAccess;
    int chainIndex = 0;
    QDateTime time;
    std::string localIP;
    std::vector<std::string> allIPsToSet;
    std::string requesterPublicKey;
    std::string nextPublicKey;
    // An exit's offer to the chain's own client (not to a proxy asking on a
    // client's behalf): the client's next request replaces it.
    bool requesterIsClient = false;
    // Message ids of the requests whose offers this one replaced, so late
    // relayed copies of them are still known.
    std::vector<std::string> replacedMessageIds;
};

} // namespace VPNConfigStorage

// The saved form of a worker: every member but the four unsaved ones, lists
// as arrays of strings, the four saved times as decimal text, the roles by
// name. The private key is written as it stands; the store protects it.
QJsonObject workerToJson(const VPNConfigStorage::VPNWorkers& worker);
// Reads a saved worker. Unknown role names give SERVER (next node) or the
// role its members imply; a missing or malformed time reads as 0. Nothing
// when "uuid" is empty or "chainIndex" is missing or negative.
std::optional<VPNConfigStorage::VPNWorkers> workerFromJson(const QJsonObject& object);

// Element-wise; a non-string element reads as empty text.
std::vector<std::string> jsonArrayToStrings(const QJsonArray& array);
QJsonArray stringsToJsonArray(const std::vector<std::string>& strings);
