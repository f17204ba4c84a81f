/*
 * Each address has a queue of grant times, oldest first, so expired ones leave from the front.
 * With an allowance of 3 in 1000 ms and grants at 0, 400 and 900, a request at 950 is refused and
 * one at 1000 is granted.
 */
#include "SRC/connector/address_rate_limit.h"

AddressRateLimit::AddressRateLimit(int allowance, std::chrono::milliseconds window, std::size_t maxAddresses)
    : m_allowance(allowance), m_windowMs(window.count()), m_maxAddresses(maxAddresses) {}

void AddressRateLimit::forgetBefore(std::int64_t cutoff) {
    for (auto it = m_taken.begin(); it != m_taken.end();) {
        std::deque<std::int64_t>& times = it->second;
        while (!times.empty() && times.front() <= cutoff) times.pop_front();
        it = times.empty() ? m_taken.erase(it) : std::next(it);
    }
}

bool AddressRateLimit::take(const QString& address, std::int64_t nowMs) {
    const std::int64_t cutoff = nowMs - m_windowMs;
    auto found = m_taken.find(address);
    if (found == m_taken.end()) {
        // The full sweep over the table runs only when a new address finds it full.
        if (m_taken.size() >= m_maxAddresses) forgetBefore(cutoff);
        if (m_taken.size() >= m_maxAddresses) return false;
        found = m_taken.emplace(address, std::deque<std::int64_t>{}).first;
    }
    std::deque<std::int64_t>& times = found->second;
    while (!times.empty() && times.front() <= cutoff) times.pop_front();
    // A refusal is not recorded, so repeated attempts do not prolong the wait.
    if (static_cast<int>(times.size()) >= m_allowance) return false;
    times.push_back(nowMs);
    return true;
}
