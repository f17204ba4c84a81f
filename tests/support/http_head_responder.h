#pragma once

// A plain HTTP responder on one address and port, served by a thread of its
// own: every request gets "HTTP/1.1 <status>" with an empty body and the
// connection closes. Made inside a namespace (run_in_netns), its socket
// stays there. Stands in for a reachable web host in namespaced tests.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace test_support {

class HttpHeadResponder {
public:
    HttpHeadResponder(const std::string& address, std::uint16_t port, int status = 200) : m_status(status) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        if (m_fd < 0 || ::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1 ||
            ::bind(m_fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 || ::listen(m_fd, 16) != 0) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = -1;
            return;
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~HttpHeadResponder() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }
    HttpHeadResponder(const HttpHeadResponder&) = delete;
    HttpHeadResponder& operator=(const HttpHeadResponder&) = delete;

    bool listening() const { return m_fd >= 0; }

private:
    void serve() {
        while (!m_stop) {
            pollfd entry{m_fd, POLLIN, 0};
            if (::poll(&entry, 1, 100) <= 0) continue;
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // The request head, up to its blank line (or a short wait).
            std::string head;
            char buffer[2048];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
                pollfd in{client, POLLIN, 0};
                if (::poll(&in, 1, 2000) <= 0) break;
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            const std::string answer = "HTTP/1.1 " + std::to_string(m_status) +
                                       " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int m_status;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace test_support
