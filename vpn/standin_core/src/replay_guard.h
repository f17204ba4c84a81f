#pragma once

// The client ephemeral keys a hop saw lately: a hello whose key was already
// seen within the window is a replay. The window spans the clock skew a
// hello's time may have both ways, so a recorded hello is refused either for
// its time or for its key. One window per user id, each with its own bound:
// when a user's window is full of live keys it refuses that user's new
// hellos rather than forget one that may come back, and one user's flood
// never pushes out, nor fills the room of, another's. The chains of a
// shared exit all hold its one user id and come from addresses of their
// own, so the hellos from one address take at most a quarter of the
// window: one chain's flood leaves the others room.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "core_config.h"

namespace tarvel::standin {

class ReplayGuard {
public:
    static constexpr std::int64_t kWindowSeconds = 120;
    static constexpr std::size_t kMaxKeysPerUser = 1 << 16;
    static constexpr std::size_t kMaxKeysPerSource = kMaxKeysPerUser / 4;

    // Full: the user's window; SourceFull: the share of `source` in it.
    enum class Verdict { Fresh, Replayed, Full, SourceFull };

    // Records `ephemeral` for `user`, sent from `source` (its address), at
    // Unix time `now` unless it was seen in the window, from any source.
    // The caller admits only user ids of its inbounds, which bounds the
    // number of windows.
    Verdict admit(const Uuid& user, const std::string& source, const Key& ephemeral, std::int64_t now);

private:
    struct Entry {
        std::int64_t time = 0;
        Key key{};
        std::string source;
    };
    struct Window {
        std::set<Key> seen;
        std::deque<Entry> order;                     // oldest first
        std::map<std::string, std::size_t> bySource; // live keys of each source
    };

    std::mutex m_mutex;
    std::map<Uuid, Window> m_windows; // guarded by m_mutex
};

} // namespace tarvel::standin
