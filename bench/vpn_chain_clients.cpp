// Many VPN clients of one node at once (tests/support/vpn_chain_lab.h,
// VpnLanLab): each client the VPN test node in a namespace of its own with
// its own VPN service, the hub the console program (an exit, or a proxy with
// an exit behind it), all on one Ethernet segment, the echo behind the exit.
//
//   BM_ConcurrentClientsOfOneExit/100       100 clients, direct chains
//   BM_ConcurrentClientsThroughOneProxy/8   8 clients through one proxy
//
// Clients start ten at a time; "joined" counts those that found a peer.
// Each client runs the real VPN page, which sends the handshake and retries
// on its own schedule (up to 130 s). The chains are asked for 20 at a
// time, and every minute during a wave and after it 1 KiB passes through
// every chain formed so far (an idle chain ends after 150 s, and
// forming a hundred takes minutes). Every formed chain then echoes
// 256 KiB at once with all the others, twice, 20 s apart (two traffic polls
// of the workers between): the time is the first such round, "held" the
// clients whose bytes came back in both rounds, "formed" the chains that
// formed and "formed_s" how long they took. Needs root for the namespaces;
// skips otherwise.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/vpn_chain_lab.h"

namespace {

using test_support::vpn_chain::VpnLanLab;
using Clock = std::chrono::steady_clock;

constexpr int kStartBatch = 10;
constexpr int kConnectWave = 20;
constexpr std::size_t kEchoBytes = 256 << 10;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void runClients(benchmark::State& state, bool viaProxy) {
    const int clients = static_cast<int>(state.range(0));
    VpnLanLab lab(clients, viaProxy);
    if (!lab.available()) return state.SkipWithError(lab.unavailable().c_str());
    if (std::string failure = lab.prepare(); !failure.empty()) return state.SkipWithError(failure.c_str());
    if (std::string failure = lab.startHubs(); !failure.empty()) return state.SkipWithError(failure.c_str());
    std::string startFailure;
    const std::vector<int> up = lab.startClients(kStartBatch, startFailure);
    state.counters["joined"] = static_cast<double>(up.size());
    if (!startFailure.empty()) std::fprintf(stderr, "a client that did not join: %s\n", startFailure.c_str());
    if (up.empty()) return state.SkipWithError("no client joined the node network");

    for (auto _ : state) {
        std::string failure;
        const auto asked = Clock::now();
        const std::vector<int> formed = lab.connect(up, viaProxy ? "proxy" : "direct", kConnectWave, failure);
        state.counters["formed_s"] = seconds(Clock::now() - asked);
        state.counters["formed"] = static_cast<double>(formed.size());
        if (!failure.empty()) std::fprintf(stderr, "a chain that did not form: %s\n", failure.c_str());
        if (formed.empty()) return state.SkipWithError("no chain formed");

        const auto start = Clock::now();
        const int first = lab.echoAll(formed, kEchoBytes);
        state.SetIterationTime(seconds(Clock::now() - start));
        std::this_thread::sleep_for(std::chrono::seconds(20));
        const int second = lab.echoAll(formed, kEchoBytes);
        state.counters["held"] = std::min(first, second);
        state.SetBytesProcessed(static_cast<std::int64_t>(first) * static_cast<std::int64_t>(kEchoBytes) * 2);
        if (static_cast<int>(formed.size()) < clients || second < first) state.SetLabel("not every client held a chain");
    }
    state.counters["clients"] = clients;
}

void BM_ConcurrentClientsOfOneExit(benchmark::State& state) { runClients(state, false); }
void BM_ConcurrentClientsThroughOneProxy(benchmark::State& state) { runClients(state, true); }

} // namespace

BENCHMARK(BM_ConcurrentClientsOfOneExit)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcurrentClientsThroughOneProxy)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
