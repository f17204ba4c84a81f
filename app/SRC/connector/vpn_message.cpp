/*
 * Translates three enums to text and back through constant tables, and hands whole messages to the
 * msgpack and JSON serialisers. Both directions of an enum read the same table, so they cannot
 * disagree. A new enumerator needs a row there, or its name comes out empty and its text is
 * refused.
 */
#include "SRC/connector/vpn_message.h"

#include <array>
#include <utility>

#include "utils/json_convert.h"
#include "utils/message_pack.h"

namespace {

// An unmatched value is a normal case: command() and role() cast whatever 32-bit number a message
// holds.
template <typename E, std::size_t N>
std::string nameOf(E value, const std::array<std::pair<E, std::string_view>, N>& names) {
    for (const auto& [entry, name] : names)
        if (entry == value) return std::string(name);
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueOf(std::string_view text, const std::array<std::pair<E, std::string_view>, N>& names) {
    for (const auto& [entry, name] : names)
        if (name == text) return entry;
    return std::nullopt;
}

// The row count is written out. Raising it without adding a row leaves an entry of value 0 with an
// empty name, and empty text would then read as that value.
constexpr std::array<std::pair<NetworkVPNCommand, std::string_view>, 3> kCommandNames{{
    {NetworkVPNCommand::HANDSHAKE, "HANDSHAKE"},
    {NetworkVPNCommand::CONNECTION, "CONNECTION"},
    {NetworkVPNCommand::DISCONNECT, "DISCONNECT"},
}};

constexpr std::array<std::pair<NodeRole, std::string_view>, 3> kRoleNames{{
    {NodeRole::CLIENT, "CLIENT"},
    {NodeRole::SERVER, "SERVER"},
    {NodeRole::PROXY, "PROXY"},
}};

constexpr std::array<std::pair<MessageStatus, std::string_view>, 3> kStatusNames{{
    {MessageStatus::NoStatus, "NoStatus"},
    {MessageStatus::Request, "Request"},
    {MessageStatus::Response, "Response"},
}};

} // namespace

std::string messageStatusName(MessageStatus status) { return nameOf(status, kStatusNames); }

std::optional<MessageStatus> messageStatusFromName(std::string_view name) { return valueOf(name, kStatusNames); }

std::string vpnCommandName(NetworkVPNCommand command) { return nameOf(command, kCommandNames); }

std::optional<NetworkVPNCommand> vpnCommandFromName(std::string_view name) { return valueOf(name, kCommandNames); }

std::string nodeRoleName(NodeRole role) { return nameOf(role, kRoleNames); }

std::optional<NodeRole> nodeRoleFromName(std::string_view name) { return valueOf(name, kRoleNames); }

std::string packVpnMessage(const VPNMessage& message) { return MessagePack::serialize(message); }

std::string vpnMessageToJson(const VPNMessage& message) { return json_convert::to_json_string(message); }
