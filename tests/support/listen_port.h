#pragma once

// A port for a test's server to listen on. The kernel's own choice (port 0)
// is taken from the ephemeral range, where every outgoing connection of the
// cases running beside this one takes its local port, so a server told to
// listen there a moment later may find it held. This one lies below that
// range and is free on every address when chosen. The server it is chosen
// for may not listen yet, so the port is also held for the rest of the
// process under a lock file that the other test processes respect.

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace test_support {

namespace detail {

// Binds a socket of `family` to `port` on every address (both IP versions
// for IPv6); the port it got, or 0.
inline std::uint16_t bindAny(int family, std::uint16_t port) {
    const int fd = ::socket(family, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    bool bound = false;
    std::uint16_t got = 0;
    if (family == AF_INET6) {
        const int dual = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &dual, sizeof dual);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_any;
        address.sin6_port = htons(port);
        socklen_t size = sizeof address;
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        got = ntohs(address.sin6_port);
    } else {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(port);
        socklen_t size = sizeof address;
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        got = ntohs(address.sin_port);
    }
    ::close(fd);
    return bound ? got : 0;
}

// Holds `port` for this process until it ends (the lock goes with the
// process, however it ends); false when another process holds it. Where no
// lock file can be made, every port counts as held by nobody.
inline bool holdForThisProcess(std::uint16_t port) {
    const std::string folder = "/tmp/mirelk-test-ports";
    ::mkdir(folder.c_str(), 0777);
    const int fd = ::open((folder + "/" + std::to_string(port)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Left open: the lock lasts as long as the descriptor.
    return true;
}

// A machine without IPv6 binds IPv4 only.
inline std::uint16_t bindAny(std::uint16_t port) {
    const std::uint16_t got = bindAny(AF_INET6, port);
    return got != 0 ? got : bindAny(AF_INET, port);
}

} // namespace detail

inline std::uint16_t listen_port() {
    static std::mutex mutex;
    static std::set<std::uint16_t> given;
    const std::lock_guard lock(mutex);
    int low = 32768;
    int high = 60999;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    range >> low >> high;
    // Below 20000 lie many services' well-known ports.
    const int first = 20000;
    const int last = low > first + 1000 ? low - 1 : 30000;
    std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> port(first, last);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto candidate = static_cast<std::uint16_t>(port(pick));
        if (!given.contains(candidate) && detail::bindAny(candidate) == candidate &&
            detail::holdForThisProcess(candidate)) {
            given.insert(candidate);
            return candidate;
        }
    }
    const std::uint16_t fallback = detail::bindAny(0);
    given.insert(fallback);
    return fallback;
}

} // namespace test_support
