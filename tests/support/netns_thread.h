#pragma once

// Runs a function on a thread that has entered a named network namespace
// (one of NetnsLab's), so the sockets it makes belong there; they stay
// usable from any thread afterwards.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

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

} // namespace test_support
