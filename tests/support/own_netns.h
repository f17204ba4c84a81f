#pragma once

// Runs a test body in a child process inside a network namespace of its own
// with only the loopback interface up, so fixed ports (the VPN tunnel ports,
// say) can be bound whatever else runs. As root the child unshares the
// network namespace; otherwise it tries a user namespace as well. The result
// is the child's exit status: 0 passed, kOwnNetnsUnavailable when no
// namespace could be made, anything else failed.

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace test_support {

inline constexpr int kOwnNetnsUnavailable = 77;

inline int run_in_own_netns(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            std::_Exit(kOwnNetnsUnavailable);
        const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
        ifreq request{};
        std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        if (control < 0 || ::ioctl(control, SIOCGIFFLAGS, &request) != 0) std::_Exit(kOwnNetnsUnavailable);
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        if (::ioctl(control, SIOCSIFFLAGS, &request) != 0) std::_Exit(kOwnNetnsUnavailable);
        ::close(control);
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test_support

// The body runs in its own namespace; the test skips when none can be made.
#define RUN_IN_OWN_NETNS(...)                                                                           \
    do {                                                                                                \
        const int own_netns_status = ::test_support::run_in_own_netns([&] { __VA_ARGS__; });                 \
        if (own_netns_status == ::test_support::kOwnNetnsUnavailable)                                   \
            GTEST_SKIP() << "no network namespace of its own can be made here (needs root or user namespaces)"; \
        EXPECT_EQ(own_netns_status, 0) << "the body failed inside its namespace (see its output above)";   \
    } while (false)
