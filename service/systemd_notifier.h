#pragma once

// Status reports of a notify service to systemd: datagrams on the socket
// named by $NOTIFY_SOCKET (a path, or "@name" for an abstract socket).

#include <sys/socket.h>
#include <sys/un.h>

#include <memory>
#include <string>

namespace tarvel::vpn {

class SystemdNotifier {
public:
    // Empty, with the reason in error, when NOTIFY_SOCKET is unset or names
    // no socket this process can send to.
    static std::unique_ptr<SystemdNotifier> fromEnvironment(std::string& error);
    ~SystemdNotifier();
    SystemdNotifier(const SystemdNotifier&) = delete;
    SystemdNotifier& operator=(const SystemdNotifier&) = delete;

    // Sends one report ("READY=1", "STOPPING=1"). Only a send call: safe in
    // a signal handler.
    bool notify(const char* state) const noexcept;

private:
    SystemdNotifier(int fd, const sockaddr_un& address, socklen_t length);

    int m_fd;
    sockaddr_un m_address;
    socklen_t m_length;
};

} // namespace tarvel::vpn
