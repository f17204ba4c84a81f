#pragma once

// The record of every step of a VPN chain's life (handshakes, connection
// data, disconnects), as nodes exchange it: msgpack inside Custom messages of
// the node network, JSON text inside the bodies of the node REST channel.
// The member order is the wire order of both forms; do not reorder.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "network/message_body.h"
#include "utils/ostrel_magic.h"

enum class NetworkVPNCommand : std::int32_t {
    HANDSHAKE = 0,
    CONNECTION = 1,
    DISCONNECT = 2,
};
OSTREL_REFLECT_ENUM(NetworkVPNCommand, HANDSHAKE, CONNECTION, DISCONNECT)

// The place of a node in a chain.
enum class NodeRole : std::int32_t {
    CLIENT = 0,
    SERVER = 1,
    PROXY = 2,
};
OSTREL_REFLECT_ENUM(NodeRole, CLIENT, SERVER, PROXY)

// Upper-case names ("HANDSHAKE", "CLIENT", ...); a value outside the enum
// gives empty text. Reading compares exactly, case-sensitively.
std::string vpnCommandName(NetworkVPNCommand command);
std::optional<NetworkVPNCommand> vpnCommandFromName(std::string_view name);
std::string nodeRoleName(NodeRole role);
std::optional<NodeRole> nodeRoleFromName(std::string_view name);
// "NoStatus", "Request", "Response".
std::string messageStatusName(MessageStatus status);
std::optional<MessageStatus> messageStatusFromName(std::string_view name);

struct VPNMessage {
    bool is_wireguard = false;
    bool is_client_ios = false;
    std::string initialSender;
    std::set<std::string> allSenders;
    std::string initialSenderNetworkIdentifier;
    // A NetworkVPNCommand and a NodeRole; held as the 32-bit numbers that
    // travel, so a value outside the enums passes through unchanged.
    std::int32_t vpnCommand = 0;
    std::int32_t vpnType = 0;
    std::int32_t resultChainIndex = 0;
    std::set<std::int32_t> lockedChainIndex;
    std::string countryEndpoint;
    std::int32_t proxyCounter = 0;
    std::string lookingForNodeID;
    std::set<std::string> networkIdentifiersToIgnore;
    std::string localIP;
    std::string publicIP;
    std::string publicKey;
    std::string uuid;
    std::string uuidTempForServer;
    std::vector<std::string> allIPsToSet;
    std::string senderID;
    std::set<std::string> blockedSenders;
    std::string sing_uuid;
    std::vector<std::string> short_ids;
    bool access_google = false;
    bool access_yandex = false;

    NetworkVPNCommand command() const { return static_cast<NetworkVPNCommand>(vpnCommand); }
    NodeRole role() const { return static_cast<NodeRole>(vpnType); }

    friend bool operator==(const VPNMessage&, const VPNMessage&) = default;

    OSTREL_REFLECT(VPNMessage, is_wireguard, is_client_ios, initialSender, allSenders,
                   initialSenderNetworkIdentifier, vpnCommand, vpnType, resultChainIndex, lockedChainIndex,
                   countryEndpoint, proxyCounter, lookingForNodeID, networkIdentifiersToIgnore, localIP, publicIP,
                   publicKey, uuid, uuidTempForServer, allIPsToSet, senderID, blockedSenders, sing_uuid, short_ids,
                   access_google, access_yandex)
};

// The msgpack bytes of a message: an array of 25 in member order.
std::string packVpnMessage(const VPNMessage& message);
// The compact JSON text of a message, every key in member order.
std::string vpnMessageToJson(const VPNMessage& message);
