/*
 * Listens on a Unix socket and serves one connection at a time on a background thread: it reads
 * one frame, records it, asks the script for a reply, sends that if there is one, and closes. The
 * test's thread reads the recorded requests under a mutex while the server runs. Destruction stops
 * the thread before the socket closes.
 */
#pragma once

// A scripted server of the service pipe's frames on a Unix socket of the
// test's own: each connection's request frame is recorded and answered with
// what the script returns (nothing: the connection is closed unanswered).
// For clients tested without the real service.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/service_pipe_protocol.h"

namespace test_support {

class FrameServer {
public:
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    FrameServer(const std::string& path, Script script) : m_script(std::move(script)) {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must be shorter than sun_path: the zeroed rest of the array ends the string. A
        // socket file left at the path would make bind fail, hence the unlink.
        std::copy(path.begin(), path.end(), address.sun_path);
        ::unlink(path.c_str());
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 16) != 0) {
            ::close(m_listener);
            // With -1 listening() reports false, no thread starts, and the destructor has nothing
            // to join or close.
            m_listener = -1;
            return;
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~FrameServer() {
        m_stop = true;
        // Joined before the listener closes, because serve() still polls that descriptor.
        if (m_thread.joinable()) m_thread.join();
        if (m_listener >= 0) ::close(m_listener);
    }
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    bool listening() const { return m_listener >= 0; }
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void serve() {
        while (!m_stop) {
            pollfd entry{m_listener, POLLIN, 0};
            // The 20 ms timeout lets the loop see m_stop even when no client connects.
            if (::poll(&entry, 1, 20) <= 0) continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            std::string body, error;
            if (tarvel::vpn::readPipeMessage(client, body, error)) {
                {
                    // Recorded before the reply goes out, so a client that has its answer finds
                    // its request in requests(). The lock ends before the script runs, so the
                    // script may call requests() itself.
                    std::lock_guard lock(m_mutex);
                    m_requests.push_back(body);
                }
                if (const std::optional<std::string> reply = m_script(body))
                    tarvel::vpn::writePipeMessage(client, *reply, error);
            }
            ::close(client);
        }
    }

    Script m_script;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace test_support
