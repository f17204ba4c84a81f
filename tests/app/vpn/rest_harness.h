#pragma once

// Helpers of the REST channel's tests: the event loop run until a condition
// holds, a raw TCP client driven from the test's thread, and a raw TCP
// server that answers one connection with canned bytes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>

namespace rest_test {

// Runs Qt's events until the condition holds or the time is up.
inline bool spinUntil(const std::function<bool()>& done, int limitMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void spinFor(int ms) {
    spinUntil([] { return false; }, ms);
}

inline sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A client socket to 127.0.0.1 (from another loopback address when `from`
// is given) whose every wait runs Qt's events, so a server in the same
// thread keeps serving.
class RawClient {
public:
    explicit RawClient(std::uint16_t port, const char* from = nullptr) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (from) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &source.sin_addr);
            if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) close();
        }
        const sockaddr_in address = loopback(port);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
            close();
        pollfd fd{m_fd, POLLOUT, 0};
        spinUntil([&] { return m_fd < 0 || ::poll(&fd, 1, 0) > 0; });
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        return spinUntil([&] {
            if (m_fd < 0) return true;
            const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) done += static_cast<std::size_t>(n);
            return done == bytes.size();
        }) && m_fd >= 0;
    }

    // Reads until the server closes or the time is up; whatever came.
    std::string readToEnd(int limitMs = 5000) {
        spinUntil([&] { return readSome(); }, limitMs);
        return m_received;
    }
    // Whether the server has closed, reading what is there meanwhile.
    bool closedByServer() { return readSome(); }
    const std::string& received() const { return m_received; }

    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    // True at end of stream.
    bool readSome() {
        if (m_fd < 0) return true;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                m_received.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0) return true;
            return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

    int m_fd = -1;
    std::string m_received;
};

// Listens on 127.0.0.1 and answers the first connection, once its request
// (header block plus Content-Length bytes) is in, with the given bytes; an
// empty answer keeps the connection silent until the server is destroyed.
class CannedServer {
public:
    explicit CannedServer(std::string answer) : m_answer(std::move(answer)) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~CannedServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    std::uint16_t port() const { return m_port; }
    int connections() const { return m_connections.load(); }

private:
    void serve() {
        int client = -1;
        while (!m_stop && client < 0) {
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, 20) > 0) client = ::accept(m_fd, nullptr, nullptr);
        }
        if (client < 0) return;
        ++m_connections;
        std::string request;
        char buffer[4096];
        while (!m_stop && !complete(request)) {
            pollfd fd{client, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        if (!m_answer.empty()) {
            std::size_t done = 0;
            while (done < m_answer.size()) {
                const ssize_t n = ::send(client, m_answer.data() + done, m_answer.size() - done, MSG_NOSIGNAL);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        } else {
            while (!m_stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(client);
    }

    static bool complete(const std::string& request) {
        const auto end = request.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        std::size_t length = 0;
        std::string lower = request.substr(0, end);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto at = lower.find("content-length:");
        if (at != std::string::npos) length = std::stoul(lower.substr(at + 15));
        return request.size() >= end + 4 + length;
    }

    std::string m_answer;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace rest_test
