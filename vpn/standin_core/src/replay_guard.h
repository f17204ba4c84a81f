#pragma once

// The client ephemeral keys a hop saw lately: a hello whose key was already
// seen within the window is a replay. The window spans the clock skew a
// hello's time may have both ways, so a recorded hello is refused either for
// its time or for its key. Bounded: when full of live keys it refuses new
// hellos rather than forget one that may come back.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "core_config.h"

namespace tarvel::standin {

class ReplayGuard {
public:
    static constexpr std::int64_t kWindowSeconds = 120;
    static constexpr std::size_t kMaxKeys = 1 << 16;

    enum class Verdict { Fresh, Replayed, Full };

    // Records `ephemeral` at Unix time `now` unless it was seen in the window.
    Verdict admit(const Key& ephemeral, std::int64_t now);

private:
    std::mutex m_mutex;
    std::set<Key> m_seen;                            // guarded by m_mutex
    std::deque<std::pair<std::int64_t, Key>> m_order; // guarded by m_mutex; oldest first
};

} // namespace tarvel::standin
