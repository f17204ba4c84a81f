#pragma once

// The client ephemeral keys a hop saw lately: a hello whose key was already
// seen within the window is a replay. The window spans the clock skew a
// hello's time may have both ways, so a recorded hello is refused either for
// its time or for its key. One window per user id, each with its own bound:
// when a user's window is full of live keys it refuses that user's new
// hellos rather than forget one that may come back, and one user's flood
// never pushes out, nor fills the room of, another's.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "core_config.h"

namespace tarvel::standin {

class ReplayGuard {
public:
    static constexpr std::int64_t kWindowSeconds = 120;
    static constexpr std::size_t kMaxKeysPerUser = 1 << 16;

    enum class Verdict { Fresh, Replayed, Full };

    // Records `ephemeral` for `user` at Unix time `now` unless it was seen
    // in the window. The caller admits only user ids of its inbounds, which
    // bounds the number of windows.
    Verdict admit(const Uuid& user, const Key& ephemeral, std::int64_t now);

private:
    struct Window {
        std::set<Key> seen;
        std::deque<std::pair<std::int64_t, Key>> order; // oldest first
    };

    std::mutex m_mutex;
    std::map<Uuid, Window> m_windows; // guarded by m_mutex
};

} // namespace tarvel::standin
