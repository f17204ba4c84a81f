// Round trips of the node REST channel on 127.0.0.1, the server on a thread
// of its own. First 64 raw clients at once POST a small JSON request each
// time on a new connection (the channel has one request per connection)
// and read the answer to its end; then the channel's own client keeps 64
// requests with response under way. Reports round trips per second and
// the 50th and 99th percentiles of the round-trip time. These two measure
// the channel itself, so one address may use all of it there.
//
// Then one honest request's answer time, alone and while one other address
// holds 200 idle connections (more than the channel has): the ratio of the
// two medians should stay at or below 2.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QThread>

#include "SRC/connector/tcp_rest_handler.h"
#include "spin_until.h"

namespace {

constexpr int kClients = 64;

// A socket bound to one loopback address (127.0.0.1 when from is empty).
int socketFrom(const char* from, int flags = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | flags, 0);
    if (from) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    }
    return fd;
}

sockaddr_in serverAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// One request on a new connection; false when it failed.
bool roundTrip(std::uint16_t port, const std::string& request, const char* from = nullptr) {
    const int fd = socketFrom(from);
    const sockaddr_in address = serverAddress(port);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    std::string answer;
    char buffer[4096];
    for (ssize_t n; ok && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return ok && answer.rfind("HTTP/1.1 200 OK\r\n", 0) == 0;
}

// The server on a thread of its own, answering every request at once.
class ServerThread {
public:
    explicit ServerThread(const TcpRestHandler::Limits& limits = {}) {
        m_thread.start();
        m_handler = new TcpRestHandler(limits, nullptr);
        m_handler->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_handler,
            [this] {
                m_started = m_handler->start(0);
                m_handler->setRequestHandler([](const QJsonObject&, const QString&, const QHostAddress&) {
                    return TcpRestHandler::HandlerResult{false, [] { return QJsonObject{{"status", "ok"}}; }};
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(m_handler, [this] { delete m_handler; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    bool started() const { return m_started; }
    std::uint16_t port() const { return m_handler->port(); }

private:
    QThread m_thread;
    TcpRestHandler* m_handler = nullptr;
    bool m_started = false;
};

// The whole channel for one address, for the throughput cases.
TcpRestHandler::Limits wholeChannel() {
    TcpRestHandler::Limits limits;
    limits.maxConnectionsPerAddress = limits.maxConnections;
    limits.connectionsPerAddressWindow = INT_MAX;
    return limits;
}

void report(benchmark::State& state, std::vector<double>& latencies, std::int64_t total, int failures) {
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
        state.counters["p50_us"] = latencies[latencies.size() / 2];
        state.counters["max_us"] = latencies.back();
    }
    state.counters["round_trips"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    state.counters["failures"] = failures;
}

void BM_RestRoundTrips64Clients(benchmark::State& state) {
    const int perClient = static_cast<int>(state.range(0));
    ServerThread server(wholeChannel());
    if (!server.started()) {
        state.SkipWithError("the server did not start");
        return;
    }
    const std::uint16_t port = server.port();
    const std::string body = R"({"vpn_command":"VPN_STATUS","command_status":"Request"})";
    const std::string request = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::vector<double> latencies;
    std::int64_t total = 0;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(kClients);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                for (int i = 0; i < perClient; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    if (!roundTrip(port, request)) ++failures;
                    perThread[static_cast<std::size_t>(c)].push_back(
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
                }
            });
        }
        for (std::thread& t : clients) t.join();
        for (const auto& own : perThread) latencies.insert(latencies.end(), own.begin(), own.end());
        total += static_cast<std::int64_t>(kClients) * perClient;
    }
    report(state, latencies, total, failures.load());
}

// The channel's own client: 64 requests with response always under way.
void BM_RestClient64InFlight(benchmark::State& state) {
    const int perIteration = static_cast<int>(state.range(0));
    ServerThread server(wholeChannel());
    if (!server.started()) {
        state.SkipWithError("the server did not start");
        return;
    }
    TcpRestHandler client(nullptr);
    const QJsonObject body{{"vpn_command", "VPN_STATUS"}, {"command_status", "Request"}};
    std::vector<double> latencies;
    std::int64_t total = 0;
    int failures = 0;
    for (auto _ : state) {
        int sent = 0;
        int done = 0;
        std::function<void()> sendOne = [&] {
            ++sent;
            const auto start = std::chrono::steady_clock::now();
            client.sendRequestWithResponse("127.0.0.1", server.port(), body, [&, start](const QJsonObject&, bool ok) {
                latencies.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
                if (!ok) ++failures;
                ++done;
                if (sent < perIteration) sendOne();
            });
        };
        for (int i = 0; i < kClients; ++i) sendOne();
        if (!bench_support::spinUntil([&] { return done >= perIteration; }, bench_support::kWaitLimit, 10)) {
            state.SkipWithError("not every request was answered");
            return;
        }
        total += perIteration;
    }
    report(state, latencies, total, failures);
}

// The median answer time, in microseconds, of `count` requests from one
// address; negative when one failed.
double medianAnswer(std::uint16_t port, const std::string& request, const char* from, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!roundTrip(port, request, from)) return -1;
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_RestAnswerBesideTwoHundredIdle(benchmark::State& state) {
    // Fewer honest requests per address than one address may make in the
    // channel's window.
    constexpr int kHonest = 20;
    constexpr int kIdle = 200;
    const std::string body = R"({"vpn_command":"VPN_STATUS","command_status":"Request"})";
    const std::string request = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    double alone = 0;
    double during = 0;
    for (auto _ : state) {
        ServerThread server;
        if (!server.started()) {
            state.SkipWithError("the server did not start");
            return;
        }
        alone = medianAnswer(server.port(), request, "127.0.0.2", kHonest);
        std::vector<int> idle;
        const sockaddr_in address = serverAddress(server.port());
        for (int i = 0; i < kIdle; ++i) {
            const int fd = socketFrom("127.0.0.3", SOCK_NONBLOCK);
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            idle.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        during = medianAnswer(server.port(), request, "127.0.0.4", kHonest);
        for (const int fd : idle) ::close(fd);
        if (alone <= 0 || during <= 0) {
            state.SkipWithError("an honest request failed");
            return;
        }
    }
    state.counters["alone_us"] = alone;
    state.counters["during_us"] = during;
    state.counters["ratio"] = during / alone;
}

} // namespace

BENCHMARK(BM_RestRoundTrips64Clients)->Arg(50)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestClient64InFlight)->Arg(3200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestAnswerBesideTwoHundredIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
