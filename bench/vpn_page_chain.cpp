// The VPN page controller through a chain of real processes
// (tests/support/vpn_chain_lab.h): the VPN test node runs the real page
// (--page --heartbeat) as the client of a console proxy and a console exit,
// each with its own VPN service in a namespace of its own.
//
//   BM_ConnectToConnected   the page's connect (its service check, the
//                           handshake broadcast and its retries, the chain)
//                           until it shows Connected (median of 10)
//   BM_MainThreadHeartbeat  a 10 ms timer on the page's thread through one
//                           whole session (connect, bytes through the chain,
//                           disconnect): the longest gap outside the page's
//                           pings of the VPN service ("stall_ms", the time),
//                           and the longest gap over one ("check_stall_ms")
//
// Needs root for the namespaces; the benchmarks skip otherwise.

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/vpn_chain_lab.h"

namespace {

using test_support::vpn_chain::NodeRun;
using test_support::vpn_chain::VpnChainLab;
using Clock = std::chrono::steady_clock;

constexpr int kStallLimitMs = 300;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One proxy chain whose client is the page; its nodes started once.
class PageChain {
public:
    static PageChain& instance() {
        static PageChain chain;
        return chain;
    }
    const std::string& failure() const { return m_failure; }
    VpnChainLab& lab() { return *m_lab; }
    NodeRun& page() { return *m_lab->clientNode; }

    // The page's connect until it shows Connected; empty when it did.
    std::string connect() {
        page().out().markEnd();
        page().send(std::string("connect ") + test_support::vpn_chain::kCountry + " proxy");
        // The page retries by itself (10 s, then 30 s).
        if (!page().out().wait("PAGE Connected ", 150000)) return "the page did not connect:\n" + m_lab->outputs();
        return {};
    }

    // The page's disconnect; then the client's peer connection, which the
    // shutdown restarts, is waited for, so the next connect finds a peer.
    bool disconnect() {
        page().out().markEnd();
        page().send("disconnect");
        return page().out().wait("PAGE NotConnected ", 15000) && m_lab->everyInstanceStops(20000) &&
               page().out().wait("ACTIVE " + m_lab->clientPeer + " ", 30000);
    }

    // The heartbeat's figures since the last call: the longest gaps outside
    // and over a service check, in ms; empty when the node gave none.
    std::optional<std::pair<long long, long long>> heartbeat() {
        page().out().markEnd();
        page().send("heartbeat");
        const auto line = page().out().wait("HEARTBEAT ", 10000);
        if (!line) return std::nullopt;
        std::istringstream in(line->substr(line->find("HEARTBEAT ")));
        std::string tag;
        long long outside = -1, over = -1;
        in >> tag >> outside >> over;
        return std::make_pair(outside, over);
    }

private:
    PageChain() : m_lab(std::make_unique<VpnChainLab>(true)) {
        if (!m_lab->available()) {
            m_failure = m_lab->unavailable();
            return;
        }
        m_failure = m_lab->prepare();
        if (!m_failure.empty()) return;
        VpnChainLab& lab = *m_lab;
        lab.clientNode = std::make_unique<NodeRun>(
            *lab.homes[0],
            std::vector<std::string>{MIRELK_TEST_VPN_NODE, "--page", "--heartbeat", "--data",
                                     lab.homes[0]->data().string(), "--first-node", lab.clientPeer, "--camouflage",
                                     "127.0.0.1,127.0.0.2", "--resolvers", "198.51.100.250,198.51.100.251"});
        m_failure = lab.startAll();
    }

    std::unique_ptr<VpnChainLab> m_lab;
    std::string m_failure;
};

void BM_ConnectToConnected(benchmark::State& state) {
    PageChain& chain = PageChain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string failure = chain.connect();
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        if (!chain.disconnect()) return state.SkipWithError("the chain did not end");
    }
}
BENCHMARK(BM_ConnectToConnected)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_MainThreadHeartbeat(benchmark::State& state) {
    PageChain& chain = PageChain::instance();
    if (!chain.failure().empty()) return state.SkipWithError(chain.failure().c_str());
    for (auto _ : state) {
        if (!chain.heartbeat()) return state.SkipWithError("the node reports no heartbeat");
        if (const std::string failure = chain.connect(); !failure.empty()) return state.SkipWithError(failure.c_str());
        if (!chain.lab().bytesPass(1 << 20)) return state.SkipWithError("no bytes through the chain");
        // Two of the page's one-second refreshes of the session's totals.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        if (!chain.disconnect()) return state.SkipWithError("the chain did not end");
        const auto gaps = chain.heartbeat();
        if (!gaps) return state.SkipWithError("the node reports no heartbeat");
        state.SetIterationTime(static_cast<double>(gaps->first) / 1000.0);
        state.counters["stall_ms"] = static_cast<double>(gaps->first);
        state.counters["check_stall_ms"] = static_cast<double>(gaps->second);
        if (gaps->first > kStallLimitMs) state.SetLabel("a stall above 300 ms outside the service checks");
    }
}
BENCHMARK(BM_MainThreadHeartbeat)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
