#include "local_rule_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace tarvel::standin {

namespace {

// The whole file from its start; false when it cannot be read or is larger
// than a rule set may be.
bool readWhole(int fd, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::array<std::uint8_t, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        if (bytes.size() > RuleSet::kMaxFileSize) return false;
    }
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

} // namespace

bool LocalRuleSet::Stamp::operator==(const Stamp& other) const {
    return size == other.size && sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

std::shared_ptr<LocalRuleSet> LocalRuleSet::open(const std::string& path) {
    if (path.empty() || path.front() != '/') return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    std::shared_ptr<LocalRuleSet> set(new LocalRuleSet(fd, path));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::vector<std::uint8_t> bytes;
    if (!set->stamp(set->m_stamp) || !readWhole(fd, bytes)) return nullptr;
    set->m_set = RuleSet::decode(bytes);
    if (!set->m_set) return nullptr;
    set->m_checked = Clock::now();
    return set;
}

LocalRuleSet::~LocalRuleSet() { ::close(m_fd); }

bool LocalRuleSet::stamp(Stamp& out) const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) return false;
    out.size = static_cast<std::uint64_t>(info.st_size);
    out.modified = info.st_mtim;
    out.changed = info.st_ctim;
    return true;
}

std::shared_ptr<const RuleSet> LocalRuleSet::currentAt(Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    Stamp before;
    if (!stamp(before)) return m_set; // the descriptor stays; nothing new to read
    // An unchanged file is not read again; one that failed is, once a
    // second, in case it was caught half written.
    if (before == m_stamp && (m_set || now - m_checked < kCheckEvery)) return m_set;
    std::vector<std::uint8_t> bytes;
    Stamp after;
    const bool read = readWhole(m_fd, bytes);
    // Changed while read: read again at the next use.
    if (!stamp(after) || !(before == after)) return m_set;
    m_checked = now;
    m_stamp = after;
    std::shared_ptr<const RuleSet> set = read ? RuleSet::decode(bytes) : nullptr;
    if (set) {
        m_set = std::move(set);
        m_failureLogged = false;
        return m_set;
    }
    // Keeping the old set could still admit an address taken out of it.
    m_set.reset();
    if (!m_failureLogged)
        std::fprintf(stderr, "rule set %s: the file no longer reads as a rule set; its rules fail closed\n",
                     m_path.c_str());
    m_failureLogged = true;
    return m_set;
}

} // namespace tarvel::standin
