#include "network/peer_eviction.h"

#include <algorithm>
#include <map>

std::optional<std::string> PeerEviction::choose(std::vector<Slot> peers, const Slot& newcomer) {
    // Those that delivered most recently, then the oldest, stay.
    std::sort(peers.begin(), peers.end(), [](const Slot& a, const Slot& b) {
        if (a.delivered_ms != b.delivered_ms) return a.delivered_ms > b.delivered_ms;
        return a.key < b.key;
    });
    std::size_t delivered = 0;
    while (delivered < peers.size() && delivered < protected_by_delivery && peers[delivered].delivered_ms > 0)
        ++delivered;
    peers.erase(peers.begin(), peers.begin() + static_cast<std::ptrdiff_t>(delivered));

    std::sort(peers.begin(), peers.end(), [](const Slot& a, const Slot& b) {
        if (a.activated_ms != b.activated_ms) return a.activated_ms < b.activated_ms;
        return a.key < b.key;
    });
    const std::size_t aged = std::min(peers.size(), protected_by_age);
    peers.erase(peers.begin(), peers.begin() + static_cast<std::ptrdiff_t>(aged));
    if (peers.empty()) return std::nullopt;

    // The newcomer competes with what is left, and a stranger cannot get in
    // by pushing out a peer from a network less crowded than its own.
    peers.push_back(newcomer);
    std::map<std::string, std::size_t> per_network;
    for (const Slot& slot : peers) ++per_network[slot.network];

    // The most crowded network; on a tie, the one with the youngest member.
    const Slot* youngest_of_chosen = nullptr;
    std::size_t chosen_count = 0;
    for (const Slot& slot : peers) {
        const std::size_t count = per_network[slot.network];
        const bool younger = youngest_of_chosen != nullptr &&
                             (slot.activated_ms > youngest_of_chosen->activated_ms ||
                              (slot.activated_ms == youngest_of_chosen->activated_ms && slot.key > youngest_of_chosen->key));
        if (youngest_of_chosen == nullptr || count > chosen_count || (count == chosen_count && younger)) {
            youngest_of_chosen = &slot;
            chosen_count = count;
        }
    }
    // A network of one slot each: nothing is crowded, the newcomer (the
    // youngest) is the one that goes.
    if (youngest_of_chosen == nullptr || chosen_count <= 1 || youngest_of_chosen->key == newcomer.key)
        return std::nullopt;
    return youngest_of_chosen->key;
}
