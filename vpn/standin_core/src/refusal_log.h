#pragma once

// Refusals of hop links written to standard error at most one line a
// second for each side and reason: a flood of refused hellos costs one line
// a second, which says how many more were refused since the line before.
// Sides are the document's tags and reasons the core's own texts, so the
// kinds are few.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace tarvel::standin {

class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;

    // Writes `who: why` now, or counts it for the next line.
    void refuse(const std::string& who, const std::string& why);
    // The line `refuse` writes at `now`, or empty when it only counts.
    std::string lineAt(const std::string& who, const std::string& why, Clock::time_point now);

private:
    struct Kind {
        Clock::time_point lastLine{};
        std::uint64_t unwritten = 0;
    };
    std::mutex m_mutex;
    std::map<std::string, Kind> m_kinds; // guarded by m_mutex
};

} // namespace tarvel::standin
