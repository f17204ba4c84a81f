#pragma once

// Counts the jobs an owner hands to worker threads, so that it can wait
// until none of them runs any more before it goes away, and refuse new
// ones once it has stopped.

#include <chrono>
#include <condition_variable>
#include <mutex>

class JobCounter {
public:
    // Counts a job that is about to be handed on; false once stopped, and
    // then the job must not run.
    [[nodiscard]] bool begin();
    // A counted job has ended.
    void end();
    // Waits until no counted job runs.
    void wait();
    // The same, for at most `limit` (a pool that stopped drops what it had
    // queued, so those jobs never end); false when jobs still run.
    bool wait_for(std::chrono::milliseconds limit);
    // Refuses later jobs, then waits for the running ones.
    void stop();
    bool stopped() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    int m_running = 0;
    bool m_stopped = false;
};
