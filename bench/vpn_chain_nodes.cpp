// VPN chains of real processes (tests/support/vpn_chain_lab.h): client test
// node, console proxy and console exit, each with its own VPN service in a
// namespace of its own, and an echo behind the exit.
//
//   BM_HandshakeToFirstByte       broadcast handshake to the first byte back
//                                 through client -> proxy -> exit (median of 20)
//   BM_ThroughputThroughTheChain  bytes through the same chain and back
//   BM_DirectTcpCopy              the same bytes by plain TCP copy relays in
//                                 the same namespaces over the same links
//   BM_RestartToTraffic           proxy and exit killed; restart until bytes
//                                 pass again with the restored workers
//
// Needs root for the namespaces; the benchmarks skip otherwise.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "support/vpn_chain_lab.h"

namespace {

using test_support::vpn_chain::OutputFile;
using test_support::vpn_chain::VpnChainLab;

// One proxy chain's lab for every benchmark; its nodes started once.
class Chain {
public:
    static Chain& instance() {
        static Chain chain;
        return chain;
    }
    const std::string& failure() const { return m_failure; }
    VpnChainLab& lab() { return *m_lab; }

    // Ends the chain from the client, as its user would, and waits until
    // the client's peer connection, which the shutdown restarts, is back
    // (the VPN page resends a handshake when it returns). With
    // `mayHaveEnded` the client may have ended the chain itself already (its
    // checker does once the hops stop answering for a while, and its word
    // then reached no hop): its user's disconnect has no hop to tell and only
    // stops its own tunnel, and the hops end theirs at their idle limit.
    // Empty when it ended, or what did not happen.
    std::string disconnect(bool mayHaveEnded = false) {
        OutputFile& out = m_lab->clientNode->out();
        out.markEnd();
        m_lab->clientNode->send("disconnect");
        const std::optional<std::string> said = out.wait("DISCONNECT_", 10000);
        if (!said) return "the chain did not end: the client did not take the disconnect";
        const bool told = said->rfind("DISCONNECT_SENT ", 0) == 0;
        if (!told && !(mayHaveEnded && *said == "DISCONNECT_NONE"))
            return "the chain did not end: the client said \"" + *said + "\"";
        if (told ? !m_lab->everyInstanceStops(15000) : !VpnChainLab::noTunnelIn({m_lab->homes[0].get()}, 15000))
            return "the chain did not end: a tunnel instance stayed";
        if (!out.wait("ACTIVE " + m_lab->clientPeer + " ", 30000))
            return "the chain did not end: the client's peer connection did not come back";
        return {};
    }

private:
    Chain() : m_lab(std::make_unique<VpnChainLab>(true)) {
        if (!m_lab->available()) {
            m_failure = m_lab->unavailable();
            return;
        }
        m_failure = m_lab->prepare();
        if (m_failure.empty()) m_failure = m_lab->startCopyRoad();
        if (m_failure.empty()) m_failure = m_lab->startAll();
    }

    std::unique_ptr<VpnChainLab> m_lab;
    std::string m_failure;
};

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_HandshakeToFirstByte(benchmark::State& state) {
    Chain& chain = Chain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string failure = chain.lab().connect("proxy");
        const bool passed = failure.empty() && chain.lab().bytesPass(1);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!passed) return state.SkipWithError(failure.empty() ? "no byte came back" : failure.c_str());
        if (const std::string ended = chain.disconnect(); !ended.empty()) return state.SkipWithError(ended.c_str());
    }
}
BENCHMARK(BM_HandshakeToFirstByte)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ThroughputThroughTheChain(benchmark::State& state) {
    Chain& chain = Chain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    if (const std::string failure = chain.lab().connect("proxy"); !failure.empty())
        return state.SkipWithError(failure.c_str());
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool passed = chain.lab().bytesPass(size);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!passed) return state.SkipWithError("bytes did not come back");
    }
    // Each byte goes through the chain and back.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size) * 2);
    if (const std::string failure = chain.disconnect(); !failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_ThroughputThroughTheChain)->Arg(8 << 20)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The yardstick: client -> proxy -> exit -> echo by copy relays, no tunnel.
void BM_DirectTcpCopy(benchmark::State& state) {
    Chain& chain = Chain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool passed = chain.lab().copyRoad.echo(size);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!passed) return state.SkipWithError("bytes did not come back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size) * 2);
}
BENCHMARK(BM_DirectTcpCopy)->Arg(8 << 20)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RestartToTraffic(benchmark::State& state) {
    Chain& chain = Chain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    VpnChainLab& lab = chain.lab();
    if (const std::string failure = lab.connect("proxy"); !failure.empty()) return state.SkipWithError(failure.c_str());
    for (auto _ : state) {
        lab.exitNode->kill();
        lab.proxyNode->kill();
        if (!VpnChainLab::noTunnelIn({lab.homes[1].get(), lab.exitHome}, 15000))
            return state.SkipWithError("the services kept the instances");
        const auto start = Clock::now();
        for (auto* node : {lab.exitNode.get(), lab.proxyNode.get()}) {
            node->out().markEnd();
            if (const std::string failure = VpnChainLab::startConsole(*node, "a restarted node"); !failure.empty())
                return state.SkipWithError(failure.c_str());
        }
        bool passed = false;
        while (!passed && Clock::now() - start < std::chrono::seconds(60)) {
            passed = lab.bytesPass(1);
            if (!passed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!passed) return state.SkipWithError("no traffic after the restart");
    }
    if (const std::string failure = chain.disconnect(true); !failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_RestartToTraffic)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
