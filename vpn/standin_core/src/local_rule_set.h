#pragma once

// A rule set of a local file, read again when the file changes, so that a
// running instance follows lists its starter rewrites (the shared exit's
// admitted addresses) without a restart. The file is read through the
// descriptor opened when the document was checked: a path naming a
// descriptor the starter passed stays valid once the starter closes it.
// The file's status is looked at each time the set is used, and the file
// read again when its size or times moved; a file that no longer decodes
// leaves the set failed (logged once, tried again at most once a second)
// until it decodes again, and rules naming a failed set fail closed.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "rule_set.h"

namespace tarvel::standin {

class LocalRuleSet {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kCheckEvery{1};

    // Opens and reads `path` (absolute); null when it cannot be opened or
    // does not decode.
    static std::shared_ptr<LocalRuleSet> open(const std::string& path);
    ~LocalRuleSet();
    LocalRuleSet(const LocalRuleSet&) = delete;
    LocalRuleSet& operator=(const LocalRuleSet&) = delete;

    // The set the file holds, or null while it does not decode.
    std::shared_ptr<const RuleSet> current() { return currentAt(Clock::now()); }
    std::shared_ptr<const RuleSet> currentAt(Clock::time_point now);

private:
    struct Stamp {
        std::uint64_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    explicit LocalRuleSet(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    // The file's status; false when it cannot be read.
    bool stamp(Stamp& out) const;

    const int m_fd;
    const std::string m_path; // for the log only
    std::mutex m_mutex;
    Clock::time_point m_checked{};            // guarded by m_mutex
    Stamp m_stamp;                            // guarded by m_mutex
    std::shared_ptr<const RuleSet> m_set;     // guarded by m_mutex; null: failed
    bool m_failureLogged = false;             // guarded by m_mutex
};

} // namespace tarvel::standin
