#pragma once

// The bounded queue of failed requests that the analytics clients send again.
// An entry is waiting, part of a running flush (scheduled) or on its way
// (in flight); only its acceptance or its drop removes it. A flush sends at
// most `window` entries at once, and the rest follow as answers come.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

template <typename Payload>
class RetryQueue {
public:
    struct Entry {
        std::uint64_t id = 0;
        Payload payload;
        int retries = 0;
        bool inFlight = false;
        bool scheduled = false;
    };

    std::uint64_t push(Payload payload, int retries) {
        const std::uint64_t id = m_nextId++;
        m_entries.push_back(Entry{id, std::move(payload), retries, false, false});
        return id;
    }

    // The entry, or null once it has been removed.
    Entry* find(std::uint64_t id) {
        const auto it = position(id);
        return it == m_entries.end() ? nullptr : &*it;
    }

    // False when the entry was gone already.
    bool erase(std::uint64_t id) {
        const auto it = position(id);
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }

    const Entry& front() const { return m_entries.front(); }
    void popFront() { m_entries.pop_front(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // An entry neither on its way nor part of a flush.
    bool hasWaiting() const {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [](const Entry& entry) { return !entry.inFlight && !entry.scheduled; });
    }

    bool flushRunning() const {
        return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.scheduled; });
    }

    // Starts a flush of every entry not on its way already.
    void scheduleAll() {
        for (Entry& entry : m_entries)
            if (!entry.inFlight) entry.scheduled = true;
    }

    // The scheduled entries that may go now, oldest first, with those already
    // on their way counted against `window`; each is marked in flight.
    std::vector<std::uint64_t> startScheduled(int window) {
        const auto inFlight = std::count_if(m_entries.begin(), m_entries.end(),
                                            [](const Entry& entry) { return entry.inFlight; });
        std::vector<std::uint64_t> started;
        for (Entry& entry : m_entries) {
            if (inFlight + static_cast<long>(started.size()) >= window) break;
            if (!entry.scheduled) continue;
            entry.scheduled = false;
            entry.inFlight = true;
            started.push_back(entry.id);
        }
        return started;
    }

private:
    typename std::deque<Entry>::iterator position(std::uint64_t id) {
        return std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::deque<Entry> m_entries;
    std::uint64_t m_nextId = 1;
};
