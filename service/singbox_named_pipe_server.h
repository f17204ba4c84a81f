#pragma once

// The listening side of the service pipe inside TarvelVpnService. `run`
// accepts connections (polled every 50 ms, so a stop is seen quickly) and
// serves each on a detached thread of its own: one request frame, one reply
// frame. Every instance it starts belongs to the uid and process that asked
// for it; an owner watch stops the instances of processes that are gone.
//
// Client threads and the watch share ownership of the server's state and of
// the backend, so a thread that outlives the bounded wait at shutdown never
// touches freed memory.

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/singbox_backend.h"

namespace tarvel::vpn {

class OwnerProcess;

class SingBoxNamedPipeServer {
public:
    using LogCallback = std::function<void(const std::string&)>;

    // Who sent a request: the credentials of its connection.
    struct Caller {
        uid_t uid = 0;
        pid_t pid = 0;
        std::shared_ptr<OwnerProcess> process; // pinned at accept; may be null
    };

    struct Owner {
        uid_t uid = 0;
        pid_t pid = 0;
        std::shared_ptr<OwnerProcess> process;
    };

    static constexpr unsigned kMaxClients = 64;
    // One uid's share of them: its connections beyond it wait (without a
    // thread, their 10 s from accept running) until one of its own ends,
    // so a user holding connections idle cannot stall another's requests.
    static constexpr unsigned kMaxClientsPerUid = 16;
    // Connections of one uid waiting for its share; more are closed at once.
    static constexpr unsigned kMaxWaitingPerUid = 64;
    static constexpr int kRequestTimeoutMs = 10000;
    static constexpr int kShutdownWaitMs = 60000;
    // Bytes of large request frames held at once across connections: two
    // of the largest.
    static constexpr std::size_t kRequestBudgetBytes = 32u << 20;

    SingBoxNamedPipeServer(std::string pipeName, std::shared_ptr<SingBoxBackend> backend, LogCallback log);
    ~SingBoxNamedPipeServer();
    SingBoxNamedPipeServer(const SingBoxNamedPipeServer&) = delete;
    SingBoxNamedPipeServer& operator=(const SingBoxNamedPipeServer&) = delete;

    // Serves until stopRequested is true, then stops the owner watch, waits
    // up to 60 s for running clients and returns. Throws std::runtime_error
    // when the socket cannot be set up, and the thread library's error when
    // a thread cannot be started.
    void run(const std::atomic<bool>& stopRequested);

    // One request text to one reply text; never throws. `files` are the open
    // files that came with the request (its rule sets), owned by the caller.
    std::string handleRequest(const std::string& text, const Caller& caller, std::span<const int> files = {});

    const std::string& pipeName() const;
    // Large requests waiting for room before their bodies are read.
    unsigned requestsWaitingForRoom() const;
    // Accepted connections waiting for their uid's share.
    unsigned connectionsWaitingForShare() const;
    // Instance id -> its owner.
    std::map<std::int32_t, Owner> owners() const;
    // Called once the socket listens (tests, and readiness reports).
    void setListeningCallback(std::function<void(const std::string& socketPath)> callback);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tarvel::vpn
