// The VPN service's pipe and its instances: a ping through the real
// TarvelVpnService beside a bare Unix-socket echo of the same frames, and a
// start and stop of a stand-in core instance through the service beside the
// in-process backend.

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include "engine/service_pipe_protocol.h"
#include "engine/singbox_inprocess_backend.h"
#include "engine/singbox_named_pipe_client.h"
#include "support/temp_dir.h"
#include "support/vpn_service_process.h"
#include "support/vpn_documents.h"

namespace {

using tarvel::vpn::SingBoxNamedPipeClient;

// Sent for each frame that reads successfully, whatever its body says: the echo never parses the
// request, so the request id here is fixed at 1.
const std::string kPingReply = R"({"version":1,"requestId":1,"ok":true,"payload":{"status":"ok"}})";

// Binding to port 0 lets the kernel pick an unused loopback port, and getsockname then reads back
// which one it chose. The zeroed address supplies that 0. The socket is closed before returning,
// so the caller can bind the number itself.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Only the private half of the key pair goes into the document; these benchmarks start and stop
// the instance and connect no client to it.
std::string exitDocument() {
    const test_support::RealityKeys keys = test_support::make_reality_keys();
    return boost::json::serialize(test_support::exit_document(
        freePort(), test_support::random_hex(16),
        {freePort(), test_support::random_uuid(), {"", "99"}, "exit.test", keys.privateKey}));
}

using Service = test_support::VpnServiceProcess;

// A bare server of the same frames: read one, answer the ping reply, close.
class EchoServer {
public:
    EchoServer() : m_socket((m_dir / "echo.sock").string()) {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed first, so the path copied below stays null-terminated as long as it is shorter
        // than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(m_socket.begin(), m_socket.end(), address.sun_path);
        ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 64);
        // Started after listen, so a client that connects as soon as the constructor returns waits
        // in the backlog until the loop accepts it.
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd entry{m_listener, POLLIN, 0};
                // The timeout bounds how long the thread takes to see m_stop: with no client, the
                // loop checks it about every 50 ms.
                if (::poll(&entry, 1, 50) <= 0) continue;
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                std::string body, error;
                // Clients are served one at a time, one frame per connection. A frame that cannot
                // be read gets no reply, only the close.
                if (tarvel::vpn::readPipeMessage(client, body, error)) tarvel::vpn::writePipeMessage(client, kPingReply, error);
                ::close(client);
            }
        });
    }
    ~EchoServer() {
        m_stop = true;
        // Joined before the listener is closed, so the thread never polls a closed descriptor.
        m_thread.join();
        ::close(m_listener);
    }
    const std::string& socket() const { return m_socket; }

private:
    // Declared before m_socket, whose initializer builds the path from this directory.
    test_support::TempDir m_dir;
    std::string m_socket;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_PingThroughService(benchmark::State& state) {
    // Made outside the loop, so starting the service process is not timed.
    Service service(MIRELK_SERVICE_PROGRAM);
    for (auto _ : state) {
        if (!SingBoxNamedPipeClient::ping(service.socket(), 1000, nullptr)) state.SkipWithError("no answer");
    }
}
BENCHMARK(BM_PingThroughService)->Unit(benchmark::kMicrosecond);

void BM_PingBareSocketEcho(benchmark::State& state) {
    EchoServer echo;
    for (auto _ : state) {
        // The same client call and time limit as in the service benchmark, so the two results
        // differ by what the server side does.
        if (!SingBoxNamedPipeClient::ping(echo.socket(), 1000, nullptr)) state.SkipWithError("no answer");
    }
}
BENCHMARK(BM_PingBareSocketEcho)->Unit(benchmark::kMicrosecond);

void BM_StartStopThroughService(benchmark::State& state) {
    Service service(MIRELK_SERVICE_PROGRAM);
    SingBoxNamedPipeClient client(service.socket(), 5000);
    // One document serves every iteration, so each start asks for the same ports and keys as the
    // last, and an instance has to be stopped before the next start.
    const std::string document = exitDocument();
    for (auto _ : state) {
        const auto started = client.start(document);
        if (!started.ok || !client.stop(started.instanceId).ok) state.SkipWithError(started.error.c_str());
    }
}
BENCHMARK(BM_StartStopThroughService)->Unit(benchmark::kMillisecond);

void BM_StartStopInProcess(benchmark::State& state) {
    tarvel::vpn::SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
    const std::string document = exitDocument();
    for (auto _ : state) {
        const auto started = backend.start(document);
        // Stop runs only after a successful start, as the instance id comes from that result.
        if (!started.ok || !backend.stop(started.instanceId).ok) state.SkipWithError(started.error.c_str());
    }
}
BENCHMARK(BM_StartStopInProcess)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
