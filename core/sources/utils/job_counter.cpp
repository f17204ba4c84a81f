/*
 * Counts running jobs under one mutex, so that stop can refuse new ones and then wait for the
 * rest; each successful begin needs exactly one end.
 */
#include "utils/job_counter.h"

bool JobCounter::begin() {
    std::lock_guard lock(m_mutex);
    if (m_stopped) return false;
    ++m_running;
    return true;
}

void JobCounter::end() {
    std::lock_guard lock(m_mutex);
    // Notifying under the lock keeps a waiter from returning, and perhaps destroying the counter,
    // during the call.
    if (--m_running == 0) m_done.notify_all();
}

void JobCounter::wait() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_running == 0; });
}

bool JobCounter::wait_for(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    return m_done.wait_for(lock, limit, [this] { return m_running == 0; });
}

void JobCounter::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    wait();
}

bool JobCounter::stopped() const {
    std::lock_guard lock(m_mutex);
    return m_stopped;
}
