#pragma once

// Which authenticated peer a newcomer may replace when every slot is taken.
// A stranger can complete a handshake for free from any address it holds, so
// the rule protects what it cannot make cheaply: peers that delivered
// verified sections or transactions first, the longest connected, and peers
// alone in their network (IPv4 /24, IPv6 /64). Among the rest, the youngest
// peer of the network holding the most slots goes; the newcomer counts as
// one of the rest, and when it is the one chosen it is refused instead.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PeerEviction {
public:
    // Of the peers that may be replaced, those with the latest first
    // deliveries and the longest connected ones are kept in any case.
    static constexpr std::size_t protected_by_delivery = 2;
    static constexpr std::size_t protected_by_age = 1;

    struct Slot {
        std::string key;
        std::string network;
        std::int64_t activated_ms = 0;
        // When the peer last delivered something verified first; 0 never.
        std::int64_t delivered_ms = 0;
    };

    // The key of the peer to close for `newcomer`, or none: then the
    // newcomer is refused. `peers` are the authenticated peers that may be
    // replaced; `newcomer.activated_ms` is the time of its handshake.
    static std::optional<std::string> choose(std::vector<Slot> peers, const Slot& newcomer);
};
