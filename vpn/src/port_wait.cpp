#include "port_wait.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tarvel::vpn {

namespace {

// Listens and closes again, as a TCP server of the toolkit would (address
// reuse on, so a port in TIME_WAIT counts as free).
bool canListen(std::uint16_t port) {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) return false;
    const int on = 1;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(server, 1) == 0;
    ::close(server);
    return free;
}

} // namespace

bool waitForFreePort(std::uint16_t port, int timeoutMs) {
    const auto start = std::chrono::steady_clock::now();
    if (canListen(port)) return true;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (canListen(port)) return true;
    }
    return false;
}

} // namespace tarvel::vpn
