#include "engine/singbox_named_pipe_client.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <optional>
#include <utility>
#include <vector>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

using Clock = std::chrono::steady_clock;

std::string responseErrorMessage(const boost::json::object& reply) {
    static const std::string kFallback = "Service returned an error";
    const boost::json::value* error = reply.if_contains("error");
    if (error == nullptr) return kFallback;
    if (error->is_string()) return std::string(error->get_string());
    if (error->is_object()) {
        std::string message = pipeJsonString(error->get_object(), "message");
        return message.empty() ? kFallback : message;
    }
    return kFallback;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The run of a service whose process this one cannot see: the socket file
// it serves. Each run binds a file of its own (a stale one is unlinked
// first) and changes it no more once it listens, so its device, inode and
// change time stand for the run. Negative, so that it never equals a pid.
std::int64_t socketFileRun(const struct stat& file) {
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (value >> (8 * i)) & 0xffU;
            hash *= 1099511628211ULL;
        }
    };
    mix(static_cast<std::uint64_t>(file.st_dev));
    mix(static_cast<std::uint64_t>(file.st_ino));
    mix(static_cast<std::uint64_t>(file.st_ctim.tv_sec));
    mix(static_cast<std::uint64_t>(file.st_ctim.tv_nsec));
    return -static_cast<std::int64_t>((hash >> 2) | 1U);
}

// Closes the descriptor on every way out of an exchange.
class SocketGuard {
public:
    explicit SocketGuard(int fd) : m_fd(fd) {}
    ~SocketGuard() {
        if (m_fd >= 0) ::close(m_fd);
    }
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

SingBoxNamedPipeClient::SingBoxNamedPipeClient(std::string pipeName, std::int64_t connectTimeoutMs)
    : m_pipeName(std::move(pipeName)), m_connectTimeoutMs(connectTimeoutMs) {
    std::string name = m_pipeName;
    if (name.empty()) {
        if (const char* configured = std::getenv("TARVEL_VPN_PIPE"); configured != nullptr && *configured != '\0') {
            if (configured[0] != '/') {
                m_pathError = std::string("TARVEL_VPN_PIPE must be an absolute path: ") + configured;
                return;
            }
            name = configured;
        } else {
            name = kDefaultPipeName;
        }
        m_pipeName = name;
    }
    // The installed service runs as root, so a pipe name maps into the
    // system runtime folder; a service run by a user is reached by its path.
    m_socketPath = pipeSocketPath(name, true, m_pathError);
    if (!m_socketPath.empty() && m_socketPath.size() >= sizeof(sockaddr_un{}.sun_path)) {
        m_pathError = "Socket path is too long: " + m_socketPath;
        m_socketPath.clear();
    }
}

SingBoxNamedPipeClient::Response SingBoxNamedPipeClient::sendCommand(const std::string& command,
                                                                     const boost::json::object& payload,
                                                                     WhenAbsent whenAbsent,
                                                                     std::int64_t onlyPid) {
    if (m_socketPath.empty()) return {false, false, m_pathError, -1};

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(m_socketPath.begin(), m_socketPath.end(), address.sun_path);

    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(m_connectTimeoutMs, 0));
    int lastError = 0;
    bool first = true;
    for (;;) {
        // One attempt is made even with a time-out of 0.
        if (!first && Clock::now() > deadline) break;
        first = false;
        // Non-blocking, so that a full backlog answers EAGAIN at once rather
        // than blocking past the deadline.
        SocketGuard socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.get() < 0) return {false, false, formatSystemError("socket", errno), -1};
        struct stat file {};
        const bool seen = ::stat(m_socketPath.c_str(), &file) == 0 && S_ISSOCK(file.st_mode);
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return exchange(socket.get(), command, payload, onlyPid, seen ? &file : nullptr);
        lastError = errno;
        if (lastError != ENOENT && lastError != ECONNREFUSED && lastError != EAGAIN)
            return {false, false, formatSystemError("connect", lastError), -1};
        if (lastError != EAGAIN && whenAbsent == WhenAbsent::GiveUp) break;
        const auto now = Clock::now();
        if (now >= deadline) break;
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // A busy listener is tried again sooner than a missing one.
        const std::int64_t pause = lastError == EAGAIN ? std::clamp<std::int64_t>(remaining, 1, 250)
                                                       : std::min<std::int64_t>(remaining, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    return {false, false, "VPN service pipe is unavailable: " + systemErrorMessage(lastError), -1};
}

SingBoxNamedPipeClient::Response SingBoxNamedPipeClient::exchange(int fd, const std::string& command,
                                                                  const boost::json::object& payload,
                                                                  std::int64_t onlyPid,
                                                                  const struct stat* fileBefore) {
    // The id is taken before anything can fail, so ids stay in call order.
    const std::int64_t requestId = m_nextRequestId.fetch_add(1);

    ucred server{};
    socklen_t size = sizeof server;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &server, &size) != 0)
        return {false, false, formatSystemError("getsockopt(SO_PEERCRED)", errno), -1};
    if (server.uid != 0 && server.uid != ::geteuid())
        return {false, false, "VPN service is not trusted: uid " + std::to_string(server.uid), -1};
    std::int64_t run = server.pid > 0 ? server.pid : 0;
    if (run == 0 && fileBefore != nullptr) {
        // The same file before the connect and after it: the connection
        // reached the socket bound to it.
        struct stat fileAfter {};
        if (::stat(m_socketPath.c_str(), &fileAfter) == 0 && sameFile(*fileBefore, fileAfter))
            run = socketFileRun(fileAfter);
    }
    if (onlyPid != 0 && run != 0 && run != onlyPid) {
        Response other{false, false,
                       run > 0 ? "VPN service was started again: process " + std::to_string(run)
                               : std::string("VPN service was started again: a new socket"),
                       -1};
        other.servicePid = run;
        other.otherRun = true;
        return other;
    }
    Response answered = exchangeTrusted(fd, requestId, command, payload);
    answered.servicePid = run;
    return answered;
}

SingBoxNamedPipeClient::Response SingBoxNamedPipeClient::exchangeTrusted(int fd, std::int64_t requestId,
                                                                         const std::string& command,
                                                                         const boost::json::object& payload) {
    // The rule sets a start names go with it as open files: a service
    // running as root reads them through these, never by path, so it reads
    // exactly what this user may read.
    std::vector<FileDescriptor> files;
    std::vector<int> fds;
    if (command == "start") {
        std::string parseError;
        const std::optional<boost::json::value> document = parsePipeJson(pipeJsonString(payload, "config"), parseError);
        for (const std::string& path : document ? ruleSetPaths(*document) : std::vector<std::string>()) {
            if (files.size() == kMaxPipeFiles) return {false, false, "Too many rule sets for one start", -1};
            // Non-blocking, so that a FIFO in its place cannot hold the open.
            FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
            if (!file.valid()) return {false, false, "Rule set " + path + " cannot be opened: " + systemErrorMessage(errno), -1};
            fds.push_back(file.get());
            files.push_back(std::move(file));
        }
    }
    const std::string request = makePipeRequest(requestId, command, payload);
    std::string error;
    if (!writePipeMessageWithFiles(fd, request, fds, error)) return {false, false, error, -1};
    files.clear();

    const std::int64_t replyTimeoutMs = command == "start" ? kStartReplyTimeoutMs : kReplyTimeoutMs;
    std::string body;
    if (!readPipeMessage(fd, body, error, Clock::now() + std::chrono::milliseconds(replyTimeoutMs))) {
        if (error == kPipeTimedOutText) return {false, false, "VPN service did not answer", -1};
        return {false, false, error, -1};
    }

    std::optional<boost::json::value> parsed = parsePipeJson(body, error);
    if (!parsed) return {true, false, error, -1};
    if (!parsed->is_object()) return {true, false, "Service response is not an object", -1};
    const boost::json::object& reply = parsed->get_object();
    const boost::json::value* ok = reply.if_contains("ok");
    if (ok == nullptr || !ok->is_bool()) return {true, false, "Service response misses ok flag", -1};
    if (!ok->get_bool()) return {true, false, responseErrorMessage(reply), -1};
    int instanceId = -1;
    if (const boost::json::value* replyPayload = reply.if_contains("payload");
        replyPayload != nullptr && replyPayload->is_object())
        instanceId = pipeJsonInt(replyPayload->get_object(), "instanceId", -1);
    return {true, true, "", instanceId};
}

SingBoxBackend::StartResult SingBoxNamedPipeClient::start(const std::string& config) {
    boost::json::object payload;
    payload["config"] = config;
    // The service takes the owner from the socket's credentials; the field
    // stays for the protocol's sake.
    payload["ownerProcessId"] = static_cast<std::uint64_t>(::getpid());
    Response response = sendCommand("start", payload);
    if (response.delivered && response.ok) return {true, response.instanceId, "", response.servicePid};
    return {false, -1, std::move(response.message)};
}

SingBoxBackend::Result SingBoxNamedPipeClient::stop(int instanceId) { return stopInRun(instanceId, 0); }

SingBoxBackend::Result SingBoxNamedPipeClient::stopInRun(int instanceId, std::int64_t serviceRun) {
    boost::json::object payload;
    payload["instanceId"] = instanceId;
    Response response = sendCommand("stop", payload, WhenAbsent::GiveUp, serviceRun);
    // The instance ended with the run that held it.
    if (response.otherRun) return {true, std::move(response.message)};
    if (response.delivered && response.ok) return {true, ""};
    return {false, std::move(response.message)};
}

SingBoxBackend::Result SingBoxNamedPipeClient::stopAll() {
    Response response = sendCommand("stopAll", boost::json::object(), WhenAbsent::GiveUp);
    if (response.delivered && response.ok) return {true, ""};
    return {false, std::move(response.message)};
}

bool SingBoxNamedPipeClient::ping(std::string pipeName, std::int64_t timeoutMs, std::string* error) {
    SingBoxNamedPipeClient client(std::move(pipeName), timeoutMs);
    Response response = client.sendCommand("ping", boost::json::object());
    if (response.delivered && response.ok) return true;
    if (error != nullptr) *error = std::move(response.message);
    return false;
}

std::optional<bool> SingBoxNamedPipeClient::serviceAnswers(std::int64_t serviceRun, int timeoutMs) {
    SingBoxNamedPipeClient client(m_pipeName, timeoutMs);
    const Response response = client.sendCommand("ping", boost::json::object());
    if (!response.delivered || !response.ok) return false;
    return serviceRun == 0 || response.servicePid == 0 || response.servicePid == serviceRun;
}

std::unique_ptr<SingBoxNamedPipeClient> makeNamedPipeClient(std::string pipeName) {
    return std::make_unique<SingBoxNamedPipeClient>(std::move(pipeName),
                                                    SingBoxNamedPipeClient::kDefaultConnectTimeoutMs);
}

} // namespace tarvel::vpn
