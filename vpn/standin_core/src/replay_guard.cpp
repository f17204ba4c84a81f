#include "replay_guard.h"

namespace tarvel::standin {

ReplayGuard::Verdict ReplayGuard::admit(const Uuid& user, const Key& ephemeral, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    Window& window = m_windows[user];
    while (!window.order.empty() && window.order.front().first <= now - kWindowSeconds) {
        window.seen.erase(window.order.front().second);
        window.order.pop_front();
    }
    if (window.seen.contains(ephemeral)) return Verdict::Replayed;
    if (window.seen.size() >= kMaxKeysPerUser) return Verdict::Full;
    window.seen.insert(ephemeral);
    window.order.emplace_back(now, ephemeral);
    return Verdict::Fresh;
}

} // namespace tarvel::standin
