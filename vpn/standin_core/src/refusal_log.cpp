/*
 * Limits repeated refusals by their text: refuse() prints what lineAt() returns, and an empty
 * string means the refusal was just counted.
 */
#include "refusal_log.h"

#include <cstdio>

namespace tarvel::standin {

std::string RefusalLog::lineAt(const std::string& who, const std::string& why, Clock::time_point now) {
    std::string line = "tarvel-vpn-core: " + who + ": " + why;
    std::lock_guard lock(m_mutex);
    const auto [kind, first] = m_kinds.try_emplace(line);
    // Refusals at 0, 0.2, 0.5 and 1.1 seconds give a line, two counts, then a line ending in "(2
    // more refusals since the last line)".
    if (!first && now - kind->second.lastLine < std::chrono::seconds(1)) {
        ++kind->second.unwritten;
        return {};
    }
    if (kind->second.unwritten > 0)
        line += " (" + std::to_string(kind->second.unwritten) + " more refusals since the last line)";
    kind->second.lastLine = now;
    kind->second.unwritten = 0;
    return line;
}

void RefusalLog::refuse(const std::string& who, const std::string& why) {
    const std::string line = lineAt(who, why, Clock::now());
    if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace tarvel::standin
