#pragma once

// Moves the calling process into a network and mount namespace of its own,
// with loopback only and with /etc/hosts, /etc/resolv.conf and
// /etc/nsswitch.conf replaced (bind-mounted) by files the test writes, so
// that name lookups ask only the test's own answers and never the machine's
// resolver. Run it in a child process: the namespaces are kept until exit.

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_support {

struct PrivateNameFiles {
    std::string hosts;
    // No resolver listens on loopback unless the test starts one, so names
    // missing from hosts fail at once.
    std::string resolv = "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n";
    std::string nsswitch = "hosts: files dns\n";
};

namespace detail {

inline bool write_id_map(const char* file, const std::string& line) {
    std::ofstream out(file);
    out << line;
    return static_cast<bool>(out.flush());
}

inline bool loopback_up() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return ok;
}

} // namespace detail

// Empty when the process runs in its private namespaces, else why not.
inline std::string enter_private_names(const std::filesystem::path& folder, const PrivateNameFiles& files) {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) != 0)
            return std::string("unshare without root: ") + std::strerror(errno);
        detail::write_id_map("/proc/self/setgroups", "deny");
        if (!detail::write_id_map("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !detail::write_id_map("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "user namespace id maps could not be written";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("private mounts: ") + std::strerror(errno);
    if (!detail::loopback_up()) return "loopback could not be brought up";
    const struct {
        const char* name;
        const std::string& content;
        const char* target;
    } replaced[] = {{"hosts", files.hosts, "/etc/hosts"},
                    {"resolv.conf", files.resolv, "/etc/resolv.conf"},
                    {"nsswitch.conf", files.nsswitch, "/etc/nsswitch.conf"}};
    for (const auto& file : replaced) {
        const std::filesystem::path source = folder / file.name;
        std::ofstream(source) << file.content;
        if (::mount(source.c_str(), file.target, nullptr, MS_BIND, nullptr) != 0)
            return std::string("bind mount over ") + file.target + ": " + std::strerror(errno);
    }
    return {};
}

} // namespace test_support
