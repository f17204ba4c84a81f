#pragma once

// A flood of strangers at a node's peer port, from many addresses of a
// network namespace of the test's own: WebSocket upgrades opened and dropped
// at a given rate, some of them held open without a word, some answering the
// node's key frame with a fresh key and then a handshake that does not open
// (a sealed frame replayed from an earlier session, or bytes sealed for no
// one), and some completing a handshake that passes, from a stranger's
// identifier. Each session is reopened as soon as it ends. Speaks the
// connection protocol over plain blocking sockets on threads that entered
// the namespace, so the node sees real connections from every address.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>

#include "chain/key_private.h"
#include "network/isocket_service.h"
#include "support/netns_thread.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"

namespace test_support {

class PeerFlood {
public:
    struct Counts {
        std::atomic<std::uint64_t> attempts{0};
        std::atomic<std::uint64_t> upgraded{0};
        std::atomic<std::uint64_t> refused{0};
        std::atomic<std::uint64_t> bad_handshakes{0};
        std::atomic<std::uint64_t> good_handshakes{0};
        std::atomic<std::uint64_t> held{0};
    };

    // `sources` are addresses of `ns`; `target` the node's address there.
    PeerFlood(std::string ns, std::vector<std::string> sources, std::string target, quint16 port,
              int upgrades_per_second, int threads = 8)
        : m_ns(std::move(ns)), m_sources(std::move(sources)), m_target(std::move(target)), m_port(port),
          m_rate(upgrades_per_second), m_threads(threads) {}
    ~PeerFlood() { stop(); }
    PeerFlood(const PeerFlood&) = delete;
    PeerFlood& operator=(const PeerFlood&) = delete;

    // False when the threads could not enter the namespace.
    bool start() {
        m_running = true;
        return m_workers.start(m_ns, m_threads, [this](int t) { run(t); });
    }

    void stop() {
        m_running = false;
        m_workers.join();
    }

    const Counts& counts() const { return m_counts; }
    // Whether some sessions complete a handshake that passes (off at first).
    void set_strangers(bool on) { m_strangers = on; }

private:
    enum class Kind { Drop, Hold, Replay, Garbage, Stranger };

    struct Held {
        int fd;
        std::chrono::steady_clock::time_point until;
    };

    void run(int thread) {
        std::mt19937 random(static_cast<unsigned>(thread * 7919 + 17));
        const auto interval = std::chrono::microseconds(1000000LL * m_threads / std::max(1, m_rate));
        auto next = std::chrono::steady_clock::now();
        std::deque<Held> held;
        std::size_t source = static_cast<std::size_t>(thread);
        std::string replay;
        std::uint64_t round = 0;
        while (m_running) {
            next += interval;
            const auto now = std::chrono::steady_clock::now();
            while (!held.empty() && (held.front().until <= now || held.size() > 64)) {
                ::close(held.front().fd);
                held.pop_front();
            }
            const std::string& from = m_sources[source % m_sources.size()];
            source += static_cast<std::size_t>(m_threads);
            // Mostly upgrades dropped at once, then the other kinds.
            static constexpr Kind kinds[] = {Kind::Drop, Kind::Drop, Kind::Drop, Kind::Hold, Kind::Replay,
                                             Kind::Garbage, Kind::Drop, Kind::Garbage, Kind::Drop, Kind::Stranger};
            Kind kind = kinds[round++ % std::size(kinds)];
            if (kind == Kind::Stranger && !m_strangers) kind = Kind::Garbage;
            session(from, kind, random, held, replay);
            std::this_thread::sleep_until(next);
            // A loaded machine does not make up for lost time in one burst.
            if (std::chrono::steady_clock::now() - next > std::chrono::milliseconds(200))
                next = std::chrono::steady_clock::now();
        }
        for (const Held& h : held) ::close(h.fd);
    }

    void session(const std::string& from, Kind kind, std::mt19937& random, std::deque<Held>& held,
                 std::string& replay) {
        ++m_counts.attempts;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        timeval timeout{0, 500000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(m_port);
        ::inet_pton(AF_INET, m_target.c_str(), &remote.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
            ++m_counts.refused;
            ::close(fd);
            return;
        }
        const std::string request = "GET / HTTP/1.1\r\nHost: " + m_target + ":" + std::to_string(m_port) +
                                    "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                                    "Origin: Ostrel\r\n\r\n";
        std::string buffer;
        if (!send_all(fd, request) || !read_response(fd, buffer)) {
            ++m_counts.refused;
            ::close(fd);
            return;
        }
        ++m_counts.upgraded;
        if (kind == Kind::Drop) {
            ::close(fd);
            return;
        }
        if (kind == Kind::Hold) {
            ++m_counts.held;
            held.push_back({fd, std::chrono::steady_clock::now() + std::chrono::seconds(20)});
            return;
        }
        std::string node_key_text;
        if (!read_text_frame(fd, buffer, node_key_text)) {
            ::close(fd);
            return;
        }
        KeyPrivate keys;
        keys.generate();
        const auto& key = keys.public_key();
        send_text(fd, Utils::to_base64url(std::string(reinterpret_cast<const char*>(key.data()), key.size())));
        // The node's sealed handshake follows the key.
        std::string node_handshake;
        if (!read_text_frame(fd, buffer, node_handshake)) {
            ::close(fd);
            return;
        }
        if (kind == Kind::Replay) {
            // A frame another session sealed: it opens for nobody here.
            if (replay.empty()) replay = node_handshake;
            send_text(fd, replay);
            ++m_counts.bad_handshakes;
        } else if (kind == Kind::Garbage) {
            std::string junk(120, '\0');
            for (char& c : junk) c = static_cast<char>(random() & 0xFF);
            send_text(fd, Utils::to_base64url(junk));
            ++m_counts.bad_handshakes;
        } else {
            const auto node_key = Utils::from_base64url(node_key_text);
            if (!node_key || node_key->size() != 32) {
                ::close(fd);
                return;
            }
            Cryptography::PublicKey peer{};
            std::memcpy(peer.data(), node_key->data(), 32);
            SocketService::HandshakeMessage handshake;
            handshake.network_id = std::string(40, '0');
            handshake.version = SocketService::core_version;
            handshake.identifier = "stranger-" + std::to_string(random());
            handshake.your_ip = m_target;
            handshake.is_available = true;
            const std::string json = json_convert::to_json_string(handshake);
            const auto sealed = keys.encrypt_to(
                Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), peer);
            if (!sealed) {
                ::close(fd);
                return;
            }
            send_text(fd, Utils::to_base64url(std::string(reinterpret_cast<const char*>(sealed->data()), sealed->size())));
            ++m_counts.good_handshakes;
            // Kept open a while, saying nothing more: it has no place to earn.
            held.push_back({fd, std::chrono::steady_clock::now() + std::chrono::seconds(5)});
            return;
        }
        // Gone at once: the node still has the frame to refuse.
        ::close(fd);
    }

    static bool send_all(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    static bool read_more(int fd, std::string& buffer) {
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    static bool read_response(int fd, std::string& buffer) {
        while (buffer.find("\r\n\r\n") == std::string::npos)
            if (buffer.size() > 8192 || !read_more(fd, buffer)) return false;
        const std::size_t end = buffer.find("\r\n\r\n") + 4;
        const bool switched = buffer.rfind("HTTP/1.1 101", 0) == 0;
        buffer.erase(0, end);
        return switched;
    }

    // The next text frame from the node (unmasked, not fragmented).
    static bool read_text_frame(int fd, std::string& buffer, std::string& text) {
        for (;;) {
            if (buffer.size() >= 2) {
                std::size_t length = static_cast<unsigned char>(buffer[1]) & 0x7F;
                std::size_t header = 2;
                if (length == 126) {
                    if (buffer.size() < 4) goto more;
                    length = (static_cast<unsigned char>(buffer[2]) << 8) | static_cast<unsigned char>(buffer[3]);
                    header = 4;
                } else if (length == 127) {
                    return false;
                }
                if (buffer.size() >= header + length) {
                    const int opcode = buffer[0] & 0x0F;
                    text = buffer.substr(header, length);
                    buffer.erase(0, header + length);
                    if (opcode == 1) return true;
                    if (opcode == 8) return false;
                    continue;
                }
            }
        more:
            if (!read_more(fd, buffer)) return false;
        }
    }

    static bool send_text(int fd, const std::string& text) {
        std::string frame;
        frame.push_back(static_cast<char>(0x81));
        if (text.size() < 126) {
            frame.push_back(static_cast<char>(0x80 | text.size()));
        } else {
            frame.push_back(static_cast<char>(0x80 | 126));
            frame.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
            frame.push_back(static_cast<char>(text.size() & 0xFF));
        }
        // A zero mask leaves the payload as it is.
        frame.append(4, '\0');
        frame += text;
        return send_all(fd, frame);
    }

    std::string m_ns;
    std::vector<std::string> m_sources;
    std::string m_target;
    quint16 m_port;
    int m_rate;
    int m_threads;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_strangers{false};
    NetnsWorkers m_workers;
    Counts m_counts;
};

} // namespace test_support
