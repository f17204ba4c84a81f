// Throughput of one activated peer connection on loopback: wire messages
// through the socket layer (queues, sealing, framing, opening) next to raw
// QWebSocket text messages of the same size, in one run.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>
#include <sodium.h>

#include "chain/actor_id.h"
#include "managers/ostrel_node.h"
#include "network/socket_host.h"
#include "network/websocket_service.h"
#include "spin_until.h"

namespace {

// The least a node offers its sockets: counts what arrives.
class BenchHost : public SocketHost {
public:
    explicit BenchHost(std::string identifier) : m_identifier(std::move(identifier)) {}

    // The set stays owned by this host; callers reach it through the view that lock() returns.
    Connections::View connections() override { return m_connections.lock(); }
    int active_connections_count() override {
        const auto view = m_connections.lock();
        int count = 0;
        for (SocketService* socket : *view) count += socket->isActive() ? 1 : 0;
        return count;
    }
    void set_reported_ip(const std::string&) override {}
    // Ends the waiting loop once the running total reaches the target. With no batch under way
    // `loop` is null and a message is only counted. The counters are plain integers, so this has
    // to run on the thread that reads them.
    void message_received(const std::string& message, const std::string&, const std::string&) override {
        ++received;
        received_bytes += message.size();
        if (loop != nullptr && received >= target) loop->quit();
    }
    quint16 listening_port() const override { return 17593; }
    std::string node_identifier() override { return m_identifier; }
    // A default ActorId is the zero id, "no actor", and set_network_id drops what it is given, so
    // this answer stays the same for the whole run.
    ActorId network_id() override { return ActorId(); }
    void set_network_id(const ActorId&) override {}
    void send_profile_actors(const std::string&) override {}

    // Keeps a bare pointer; the socket itself belongs to PeerPair.
    void add(SocketService* socket) { m_connections.lock()->insert(socket); }

    std::uint64_t received = 0;
    std::uint64_t received_bytes = 0;
    // An absolute value of `received`, which is not reset between batches: with 2000 received and
    // a batch of 1000 it is 3000.
    std::uint64_t target = 0;
    // Not owned: points at the event loop of the current iteration, null between batches.
    QEventLoop* loop = nullptr;

private:
    std::string m_identifier;
    Connections m_connections;
};

// Spins a local event loop, testing `done` once at the start and then about every millisecond. The
// result comes from a last test, not from how the loop ended, so a condition met right at the
// deadline still counts.
bool run_until(const std::function<bool()>& done, int timeout_ms = 10000) {
    QEventLoop loop;
    QTimer tick;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start(1);
    deadline.start(timeout_ms);
    if (!done()) loop.exec();
    return done();
}

// Two nodes with one activated connection between them.
struct PeerPair {
    // The incoming side is built in the newConnection handler, which runs only while run_until
    // turns the event loop; hence the null test on `b` in the ready condition.
    PeerPair() : server(QStringLiteral("Ostrel"), QWebSocketServer::NonSecureMode), host_a("bench-a"), host_b("bench-b") {
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            while (QWebSocket* ws = server.nextPendingConnection()) {
                b = std::make_unique<WebSocketService>(ws, &host_b, nullptr, false, false);
                b->setDirection(SocketDirection::Incoming);
                host_b.add(b.get());
            }
        });
        // Port 0 lets the system pick a free port, so the server must be listening before
        // serverPort() is read for the outgoing side.
        server.listen(QHostAddress::LocalHost, 0);
        a = std::make_unique<WebSocketService>(nullptr, &host_a, nullptr, true, false);
        a->setDirection(SocketDirection::Outgoing);
        host_a.add(a.get());
        a->open(QStringLiteral("127.0.0.1"), server.serverPort());
        ready = run_until([this] { return a->isActive() && b != nullptr && b->isActive(); });
    }
    // The sockets go while the hosts they point to still exist. Objects handed to deleteLater wait
    // for an event loop, and none runs between benchmarks, so their deletion is forced here.
    ~PeerPair() {
        a.reset();
        b.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWebSocketServer server;
    BenchHost host_a;
    BenchHost host_b;
    std::unique_ptr<WebSocketService> a;
    std::unique_ptr<WebSocketService> b;
    bool ready = false;
};

// Enough messages per iteration that the event loop's start and stop do not count.
std::uint64_t batch_for(std::int64_t size) { return size >= 65536 ? 64 : 1000; }

void BM_PeerSocket(benchmark::State& state) {
    const auto size = static_cast<qsizetype>(state.range(0));
    // Connecting and activating happen before the timed loop and are not measured.
    PeerPair pair;
    if (!pair.ready) {
        state.SkipWithError("connection did not activate");
        return;
    }
    const QByteArray message(size, 'w');
    const std::uint64_t batch = batch_for(size);
    for (auto _ : state) {
        QEventLoop loop;
        pair.host_b.loop = &loop;
        pair.host_b.target = pair.host_b.received + batch;
        for (std::uint64_t i = 0; i < batch; ++i) pair.a->sendMessage(message, 1);
        const bool arrived =
            bench_support::execUntil(loop, [&] { return pair.host_b.received >= pair.host_b.target; });
        // The loop is local to this iteration; a message arriving later would otherwise call
        // quit() on a destroyed object.
        pair.host_b.loop = nullptr;
        if (!arrived) {
            state.SkipWithError("not every message of the batch arrived");
            return;
        }
    }
    // Only payload is counted: 10 iterations of 1000 messages of 1024 bytes give 10000 items and
    // 10240000 bytes.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * batch) * size);
}

void BM_RawWebSocketText(benchmark::State& state) {
    const auto size = static_cast<qsizetype>(state.range(0));
    QWebSocketServer server(QStringLiteral("raw"), QWebSocketServer::NonSecureMode);
    // The server is the parent of the socket it hands out. Declared after the server, this pointer
    // deletes the socket first, which also takes it off the parent's list, so it is not deleted
    // twice.
    std::unique_ptr<QWebSocket> accepted;
    std::uint64_t received = 0;
    std::uint64_t target = 0;
    QEventLoop* loop = nullptr;
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&] {
        accepted.reset(server.nextPendingConnection());
        QObject::connect(accepted.get(), &QWebSocket::textMessageReceived, accepted.get(), [&](const QString&) {
            ++received;
            if (loop != nullptr && received >= target) loop->quit();
        });
    });
    server.listen(QHostAddress::LocalHost, 0);
    QWebSocket client;
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
    // Both ends are awaited, since the client's connected state and the server's handler arrive as
    // separate events.
    if (!run_until([&] { return client.state() == QAbstractSocket::ConnectedState && accepted != nullptr; })) {
        state.SkipWithError("raw connection did not open");
        return;
    }
    // Each 'w' is one byte in UTF-8, so `size` characters are `size` payload bytes, as in
    // BM_PeerSocket.
    const QString message(size, QLatin1Char('w'));
    const std::uint64_t batch = batch_for(size);
    for (auto _ : state) {
        QEventLoop wait;
        loop = &wait;
        target = received + batch;
        for (std::uint64_t i = 0; i < batch; ++i) client.sendTextMessage(message);
        const bool arrived = bench_support::execUntil(wait, [&] { return received >= target; });
        loop = nullptr;
        if (!arrived) {
            state.SkipWithError("not every message of the batch arrived");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * batch) * size);
    client.close();
    accepted.reset();
}

} // namespace

// Sizes up to 16384 send 1000 messages per iteration; 262144 sends 64, which is 16 MiB. Real time
// is used because CPU time would leave out the waiting in the event loop.
BENCHMARK(BM_PeerSocket)->Arg(64)->Arg(1024)->Arg(16384)->Arg(262144)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWebSocketText)->Arg(64)->Arg(1024)->Arg(16384)->Arg(262144)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0) return 1;
    node_enabled = true;
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv; whatever is left ends the run with an
    // error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    node_enabled = false;
    return 0;
}
