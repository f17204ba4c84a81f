/*
 * Rate-limits log lines by kind: the first of a kind passes, later ones inside interval_ms are
 * counted, and the next one that passes returns that count for the caller to append through note.
 */
#include "network/log_throttle.h"

#include <chrono>

std::optional<std::uint64_t> LogThrottle::pass(std::string_view kind, std::int64_t now_ms) {
    const std::lock_guard lock(m_mutex);
    auto it = m_kinds.find(std::string(kind));
    if (it == m_kinds.end()) it = m_kinds.emplace(std::string(kind), Kind{}).first;
    Kind& state = it->second;
    if (state.written && now_ms - state.last_ms < interval_ms) {
        ++state.held;
        return std::nullopt;
    }
    const std::uint64_t held = state.held;
    state.written = true;
    state.last_ms = now_ms;
    state.held = 0;
    return held;
}

std::optional<std::uint64_t> LogThrottle::pass(std::string_view kind) {
    using namespace std::chrono;
    // A steady clock does not jump, so a wall-clock change cannot stretch an interval.
    return pass(kind, duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string LogThrottle::note(std::uint64_t held) {
    return held == 0 ? std::string() : " (" + std::to_string(held) + " like it held back)";
}
