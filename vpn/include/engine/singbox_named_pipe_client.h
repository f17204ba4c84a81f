#pragma once

// The backend that runs VPN core instances in TarvelVpnService: every start,
// stop and stopAll is one request over the service's Unix socket. Each call
// opens its own connection, so the client holds nothing open between calls
// and may be used from several threads at once.
//
// Before it writes a byte the client checks who serves the socket: only root
// or its own uid is trusted, since a start request carries private keys.
// The same credentials name the service's process: an instance lives no
// longer than the run of the service that started it. When they name none
// (a service in a pid namespace this process cannot see) the socket file it
// serves names the run.
//
// A start waits up to the connect time-out for a service that is not there
// yet (it may be coming up). A stop does not: a listening socket never goes
// away while its service runs, so a missing or refused socket means no
// service and no instance left to stop. A busy service is waited for either
// way.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <sys/stat.h>

#include <boost/json/object.hpp>

#include "engine/singbox_backend.h"

namespace tarvel::vpn {

class SingBoxNamedPipeClient final : public SingBoxBackend {
public:
    struct Response {
        bool delivered = false; // a reply frame was received
        bool ok = false;        // the reply said "ok": true
        std::string message;    // empty on success
        int instanceId = -1;    // from the reply's payload; -1 when none
        // The run of the service that served the exchange: its process, as
        // the socket's credentials name it, or, when they name none (a
        // service in a pid namespace this process cannot see), a negative
        // number for the socket file it serves; 0 when neither tells.
        std::int64_t servicePid = 0;
        // Not sent: another process than the one asked for serves the socket.
        bool otherRun = false;
    };

    static constexpr std::int64_t kDefaultConnectTimeoutMs = 5000;
    // How long a reply may take once the request is written: a start waits
    // for the core to come up (15 s) on the service's side.
    static constexpr std::int64_t kStartReplyTimeoutMs = 30000;
    static constexpr std::int64_t kReplyTimeoutMs = 5000;

    // An empty name means TARVEL_VPN_PIPE when that is an absolute path, else
    // the default pipe name, whose socket lies in the system runtime folder.
    SingBoxNamedPipeClient(std::string pipeName, std::int64_t connectTimeoutMs);

    StartResult start(const std::string& config) override;
    Result stop(int instanceId) override;
    Result stopInRun(int instanceId, std::int64_t serviceRun) override;
    Result stopAll() override;
    // A ping of the service on this client's socket. A run is the pid
    // that served the start (or its socket file, see Response): a service
    // started again listens under another pid and on a new socket file, so
    // an answer from a new run is no answer of the given one.
    std::optional<bool> serviceAnswers(std::int64_t serviceRun, int timeoutMs) override;

    // What one exchange does while no service listens on the socket (no
    // socket file, or nobody accepting on it).
    enum class WhenAbsent {
        Wait,   // try again until the connect time-out
        GiveUp, // report the service unavailable at once
    };

    // One exchange.
    // With onlyPid (a run, as Response::servicePid), nothing is written to
    // a service of another run.
    Response sendCommand(const std::string& command, const boost::json::object& payload,
                         WhenAbsent whenAbsent = WhenAbsent::Wait, std::int64_t onlyPid = 0);

    // Whether the service answers a ping within the time-out; on false the
    // reason goes to error when it is not null.
    static bool ping(std::string pipeName, std::int64_t timeoutMs, std::string* error);

    // The socket path this client connects to; empty when the name cannot be
    // mapped (the reason is then what every exchange reports).
    const std::string& socketPath() const { return m_socketPath; }

private:
    // fileBefore: the socket file as it was just before the connect.
    Response exchange(int fd, const std::string& command, const boost::json::object& payload,
                      std::int64_t onlyPid, const struct stat* fileBefore);
    // The exchange once the server is trusted.
    Response exchangeTrusted(int fd, std::int64_t requestId, const std::string& command,
                             const boost::json::object& payload);

    std::string m_pipeName;
    std::int64_t m_connectTimeoutMs;
    std::atomic<std::int64_t> m_nextRequestId{1};
    std::string m_socketPath;
    std::string m_pathError;
};

// The VPN manager's client: the given name (empty for the default) and a
// connect time-out of 5000 ms.
std::unique_ptr<SingBoxNamedPipeClient> makeNamedPipeClient(std::string pipeName);

} // namespace tarvel::vpn
