#pragma once

// Blocking TCP clients for proxy tests: plain connects, SOCKS5 and HTTP
// CONNECT through a local proxy, whole-buffer sends and reads, and a GET with
// an optional bearer token. Every call has a time limit of a few seconds.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

// An owned socket descriptor.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Socket(Socket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

inline Socket tcp_connect(const std::string& address, std::uint16_t port) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return {};
    Socket socket(::socket(AF_INET, SOCK_STREAM, 0));
    timeval limit{10, 0};
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) return {};
    return socket;
}

inline bool send_all(const Socket& socket, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::send(socket.fd(), bytes + done, size - done, MSG_NOSIGNAL);
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

inline bool recv_all(const Socket& socket, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    for (std::size_t done = 0; done < size;) {
        const ssize_t got = ::recv(socket.fd(), bytes + done, size - done, 0);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Everything until the peer closes (or the time limit).
inline std::string recv_rest(const Socket& socket) {
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(socket.fd(), buffer, sizeof buffer, 0)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    return out;
}

// Through a SOCKS5 proxy to an IPv4 target or a host name; the proxy's reply
// code (0 = connected) and the socket.
inline std::pair<int, Socket> socks5_connect(std::uint16_t proxy_port, const std::string& host, std::uint16_t port) {
    Socket socket = tcp_connect("127.0.0.1", proxy_port);
    if (!socket.valid()) return {-1, Socket()};
    const unsigned char greeting[3] = {5, 1, 0};
    unsigned char choice[2] = {};
    if (!send_all(socket, greeting, 3) || !recv_all(socket, choice, 2) || choice[1] != 0) return {-1, Socket()};
    std::vector<unsigned char> request = {5, 1, 0};
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        request.push_back(1);
        const auto* raw = reinterpret_cast<const unsigned char*>(&v4);
        request.insert(request.end(), raw, raw + 4);
    } else {
        request.push_back(3);
        request.push_back(static_cast<unsigned char>(host.size()));
        request.insert(request.end(), host.begin(), host.end());
    }
    request.push_back(static_cast<unsigned char>(port >> 8));
    request.push_back(static_cast<unsigned char>(port & 0xff));
    unsigned char reply[10] = {};
    if (!send_all(socket, request.data(), request.size()) || !recv_all(socket, reply, sizeof reply))
        return {-1, Socket()};
    return {reply[1], std::move(socket)};
}

// Through an HTTP CONNECT proxy; the status line and the socket.
inline std::pair<std::string, Socket> http_connect(std::uint16_t proxy_port, const std::string& host,
                                                   std::uint16_t port) {
    Socket socket = tcp_connect("127.0.0.1", proxy_port);
    const std::string target = host + ":" + std::to_string(port);
    const std::string request = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n";
    if (!socket.valid() || !send_all(socket, request.data(), request.size())) return {"", Socket()};
    std::string head;
    char c = 0;
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 4096 && ::recv(socket.fd(), &c, 1, 0) == 1)
        head += c;
    return {head.substr(0, head.find("\r\n")), std::move(socket)};
}

// Sends `size` patterned bytes through an echo and checks they all come back.
inline bool echo_round_trip(const Socket& socket, std::size_t size) {
    std::vector<char> out(size), in(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + 7) & 0xff);
    bool sent = false;
    std::thread writer([&] { sent = send_all(socket, out.data(), out.size()); });
    const bool received = recv_all(socket, in.data(), in.size());
    writer.join();
    return sent && received && in == out;
}

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// GET on 127.0.0.1; an empty token sends no Authorization header.
inline HttpAnswer http_get(std::uint16_t port, const std::string& path, const std::string& token) {
    Socket socket = tcp_connect("127.0.0.1", port);
    std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!token.empty()) request += "Authorization: Bearer " + token + "\r\n";
    request += "\r\n";
    if (!socket.valid() || !send_all(socket, request.data(), request.size())) return {};
    const std::string answer = recv_rest(socket);
    HttpAnswer result;
    if (answer.rfind("HTTP/1.1 ", 0) == 0) result.status = std::atoi(answer.c_str() + 9);
    if (const std::size_t body = answer.find("\r\n\r\n"); body != std::string::npos) result.body = answer.substr(body + 4);
    return result;
}

} // namespace test_support
