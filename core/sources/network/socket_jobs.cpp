/*
 * Runs jobs on free threads of Qt's global pool, and makes the destructor wait until the count of
 * running jobs is zero.
 */
#include "network/socket_jobs.h"

#include <QThreadPool>

void SocketJobs::Running::finish() {
    const std::lock_guard lock(mutex);
    if (--count == 0) none.notify_all();
}

SocketJobs::~SocketJobs() {
    std::unique_lock lock(m_running->mutex);
    m_running->none.wait(lock, [this] { return m_running->count == 0; });
}

bool SocketJobs::try_start(std::function<void()> job) {
    {
        // Counted before the start, since a job may finish before tryStart returns.
        const std::lock_guard lock(m_running->mutex);
        ++m_running->count;
    }
    const bool started = QThreadPool::globalInstance()->tryStart([job = std::move(job), running = m_running] {
        job();
        running->finish();
    });
    if (!started) m_running->finish();
    return started;
}
