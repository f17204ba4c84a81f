/*
 * Sends state strings as datagrams to the socket that NOTIFY_SOCKET names. The factory checks the
 * name, builds the address once and opens the socket; notify then only reuses both, and the
 * destructor closes the descriptor.
 */
#include "systemd_notifier.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

std::unique_ptr<SystemdNotifier> SystemdNotifier::fromEnvironment(std::string& error) {
    const char* name = std::getenv("NOTIFY_SOCKET");
    if (name == nullptr || *name == '\0') {
        error = "NOTIFY_SOCKET is not set";
        return nullptr;
    }
    const std::size_t length = std::strlen(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A length equal to the array is refused too, which leaves room for a path's terminating zero.
    if ((name[0] != '/' && name[0] != '@') || length >= sizeof address.sun_path) {
        error = std::string("NOTIFY_SOCKET names no usable socket: ") + name;
        return nullptr;
    }
    std::memcpy(address.sun_path, name, length);
    if (name[0] == '@') address.sun_path[0] = '\0'; // abstract: no terminating zero counts
    // Every counted byte belongs to an abstract name, so the size must be exact. With sun_path at
    // offset 2, "@ab" gives 2+3=5 and "/ab" gives 2+3+1=6.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length + (name[0] == '@' ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = formatSystemError("socket", errno);
        return nullptr;
    }
    return std::unique_ptr<SystemdNotifier>(new SystemdNotifier(fd, address, size));
}

SystemdNotifier::SystemdNotifier(int fd, const sockaddr_un& address, socklen_t length)
    : m_fd(fd), m_address(address), m_length(length) {}

SystemdNotifier::~SystemdNotifier() { ::close(m_fd); }

bool SystemdNotifier::notify(const char* state) const noexcept {
    const ssize_t sent = ::sendto(m_fd, state, std::strlen(state), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&m_address), m_length);
    return sent >= 0;
}

} // namespace tarvel::vpn
