/*
 * Decides whether a hello's key is new for its user, after dropping the keys that have aged out. A
 * window's set, queue and per-source counts describe the same keys and must change together.
 */
#include "replay_guard.h"

namespace tarvel::standin {

ReplayGuard::Verdict ReplayGuard::admit(const Uuid& user, const std::string& source, const Key& ephemeral,
                                        std::int64_t now) {
    std::lock_guard lock(m_mutex);
    Window& window = m_windows[user];
    // With a window of 120, a key recorded at 1000 is dropped once now reaches 1120.
    while (!window.order.empty() && window.order.front().time <= now - kWindowSeconds) {
        const Entry& oldest = window.order.front();
        window.seen.erase(oldest.key);
        const auto held = window.bySource.find(oldest.source);
        if (held != window.bySource.end() && --held->second == 0) window.bySource.erase(held);
        window.order.pop_front();
    }
    if (window.seen.contains(ephemeral)) return Verdict::Replayed;
    if (window.seen.size() >= kMaxKeysPerUser) return Verdict::Full;
    // This creates a zero count for a new source; the limit cannot stop a zero, so no zero entry
    // is left behind.
    std::size_t& held = window.bySource[source];
    if (held >= kMaxKeysPerSource) return Verdict::SourceFull;
    ++held;
    window.seen.insert(ephemeral);
    window.order.push_back({now, ephemeral, source});
    return Verdict::Fresh;
}

} // namespace tarvel::standin
