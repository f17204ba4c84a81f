#pragma once

// A network namespace for the calling process alone: made by unshare, with
// its loopback up and nothing else, gone when the process ends. Meant for a
// child process (RUN_ISOLATED), so the test binary keeps its own network.
// Needs root (CAP_NET_ADMIN, also to add interfaces inside).

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace test_support {

inline bool run_quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Moves the calling process into a new namespace; false when it cannot.
// With `own_mounts` also into a mount namespace whose mounts reach nobody
// else.
inline bool enter_own_netns(bool own_mounts = false) {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNET | (own_mounts ? CLONE_NEWNS : 0)) != 0) return false;
    if (own_mounts && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return run_quietly("ip link set lo up");
}

// Why no namespace with interfaces of its own can be made here; empty when
// one can. Tries it in a child process.
inline std::string own_netns_unavailable() {
    if (::geteuid() != 0) return "not running as root: network namespaces cannot be made";
    const pid_t child = ::fork();
    if (child == 0) _exit(enter_own_netns() && run_quietly("ip link add eth9 type veth peer name eth9p") ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "unshare(CLONE_NEWNET) or a veth pair inside failed";
    return {};
}

} // namespace test_support
