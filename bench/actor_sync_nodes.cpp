// Actor synchronisation between two node processes, each in a network
// namespace of its own: A holds 100 000 actors, B starts empty with A as its
// first node. Measures from B's connection to the end of its first actor
// synchronisation, and the actors per second B stored. Needs root; skips
// otherwise.

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

namespace {

using test_support::LineProcess;

std::unique_ptr<LineProcess> start_node(const std::string& ns, const test_support::TempDir& folder,
                                        const std::string& first_node) {
    return std::make_unique<LineProcess>(std::vector<std::string>{
        "ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", folder.path().string(), "--first-node",
        first_node.empty() ? std::string("-") : first_node, "--custom", "0"});
}

long long count_in(const std::optional<std::string>& line) {
    if (!line) return -1;
    return std::stoll(line->substr(line->find(' ') + 1));
}

void BM_ActorSyncBetweenNodes(benchmark::State& state) {
    const auto actors = state.range(0);
    test_support::NetnsLab lab(2);
    std::string a_address, b_address;
    if (lab.available()) std::tie(a_address, b_address) = lab.link(0, 1);
    if (!lab.available()) {
        state.SkipWithError(("network namespaces unavailable: " + lab.error()).c_str());
        return;
    }
    test_support::TempDir folder_a, folder_b;
    auto a = start_node(lab.ns(0), folder_a, "");
    if (!a->wait_line("READY ")) {
        state.SkipWithError("node A did not start");
        return;
    }
    a->send("seed-actors " + std::to_string(actors));
    const long long held = count_in(a->wait_line("SEEDED ", 600000));
    if (held < actors) {
        state.SkipWithError("node A could not store its actors");
        return;
    }

    long long stored = 0;
    for (auto _ : state) {
        auto b = start_node(lab.ns(1), folder_b, a_address);
        // Timed from the connection: the first dial waits for the node's
        // 5-second reconnection pass.
        if (!b->wait_line("ACTIVE ", 60000)) {
            state.SkipWithError("node B did not connect");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        stored = count_in(b->wait_line("SYNCED ", 600000));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["actors_per_s"] = seconds > 0 ? static_cast<double>(stored) / seconds : 0;
    }
    state.counters["held_by_a"] = static_cast<double>(held);
    state.counters["stored_by_b"] = static_cast<double>(stored);
}

} // namespace

BENCHMARK(BM_ActorSyncBetweenNodes)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
