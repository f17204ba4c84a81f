// Broadcasts through one relay hop between three node processes, each in a
// network namespace of its own, linked A - B - C: A floods custom
// broadcasts, B relays them, C takes them. Reports the latency from A's send
// to C's delivery and the messages per second that reach C. A sends a given
// number of messages per event-loop turn, so that its frames leave while it
// signs the next ones (0: all in one turn, a burst that reaches B only once
// all are signed), as fast as it can or, paced, at half the rate at which
// one core of this machine checks signatures, measured just before: the
// rate a relay must reach, and the latency a relay shows at that rate.
// Needs root; skips otherwise.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "chain/key_private.h"
#include "chain/key_public.h"
#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace {

// Signature checks one core makes per second, over a quarter of a second.
double verify_rate() {
    KeyPrivate key;
    key.generate();
    const KeyPublic public_key(key.public_key());
    const std::string message(64, 'h');
    const auto signature = key.sign(message).value();
    const auto start = std::chrono::steady_clock::now();
    std::size_t checks = 0;
    std::chrono::duration<double> elapsed{};
    do {
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(public_key.verify(message, signature));
        checks += 100;
        elapsed = std::chrono::steady_clock::now() - start;
    } while (elapsed.count() < 0.25);
    return static_cast<double>(checks) / elapsed.count();
}

using test_support::LineProcess;

std::unique_ptr<LineProcess> start_node(const std::string& ns, const test_support::TempDir& folder,
                                        const std::string& first_node, bool custom) {
    return std::make_unique<LineProcess>(std::vector<std::string>{
        "ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", folder.path().string(), "--first-node",
        first_node.empty() ? std::string("-") : first_node, "--custom", custom ? "1" : "0"});
}

void BM_BroadcastThroughOneRelay(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1));
    const auto per_turn = static_cast<std::size_t>(state.range(2));
    const bool paced = state.range(3) != 0;
    test_support::NetnsLab lab(3);
    std::string a_to_b, b_from_a, b_from_c, c_to_b;
    if (lab.available()) std::tie(a_to_b, b_from_a) = lab.link(0, 1);
    if (lab.available()) std::tie(b_from_c, c_to_b) = lab.link(1, 2);
    if (!lab.available()) {
        state.SkipWithError(("network namespaces unavailable: " + lab.error()).c_str());
        return;
    }
    test_support::TempDir folder_a, folder_b, folder_c;
    auto b = start_node(lab.ns(1), folder_b, "", false);
    if (!b->wait_line("READY ")) {
        state.SkipWithError("relay node did not start");
        return;
    }
    auto a = start_node(lab.ns(0), folder_a, b_from_a, true);
    auto c = start_node(lab.ns(2), folder_c, b_from_c, true);
    if (!a->wait_line("READY ") || !c->wait_line("READY ") || !a->wait_line("ACTIVE ") || !c->wait_line("ACTIVE ")) {
        state.SkipWithError("nodes did not connect");
        return;
    }
    // One message first, so that C knows A's actor before the flood.
    a->send("broadcast warm-up");
    if (!c->wait_line("CUSTOM ", 30000)) {
        state.SkipWithError("warm-up message did not arrive");
        return;
    }

    std::vector<double> latencies_us;
    double delivered_per_second = 0;
    for (auto _ : state) {
        latencies_us.clear();
        const double rate = paced ? verify_rate() / 2 : 0;
        if (paced) state.counters["offered_per_s"] = rate;
        a->send("flood " + std::to_string(count) + " " + std::to_string(bytes) + " " + std::to_string(per_turn) + " " +
                std::to_string(rate));
        std::int64_t first_sent = 0, last_received = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto line = c->wait_line("CUSTOM ", 30000);
            if (!line) break;
            std::istringstream in(line->substr(7));
            std::string creator;
            std::int64_t sent = 0, received = 0;
            in >> creator >> sent >> received;
            if (i == 0) first_sent = sent;
            last_received = received;
            latencies_us.push_back(static_cast<double>(received - sent));
        }
        const double seconds = static_cast<double>(last_received - first_sent) / 1e6;
        state.SetIterationTime(seconds > 0 ? seconds : 1e-6);
        delivered_per_second = seconds > 0 ? static_cast<double>(latencies_us.size()) / seconds : 0;
    }
    if (latencies_us.empty()) {
        state.SkipWithError("no message arrived");
        return;
    }
    std::sort(latencies_us.begin(), latencies_us.end());
    state.counters["delivered"] = static_cast<double>(latencies_us.size());
    state.counters["msgs_per_s"] = delivered_per_second;
    state.counters["latency_p50_ms"] = latencies_us[latencies_us.size() / 2] / 1000.0;
    state.counters["latency_p99_ms"] = latencies_us[latencies_us.size() * 99 / 100] / 1000.0;
    state.counters["latency_min_ms"] = latencies_us.front() / 1000.0;
}

} // namespace

// A single message shows the latency of one hop; the floods, sent 16 per
// turn as fast as A signs, show throughput; the paced one the latency at the
// rate a relay must reach; the burst how long a backlog of 2000 takes to clear.
BENCHMARK(BM_BroadcastThroughOneRelay)
    ->Args({1, 100, 0, 0})
    ->Args({2000, 100, 16, 0})
    ->Args({2000, 100, 16, 1})
    ->Args({2000, 100, 0, 0})
    ->Args({500, 8000, 16, 0})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
