// Relay throughput of the stand-in VPN core across network namespaces,
// through one hop (client -> exit) and two hops (client -> relay -> exit),
// next to a plain TCP copy relay over the same namespaces and links; and
// hellos a hop checks per second. Namespaces linked n0 - n1 - n2 - n3, with
// a byte-counting sink in n2 (behind one hop) and in n3 (behind two). The
// stand-in runs in the core driver through the in-process backend. Needs
// root for the namespaces; those benchmarks skip otherwise. Transfers of
// 256 KiB show a connection's whole cost (its handshakes), 64 MiB the
// steady relay.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <sodium.h>

#include "hello.h"
#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"

namespace {

using test_support::LineProcess;

constexpr std::uint16_t kSinkPort = 7000;

// The namespaces and every process in them, made once for all benchmarks.
class RelayLab {
public:
    static RelayLab& instance() {
        static RelayLab lab;
        return lab;
    }
    const std::string& error() const { return m_error; }
    const std::string& ns0() const { return m_lab.ns(0); }
    const std::string& sinkBehindOne() const { return m_n2; }
    const std::string& sinkBehindTwo() const { return m_n3; }

private:
    RelayLab() : m_lab(4) {
        std::string n0, n1a, n1b, n2a, n2b;
        if (m_lab.available()) std::tie(n0, n1a) = m_lab.link(0, 1);
        if (m_lab.available()) std::tie(n1b, n2a) = m_lab.link(1, 2);
        if (m_lab.available()) std::tie(n2b, m_n3) = m_lab.link(2, 3);
        m_n2 = n2a;
        if (!m_lab.available()) {
            m_error = "network namespaces unavailable: " + m_lab.error();
            return;
        }
        // MIRELK_BENCH_VPN_CORE puts another core with the same exports on
        // the same roads, to compare the two.
        const char* other = std::getenv("MIRELK_BENCH_VPN_CORE");
        ::setenv("TARVEL_VPN_CORE", other != nullptr && other[0] == '/' ? other : MIRELK_VPN_CORE, 1);
        const auto keysA = test_support::make_reality_keys(), keysB = test_support::make_reality_keys(),
                   keysC = test_support::make_reality_keys();
        const std::string secret = test_support::random_hex(16), user = test_support::random_uuid();
        using test_support::HopInbound;
        using test_support::HopTarget;
        const HopTarget toRelay{n1a, 51800, user, "0a", "relay.test", keysA.publicKey};
        const HopTarget toExitOne{n1a, 51900, user, "0b", "exit.test", keysB.publicKey};
        const HopTarget toExitTwo{n2a, 51900, user, "0c", "exit.test", keysC.publicKey};

        // Stand-in: n0 client 2080 -> n1 relay -> n2 exit -> n3 sink, and
        // n0 client 2081 -> n1 exit -> n2 sink.
        for (int i = 0; i < 3; ++i) {
            m_drivers.push_back(process(i, {MIRELK_VPN_CORE_DRIVER}));
            if (!m_drivers.back()->wait_line("READY", 10000)) {
                m_error = "core driver did not start";
                return;
            }
        }
        const bool started =
            start(2, test_support::exit_document(53000, secret, {51900, user, {"0c"}, "exit.test", keysC.privateKey})) &&
            start(1, test_support::exit_document(53000, secret, {51900, user, {"0b"}, "exit.test", keysB.privateKey})) &&
            start(1, test_support::relay_document(52900, secret, {51800, user, {"0a"}, "relay.test", keysA.privateKey},
                                                  toExitTwo)) &&
            // Two clients in n0: each its own TUN device.
            start(0, test_support::client_document(52900, secret, 2080, toRelay, "tarvel-b0")) &&
            start(0, test_support::client_document(52901, secret, 2081, toExitOne, "tarvel-b1"));
        if (!started) {
            m_error = "core instances did not start";
            return;
        }

        // Copy relays: n0 3080 -> n1 4000 -> n2 sink, n0 3081 -> n1 4001 -> n2 4002 -> n3 sink.
        const std::vector<std::vector<std::string>> servers = {
            {"2", "--sink", std::to_string(kSinkPort)},
            {"3", "--sink", std::to_string(kSinkPort)},
            {"0", "--copy", "3080", n1a, "4000"},
            {"1", "--copy", "4000", n2a, std::to_string(kSinkPort)},
            {"0", "--copy", "3081", n1a, "4001"},
            {"1", "--copy", "4001", n2a, "4002"},
            {"2", "--copy", "4002", m_n3, std::to_string(kSinkPort)},
        };
        for (const auto& server : servers) {
            std::vector<std::string> argv = {MIRELK_VPN_CORE_DRIVER};
            argv.insert(argv.end(), server.begin() + 1, server.end());
            m_servers.push_back(process(std::stoi(server[0]), argv));
            if (!m_servers.back()->wait_line("LISTENING", 10000)) {
                m_error = "a relay or sink did not start";
                return;
            }
        }
    }

    std::unique_ptr<LineProcess> process(int node, std::vector<std::string> argv) {
        argv.insert(argv.begin(), {"ip", "netns", "exec", m_lab.ns(node)});
        return std::make_unique<LineProcess>(argv);
    }

    bool start(int node, const boost::json::object& document) {
        const std::string path = (m_folder / ("doc" + std::to_string(m_documents++) + ".json")).string();
        std::ofstream(path) << boost::json::serialize(document);
        m_drivers[static_cast<std::size_t>(node)]->send("start " + path);
        return m_drivers[static_cast<std::size_t>(node)]->wait_line("STARTED ", 20000).has_value();
    }

    test_support::NetnsLab m_lab;
    test_support::TempDir m_folder;
    std::string m_error, m_n2, m_n3;
    int m_documents = 0;
    std::vector<std::unique_ptr<LineProcess>> m_drivers;
    std::vector<std::unique_ptr<LineProcess>> m_servers;
};

// Sends `bytes` and waits for the sink's count: the whole road, end to end.
bool pushThrough(test_support::Socket& socket, std::size_t bytes) {
    static const std::vector<char> chunk(1 << 20, 'x');
    for (std::size_t sent = 0; sent < bytes; sent += chunk.size())
        if (!test_support::send_all(socket, chunk.data(), std::min(chunk.size(), bytes - sent))) return false;
    ::shutdown(socket.fd(), SHUT_WR);
    unsigned char count[8] = {};
    if (!test_support::recv_all(socket, count, sizeof count)) return false;
    std::uint64_t total = 0;
    for (const unsigned char byte : count) total = (total << 8) | byte;
    return total == bytes;
}

enum class Road { Standin, Copy };

void BM_RelayThroughput(benchmark::State& state, Road road, int hops) {
    RelayLab& lab = RelayLab::instance();
    if (!lab.error().empty()) {
        state.SkipWithError(lab.error().c_str());
        return;
    }
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string& sink = hops == 1 ? lab.sinkBehindOne() : lab.sinkBehindTwo();
    for (auto _ : state) {
        bool ok = false;
        test_support::run_in_netns(lab.ns0(), [&] {
            test_support::Socket socket;
            if (road == Road::Standin) {
                auto [code, proxied] = test_support::socks5_connect(hops == 1 ? 2081 : 2080, sink, kSinkPort);
                if (code == 0) socket = std::move(proxied);
            } else {
                socket = test_support::tcp_connect("127.0.0.1", hops == 1 ? 3080 : 3081);
            }
            ok = socket.valid() && pushThrough(socket, bytes);
        });
        if (!ok) {
            state.SkipWithError("transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

BENCHMARK_CAPTURE(BM_RelayThroughput, standin_one_hop, Road::Standin, 1)->Arg(256 << 10)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RelayThroughput, copy_one_hop, Road::Copy, 1)->Arg(256 << 10)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RelayThroughput, standin_two_hops, Road::Standin, 2)->Arg(256 << 10)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RelayThroughput, copy_two_hops, Road::Copy, 2)->Arg(256 << 10)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a hop does with each new connection: open the hello (one X25519,
// a BLAKE2b and ChaCha20-Poly1305), check its fields and answer with a
// fresh key of its own (two X25519 and a BLAKE2b).
void BM_HelloCheck(benchmark::State& state) {
    if (::sodium_init() < 0) return state.SkipWithError("libsodium did not start");
    tarvel::standin::Inbound inbound;
    ::randombytes_buf(inbound.privateKey.data(), inbound.privateKey.size());
    tarvel::standin::Outbound hop;
    ::crypto_scalarmult_base(hop.publicKey.data(), inbound.privateKey.data());
    ::randombytes_buf(hop.uuid.data(), hop.uuid.size());
    hop.shortId = {0x0a, 0x1b};
    hop.serverName = inbound.serverName = "relay.test";
    inbound.users = {hop.uuid};
    inbound.shortIds = {hop.shortId};
    const std::int64_t now = 1'800'000'000;
    tarvel::standin::ClientHandshake client;
    const std::vector<std::uint8_t> bytes = client.hello(hop, "target.test", 443, now);
    for (auto _ : state) {
        tarvel::standin::OpenedHello hello;
        tarvel::standin::Key ephemeral{};
        tarvel::standin::SessionKeys keys;
        if (!tarvel::standin::openHello(bytes, inbound.privateKey, hello).empty() ||
            !tarvel::standin::checkHello(hello, inbound, now).empty() ||
            !tarvel::standin::answerHello(hello, inbound.privateKey, ephemeral, keys))
            return state.SkipWithError("hello refused");
        benchmark::DoNotOptimize(keys);
        benchmark::DoNotOptimize(hello);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_HelloCheck);

} // namespace

BENCHMARK_MAIN();
