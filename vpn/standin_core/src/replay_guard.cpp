#include "replay_guard.h"

namespace tarvel::standin {

ReplayGuard::Verdict ReplayGuard::admit(const Key& ephemeral, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    while (!m_order.empty() && m_order.front().first <= now - kWindowSeconds) {
        m_seen.erase(m_order.front().second);
        m_order.pop_front();
    }
    if (m_seen.contains(ephemeral)) return Verdict::Replayed;
    if (m_seen.size() >= kMaxKeys) return Verdict::Full;
    m_seen.insert(ephemeral);
    m_order.emplace_back(now, ephemeral);
    return Verdict::Fresh;
}

} // namespace tarvel::standin
