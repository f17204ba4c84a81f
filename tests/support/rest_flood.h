#pragma once

// Strangers at a node's REST port: raw TCP clients on threads that entered a
// network namespace of the test's own, each bound to one of many addresses
// there. Every address keeps a number of connections open, half of them
// saying nothing and half trickling a request that never ends (one byte now
// and then); a connection the node closes is opened again the next round
// (five a second), and every other round each address also connects and
// leaves at once. Each thread opens a bounded number of connections a
// round, so the flood is steady rather than a measure of how fast the node
// refuses. The node sees real connections from every address.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "support/netns_thread.h"

namespace test_support {

class RestFlood {
public:
    // `sources` are addresses of `ns`; `target` the node's address there.
    RestFlood(std::string ns, std::vector<std::string> sources, std::string target, std::uint16_t port,
              int heldPerAddress = 10, int threads = 4)
        : m_ns(std::move(ns)), m_sources(std::move(sources)), m_target(std::move(target)), m_port(port),
          m_held(heldPerAddress), m_threads(threads) {}
    ~RestFlood() { stop(); }
    RestFlood(const RestFlood&) = delete;
    RestFlood& operator=(const RestFlood&) = delete;

    // False when a thread could not enter the namespace.
    bool start() {
        m_running = true;
        return m_workers.start(m_ns, m_threads, [this](int t) { run(t); });
    }

    void stop() {
        m_running = false;
        m_workers.join();
    }

    std::atomic<std::uint64_t> attempts{0};
    std::atomic<std::uint64_t> connected{0};
    // Held connections the node ended (closed or reset).
    std::atomic<std::uint64_t> closedByNode{0};
    // Of those, closed by the node a while after it took them: the longest
    // life of a trickling connection, in milliseconds.
    std::atomic<std::int64_t> longestTrickleMs{0};
    // The most connections the strangers held open at once, as far as they
    // could tell a round after opening them.
    std::atomic<int> mostHeld{0};

private:
    using Clock = std::chrono::steady_clock;

    struct Held {
        int fd;
        bool trickles;
        Clock::time_point opened;
        Clock::time_point nextByte;
        std::size_t sent = 0;
    };

    void run(int thread) {
        // The addresses of this thread, each with its connections.
        std::vector<std::size_t> mine;
        const auto step = static_cast<std::size_t>(m_threads);
        for (std::size_t i = static_cast<std::size_t>(thread); i < m_sources.size(); i += step) mine.push_back(i);
        std::vector<std::vector<Held>> held(mine.size());
        std::uint64_t round = 0;
        while (m_running) {
            const auto next = Clock::now() + std::chrono::milliseconds(200);
            int open = 0;
            int budget = kNewPerRound;
            for (std::size_t k = 0; k < mine.size(); ++k) {
                const std::string& from = m_sources[mine[k]];
                std::vector<Held>& links = held[k];
                tend(links);
                open += static_cast<int>(links.size());
                // Repeated connects: in and out at once.
                if (budget > 0 && (round + k) % 2 == 0) {
                    --budget;
                    const int fd = open_from(from);
                    if (fd >= 0) ::close(fd);
                }
                while (budget > 0 && static_cast<int>(links.size()) < m_held) {
                    --budget;
                    const int fd = open_from(from);
                    if (fd < 0) break;
                    const bool trickles = links.size() % 2 == 1;
                    links.push_back({fd, trickles, Clock::now(), Clock::now()});
                }
            }
            m_openNow[static_cast<std::size_t>(thread) % kMaxThreads] = open;
            int total = 0;
            for (int t = 0; t < std::min(m_threads, kMaxThreads); ++t) total += m_openNow[static_cast<std::size_t>(t)];
            for (int seen = mostHeld.load(); total > seen && !mostHeld.compare_exchange_weak(seen, total);) {
            }
            ++round;
            std::this_thread::sleep_until(next);
        }
        for (const auto& links : held)
            for (const Held& link : links) ::close(link.fd);
    }

    // Drops the connections the node ended; the trickling ones get their
    // next byte when due.
    void tend(std::vector<Held>& links) {
        const auto now = Clock::now();
        for (auto it = links.begin(); it != links.end();) {
            pollfd fd{it->fd, POLLIN, 0};
            char byte = 0;
            const bool ended = ::poll(&fd, 1, 0) > 0 &&
                               ((fd.revents & (POLLERR | POLLHUP)) != 0 || ::recv(it->fd, &byte, 1, MSG_DONTWAIT) <= 0);
            if (!ended && it->trickles && now >= it->nextByte) {
                const std::size_t at = it->sent++ % kRequest.size();
                ::send(it->fd, kRequest.data() + at, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                it->nextByte = now + std::chrono::milliseconds(300);
            }
            if (!ended) {
                ++it;
                continue;
            }
            ++closedByNode;
            if (it->trickles) {
                const auto lived = std::chrono::duration_cast<std::chrono::milliseconds>(now - it->opened).count();
                for (std::int64_t seen = longestTrickleMs.load();
                     lived > seen && !longestTrickleMs.compare_exchange_weak(seen, lived);) {
                }
            }
            ::close(it->fd);
            it = links.erase(it);
        }
    }

    int open_from(const std::string& from) {
        ++attempts;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        // A connect the node's queue has no room for gives up soon.
        timeval timeout{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(m_port);
        ::inet_pton(AF_INET, m_target.c_str(), &remote.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
            ::close(fd);
            return -1;
        }
        ++connected;
        return fd;
    }

    // A request that announces more body than it will ever send.
    inline static const std::string kRequest =
        "POST / HTTP/1.1\r\nHost: node\r\nContent-Type: application/json\r\nContent-Length: 65536\r\n\r\n{\"a\":\"" +
        std::string(65536, 'a');
    static constexpr int kNewPerRound = 40;
    static constexpr int kMaxThreads = 16;

    std::string m_ns;
    std::vector<std::string> m_sources;
    std::string m_target;
    std::uint16_t m_port;
    int m_held;
    int m_threads;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_openNow[kMaxThreads] = {};
    NetnsWorkers m_workers;
};

} // namespace test_support
