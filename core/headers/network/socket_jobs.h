#pragma once

// A socket's work on idle threads of Qt's global pool (sealing and opening
// large frames), counted so that the socket, whose key and counters the work
// reads, outlives every piece of it.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

class SocketJobs {
public:
    SocketJobs() = default;
    // Waits for the jobs still running.
    ~SocketJobs();
    SocketJobs(const SocketJobs&) = delete;
    SocketJobs& operator=(const SocketJobs&) = delete;

    // Runs `job` on a pool thread that is free now; false (and nothing run)
    // when none is: queued behind other work, it would come too late.
    bool try_start(std::function<void()> job);

private:
    struct Running {
        std::mutex mutex;
        std::condition_variable none;
        std::size_t count = 0;
        void finish();
    };
    std::shared_ptr<Running> m_running = std::make_shared<Running>();
};
