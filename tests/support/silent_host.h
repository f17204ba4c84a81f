#pragma once

// Port `port` of a loopback address whose accept queue is full: the kernel
// drops further connection attempts, so a client's connect is never answered
// (neither accepted nor refused) while the object lives.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace test_support {

class SilentHost {
public:
    explicit SilentHost(const char* address, std::uint16_t port = 80) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &where.sin_addr);
        m_ready = ::bind(m_listener, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0 &&
                  ::listen(m_listener, 0) == 0;
        // A backlog of 0 holds one finished connection; these fill it.
        for (int i = 0; m_ready && i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&where), sizeof where);
            m_fillers.push_back(filler);
            ::usleep(50000);
        }
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    ~SilentHost() {
        for (int fd : m_fillers) ::close(fd);
        ::close(m_listener);
    }
    bool ready() const { return m_ready; }

private:
    int m_listener = -1;
    bool m_ready = false;
    std::vector<int> m_fillers;
};

} // namespace test_support
