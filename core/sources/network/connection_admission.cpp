/*
 * Decides which connections may be held, under limits per address, per network and in total. admit
 * records an entry and raises two counters, settle takes both back, and expired lists entries that
 * have been held too long without removing them. Each entry in m_entries is counted once in
 * m_by_address and once in m_by_network, so the three tables must change together. Nothing here
 * locks, so calls have to be serialised by the caller.
 */
#include "network/connection_admission.h"

#include <algorithm>
#include <utility>

#include <QHostAddress>
#include <QString>

// A key already held is refused. When the total is reached, a newcomer within its own limits takes
// the place of an older entry, whose key is returned in displaced. Only the bookkeeping of that
// entry is dropped here; acting on the key is left to the caller.
ConnectionAdmission::Decision ConnectionAdmission::admit(const std::string& key, const std::string& address,
                                                         std::int64_t now_ms) {
    Decision decision;
    if (m_entries.contains(key)) return decision;
    std::string network = network_of(address);
    // These refusals come before the displacement, so a newcomer over its own limits costs nobody
    // else a place.
    if (count_for_address(address) >= m_limits.per_address) return decision;
    if (count_for_network(network) >= m_limits.per_network) return decision;
    if (m_limits.total == 0) return decision;
    if (m_entries.size() >= m_limits.total) {
        decision.displaced = oldest_of_most_crowded();
        if (decision.displaced) settle(*decision.displaced);
    }
    // The counter is raised before network is moved into the entry, as the string's content is
    // unspecified afterwards.
    ++m_by_address[address];
    ++m_by_network[network];
    m_entries.emplace(key, Entry{address, std::move(network), now_ms});
    decision.admitted = true;
    return decision;
}

// An unknown or already removed key is ignored, so settling twice does no harm.
void ConnectionAdmission::settle(const std::string& key) {
    if (auto it = m_entries.find(key); it != m_entries.end()) remove(it);
}

void ConnectionAdmission::remove(std::unordered_map<std::string, Entry>::iterator it) {
    const auto drop = [](std::unordered_map<std::string, std::size_t>& counts, const std::string& name) {
        auto found = counts.find(name);
        if (found == counts.end()) return;
        if (--found->second == 0) counts.erase(found);
    };
    // The counters are lowered first because the names are read through the iterator, which erase
    // invalidates. A counter reaching zero is erased, which keeps the maps from growing with past
    // peers.
    drop(m_by_address, it->second.address);
    drop(m_by_network, it->second.network);
    m_entries.erase(it);
}

// Finds the highest count per network, then the earliest entry among all networks that have it.
// With counts of 3, 3 and 1, entries of the first two networks compete and the third is spared. No
// entries give nullopt.
std::optional<std::string> ConnectionAdmission::oldest_of_most_crowded() const {
    std::size_t most = 0;
    for (const auto& [network, count] : m_by_network) most = std::max(most, count);
    std::optional<std::string> oldest;
    std::int64_t oldest_since = 0;
    for (const auto& [key, entry] : m_entries) {
        if (count_for_network(entry.network) != most) continue;
        // Ties on the time go to the smaller key, so the choice does not
        // depend on the table's order.
        if (!oldest || entry.since_ms < oldest_since || (entry.since_ms == oldest_since && key < *oldest)) {
            oldest = key;
            oldest_since = entry.since_ms;
        }
    }
    return oldest;
}

// Returns the keys oldest first, equal times ordered by key. An entry held for exactly deadline_ms
// already counts as expired.
std::vector<std::string> ConnectionAdmission::expired(std::int64_t now_ms, std::int64_t deadline_ms) const {
    std::vector<std::pair<std::int64_t, std::string>> found;
    for (const auto& [key, entry] : m_entries)
        if (now_ms - entry.since_ms >= deadline_ms) found.emplace_back(entry.since_ms, key);
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    keys.reserve(found.size());
    for (auto& [since, key] : found) keys.push_back(std::move(key));
    return keys;
}

std::size_t ConnectionAdmission::count_for_address(const std::string& address) const {
    const auto it = m_by_address.find(address);
    return it == m_by_address.end() ? 0 : it->second;
}

std::size_t ConnectionAdmission::count_for_network(const std::string& network) const {
    const auto it = m_by_network.find(network);
    return it == m_by_network.end() ? 0 : it->second;
}

// Groups IPv4 by /24 and IPv6 by /64: a last IPv4 octet of 77 becomes 0, so all 256 values share
// one name. An IPv4-mapped IPv6 address is treated as IPv4. Text that is no address forms a group
// of its own.
std::string ConnectionAdmission::network_of(const std::string& address) {
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(address))) return address;
    bool is_v4 = false;
    const quint32 v4 = parsed.toIPv4Address(&is_v4);
    if (is_v4) {
        const quint32 net = v4 & 0xFFFFFF00u;
        return QHostAddress(net).toString().toStdString() + "/24";
    }
    Q_IPV6ADDR v6 = parsed.toIPv6Address();
    for (int i = 8; i < 16; ++i) v6[i] = 0;
    return QHostAddress(v6).toString().toStdString() + "/64";
}
