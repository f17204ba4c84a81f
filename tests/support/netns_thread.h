#pragma once

// Runs a function on a thread that has entered a named network namespace
// (one of NetnsLab's), so the sockets it makes belong there; they stay
// usable from any thread afterwards.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

inline bool run_in_netns(const std::string& ns, const std::function<void()>& body) {
    bool entered = false;
    std::thread worker([&] {
        const int fd = ::open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        entered = ::setns(fd, CLONE_NEWNET) == 0;
        ::close(fd);
        if (entered) body();
    });
    worker.join();
    return entered;
}

// Threads that each enter the namespace and run `body(index)`; the body
// watches a flag of its owner's to know when to end, and join() waits.
class NetnsWorkers {
public:
    NetnsWorkers() = default;
    ~NetnsWorkers() { join(); }
    NetnsWorkers(const NetnsWorkers&) = delete;
    NetnsWorkers& operator=(const NetnsWorkers&) = delete;

    // False when a thread could not enter the namespace; the others run.
    bool start(const std::string& ns, int count, const std::function<void(int)>& body) {
        std::atomic<int> entered{0};
        std::atomic<int> failed{0};
        for (int t = 0; t < count; ++t) {
            m_threads.emplace_back([ns, t, body, &entered, &failed] {
                const int fd = ::open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
                const bool ok = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
                if (fd >= 0) ::close(fd);
                (ok ? entered : failed)++;
                if (ok) body(t);
            });
        }
        while (entered + failed < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return failed == 0;
    }

    void join() {
        for (std::thread& thread : m_threads)
            if (thread.joinable()) thread.join();
        m_threads.clear();
    }

private:
    std::vector<std::thread> m_threads;
};

} // namespace test_support
