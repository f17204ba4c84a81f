/*
 * Makes large requests wait until their bytes fit into a shared total; those up to kFreeSize pass
 * uncounted. Each successful reserve() needs a release() with the same size.
 */
#include "request_budget.h"

#include <algorithm>

namespace tarvel::vpn {

RequestBudget::RequestBudget(std::size_t total) : m_total(total) {}

bool RequestBudget::reserve(std::size_t bytes, std::chrono::steady_clock::time_point deadline) {
    if (bytes <= kFreeSize) return true;
    // A request above the total counts as the whole total and runs when nothing else is held.
    bytes = std::min(bytes, m_total);
    std::unique_lock lock(m_mutex);
    ++m_waiting;
    const bool room = m_freed.wait_until(lock, deadline, [&] { return m_total - m_held >= bytes; });
    --m_waiting;
    if (!room) return false;
    m_held += bytes;
    return true;
}

void RequestBudget::release(std::size_t bytes) {
    if (bytes <= kFreeSize) return;
    bytes = std::min(bytes, m_total);
    {
        std::lock_guard lock(m_mutex);
        m_held -= std::min(bytes, m_held);
    }
    m_freed.notify_all();
}

std::size_t RequestBudget::held() const {
    std::lock_guard lock(m_mutex);
    return m_held;
}

unsigned RequestBudget::waiting() const {
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

} // namespace tarvel::vpn
