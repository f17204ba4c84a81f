#pragma once

// Keeps a flood of connections from flooding the log: at most one line a
// second of each kind, and the line that is written says how many of its
// kind were held back since the one before. Safe from any thread.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class LogThrottle {
public:
    static constexpr std::int64_t interval_ms = 1000;

    // The number of lines of this kind held back since the last one written
    // when a line may be written now; none when it is to be held back.
    std::optional<std::uint64_t> pass(std::string_view kind, std::int64_t now_ms);
    // The same with the clock of the process.
    std::optional<std::uint64_t> pass(std::string_view kind);
    // The end of a line that follows `held` held-back lines of its kind:
    // empty when none were.
    static std::string note(std::uint64_t held);

private:
    struct Kind {
        std::int64_t last_ms = 0;
        bool written = false;
        std::uint64_t held = 0;
    };
    std::mutex m_mutex;
    std::unordered_map<std::string, Kind> m_kinds;
};
