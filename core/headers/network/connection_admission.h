#pragma once

// Budgets for incoming connections that have not completed their handshake
// yet, from the moment they are accepted (while the WebSocket upgrade runs
// and then until the peer's handshake is accepted): a few per address, more
// per network (IPv4 /24, IPv6 /64), and a bound on them all. Anyone can open
// such connections for free, so none of them may cost an authenticated peer
// its slot: when the table is full, a newcomer takes the place of the oldest
// pending connection of the network that holds the most pending slots.
// Plain bookkeeping, no sockets; used on the node's thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ConnectionAdmission {
public:
    struct Limits {
        std::size_t per_address = 4;
        std::size_t per_network = 32;
        std::size_t total = 512;
    };
    struct Decision {
        bool admitted = false;
        // A pending connection that must close to make room, when any.
        std::optional<std::string> displaced;
    };

    ConnectionAdmission() = default;
    explicit ConnectionAdmission(Limits limits) : m_limits(limits) {}

    // `key` names one connection (its peer's address and port); a refused
    // connection is not recorded.
    Decision admit(const std::string& key, const std::string& address, std::int64_t now_ms);
    // The connection completed its handshake or closed.
    void settle(const std::string& key);
    bool pending(const std::string& key) const { return m_entries.contains(key); }
    // Pending connections accepted `deadline_ms` or more before now, oldest first.
    std::vector<std::string> expired(std::int64_t now_ms, std::int64_t deadline_ms) const;
    std::size_t size() const { return m_entries.size(); }
    std::size_t count_for_address(const std::string& address) const;
    std::size_t count_for_network(const std::string& network) const;

    // The network an address belongs to for these budgets: its /24 for
    // IPv4, its /64 for IPv6; the text itself when it is no address.
    static std::string network_of(const std::string& address);

private:
    struct Entry {
        std::string address;
        std::string network;
        std::int64_t since_ms = 0;
    };
    void remove(std::unordered_map<std::string, Entry>::iterator it);
    std::optional<std::string> oldest_of_most_crowded() const;

    Limits m_limits;
    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_by_address;
    std::unordered_map<std::string, std::size_t> m_by_network;
};
