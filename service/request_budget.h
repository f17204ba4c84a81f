#pragma once

// Bytes of request frames the service holds at once, across connections. A
// request frame costs several times its size in memory while it is parsed,
// checked and handed to the core; without a bound, a few large starts at
// once could take the host's memory. A large request waits for room before
// its body is read, holding nothing while it waits; small requests do not
// count, so a ping is never held up by large starts.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tarvel::vpn {

class RequestBudget {
public:
    // Frames up to this size are not counted.
    static constexpr std::size_t kFreeSize = 64 * 1024;

    explicit RequestBudget(std::size_t total);

    // Reserves room for a frame of `bytes` (at most the total), waiting for it
    // until the deadline; false when it did not come.
    bool reserve(std::size_t bytes, std::chrono::steady_clock::time_point deadline);
    void release(std::size_t bytes);
    std::size_t held() const;
    // Reservations waiting for room.
    unsigned waiting() const;
    std::size_t total() const { return m_total; }

private:
    const std::size_t m_total;
    mutable std::mutex m_mutex;
    std::condition_variable m_freed;
    std::size_t m_held = 0;  // guarded by m_mutex
    unsigned m_waiting = 0;  // guarded by m_mutex
};

} // namespace tarvel::vpn
