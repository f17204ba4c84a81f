#pragma once

// What a peer socket needs of the node it belongs to. The network manager,
// which owns every socket, implements it (forwarding the node's identifier,
// network id and profile actors from its node), so the socket layer does not
// depend on the manager or the node.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QtGlobal>

#include "utils/guarded.h"

class ActorId;
class SocketService;

class SocketHost {
public:
    // Every connection of the node, active or not, ordered by address.
    using ConnectionSet = std::set<SocketService*>;
    using Connections = Utils::Guarded<ConnectionSet>;

    virtual ~SocketHost() = default;

    // The connection set, held under the (re-entrant) connection lock.
    virtual Connections::View connections() = 0;
    // Sockets of the connection set whose isActive() holds.
    virtual int active_connections_count() = 0;
    // The node's address as a peer saw it in its handshake.
    virtual void set_reported_ip(const std::string& address) = 0;
    // A decrypted wire message from the peer at `ip` with node `identifier`.
    virtual void message_received(const std::string& message, const std::string& ip,
                                  const std::string& identifier) = 0;
    // A run of decrypted wire messages of one peer that is about to be
    // handed in, one message_received call each, in this order. The node may
    // start work on all of them at once (their signature checks on other
    // threads); it must not handle any of them here.
    virtual void messages_arriving(const std::vector<std::string>& messages) { (void)messages; }
    // The port the node listens on.
    virtual quint16 listening_port() const = 0;

    virtual std::string node_identifier() = 0;
    // Zero id while the node belongs to no network yet.
    virtual ActorId network_id() = 0;
    virtual void set_network_id(const ActorId& network_id) = 0;
    // Sends the public form of the profile's actors to that peer alone.
    virtual void send_profile_actors(const std::string& identifier) = 0;
    // Every slot is taken and `newcomer` has just passed the other checks
    // of its handshake: true when a peer was closed to make room for it.
    virtual bool make_room_for(SocketService* newcomer) {
        (void)newcomer;
        return false;
    }
    // Lines that strangers can make the node write at will pass through
    // here: none when this one is to be held back, otherwise how many of its
    // kind were held back before it.
    virtual std::optional<std::uint64_t> log_pass(std::string_view kind) {
        (void)kind;
        return 0;
    }
};
