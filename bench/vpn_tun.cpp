// The stand-in core's TUN inbound against its mixed inbound, over the same
// namespaces, hop and target: n0 (a client instance with both inbounds) -
// n1 (its exit) - n2 (a source that sends what it is asked for, and an
// echo). A 64 MiB download and 1000 short connections each way; the ratios
// device / mixed are read from one run. Needs root; skips otherwise.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"

namespace {

using test_support::LineProcess;

constexpr std::uint16_t kSourcePort = 7000;
constexpr std::uint16_t kEchoPort = 7001;

// Holds the one set of namespaces, core instances and servers that both roads run over. An empty
// error() means the lab is ready; otherwise each benchmark skips with that text.
class TunLab {
public:
    // Built on the first call, which the benchmarks make before their timed loop. A setup that
    // failed is not tried again: later calls return the same lab with its error.
    static TunLab& instance() {
        static TunLab lab;
        return lab;
    }
    const std::string& error() const { return m_error; }
    const std::string& ns0() const { return m_lab.ns(0); }
    const std::string& target() const { return m_target; }

private:
    // Each early return leaves m_error set. The order matters: links give the addresses the
    // documents need, and drivers must be ready before they are sent a document.
    TunLab() : m_lab(3) {
        std::string client, exit, exitOut;
        if (m_lab.available()) std::tie(client, exit) = m_lab.link(0, 1);
        if (m_lab.available()) std::tie(exitOut, m_target) = m_lab.link(1, 2);
        if (!m_lab.available()) {
            m_error = "network namespaces unavailable: " + m_lab.error();
            return;
        }
        ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
        // The exit's document gets the private key and the client's the public one, so both must
        // come from this one pair.
        const auto keys = test_support::make_reality_keys();
        const std::string secret = test_support::random_hex(16), user = test_support::random_uuid();
        // Driver i runs in namespace i, so the index in m_drivers is also the node number that
        // start() takes.
        for (int i = 0; i < 2; ++i) {
            m_drivers.push_back(process(i, {MIRELK_VPN_CORE_DRIVER}));
            if (!m_drivers.back()->wait_line("READY", 10000)) {
                m_error = "core driver did not start";
                return;
            }
        }
        // Port, user, "0b" and "exit.test" must equal those in the exit's document below. Port
        // 2080 in the client's document is the one open() dials for Road::Mixed.
        const test_support::HopTarget toExit{exit, 51900, user, "0b", "exit.test", keys.publicKey};
        // The exit is started first, and if it fails the client is not started at all.
        if (!start(1, test_support::exit_document(53000, secret, {51900, user, {"0b"}, "exit.test", keys.privateKey})) ||
            !start(0, test_support::client_document(52900, secret, 2080, toExit))) {
            m_error = "core instances did not start";
            return;
        }
        for (const auto& server : std::vector<std::vector<std::string>>{
                 {MIRELK_VPN_CORE_DRIVER, "--source", std::to_string(kSourcePort)},
                 {MIRELK_VPN_CORE_DRIVER, "--echo", std::to_string(kEchoPort)}}) {
            m_servers.push_back(process(2, server));
            if (!m_servers.back()->wait_line("LISTENING", 10000)) {
                m_error = "a server did not start";
                return;
            }
        }
    }

    // Puts the namespace prefix before the command: the echo server becomes ip netns exec, the
    // name of n2, the driver, --echo 7001.
    std::unique_ptr<LineProcess> process(int node, std::vector<std::string> argv) {
        argv.insert(argv.begin(), {"ip", "netns", "exec", m_lab.ns(node)});
        return std::make_unique<LineProcess>(argv);
    }

    bool start(int node, const boost::json::object& document) {
        const std::string path = (m_folder / ("doc" + std::to_string(m_documents++) + ".json")).string();
        // The temporary stream is closed at the end of this statement, so the whole document is in
        // the file before the driver is told its path.
        std::ofstream(path) << boost::json::serialize(document);
        m_drivers[static_cast<std::size_t>(node)]->send("start " + path);
        return m_drivers[static_cast<std::size_t>(node)]->wait_line("STARTED ", 20000).has_value();
    }

    // Members are destroyed in reverse order, so the process handles go before the folder and the
    // namespaces they use. Keep the lab and folder declared first.
    test_support::NetnsLab m_lab;
    test_support::TempDir m_folder;
    std::string m_error, m_target;
    int m_documents = 0;
    std::vector<std::unique_ptr<LineProcess>> m_drivers;
    std::vector<std::unique_ptr<LineProcess>> m_servers;
};

enum class Road { Device, Mixed };

// Must run inside n0, since 2080 is the client instance's port there. A failed SOCKS5 connection
// gives an empty Socket, which callers detect with valid().
test_support::Socket open(Road road, const std::string& target, std::uint16_t port) {
    if (road == Road::Device) return test_support::tcp_connect(target, port);
    auto [code, socket] = test_support::socks5_connect(2080, target, port);
    return code == 0 ? std::move(socket) : test_support::Socket();
}

// Asks the source for `bytes` and reads them all.
bool download(const test_support::Socket& socket, std::uint64_t bytes) {
    unsigned char count[8];
    // The count goes out most significant byte first: 64 MiB is 0x04000000, sent as 00 00 00 00 04
    // 00 00 00.
    for (int i = 0; i < 8; ++i) count[i] = static_cast<unsigned char>(bytes >> (56 - 8 * i));
    if (!test_support::send_all(socket, count, sizeof count)) return false;
    std::vector<char> buffer(1 << 20);
    for (std::uint64_t got = 0; got < bytes;) {
        const ssize_t read = ::recv(socket.fd(), buffer.data(), buffer.size(), 0);
        // An end of stream before all the bytes have come counts as a failure, just like an error.
        if (read <= 0) return false;
        got += static_cast<std::uint64_t>(read);
    }
    return true;
}

void BM_Download(benchmark::State& state, Road road) {
    TunLab& lab = TunLab::instance();
    if (!lab.error().empty()) return state.SkipWithError(lab.error().c_str());
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        // Set inside the namespace call and read after it, so that the skip is reported from the
        // benchmark's own function.
        bool ok = false;
        test_support::run_in_netns(lab.ns0(), [&] {
            const test_support::Socket socket = open(road, lab.target(), kSourcePort);
            ok = socket.valid() && download(socket, bytes);
        });
        if (!ok) return state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
// Wall time is used because the work is largely done by other processes, which this thread's CPU
// time would leave out.
BENCHMARK_CAPTURE(BM_Download, device, Road::Device)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Download, mixed, Road::Mixed)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Connections opened, one byte echoed and closed, one after another.
void BM_ShortConnections(benchmark::State& state, Road road) {
    TunLab& lab = TunLab::instance();
    if (!lab.error().empty()) return state.SkipWithError(lab.error().c_str());
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bool ok = true;
        test_support::run_in_netns(lab.ns0(), [&] {
            for (int i = 0; i < count && ok; ++i) {
                // The socket lives for one pass of the loop, so it is closed before the next
                // connection opens.
                const test_support::Socket socket = open(road, lab.target(), kEchoPort);
                char byte = 'x';
                ok = socket.valid() && test_support::send_all(socket, &byte, 1) &&
                     test_support::recv_all(socket, &byte, 1);
            }
        });
        if (!ok) return state.SkipWithError("a connection failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
// The reported time covers all 1000 connections: 500 ms would mean 0.5 ms each.
BENCHMARK_CAPTURE(BM_ShortConnections, device, Road::Device)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShortConnections, mixed, Road::Mixed)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
