// DAG synchronisation between two node processes, each in a network
// namespace of its own: A founds a chain of 50 000 sections, B starts empty
// in Full mode with A as its first node. Measures from B's start of the
// synchronisation (it knows A's top and asks for the first files) until B is
// Ready at A's top (sections per second), next to copying the same section
// files on the same disk, and reports the ratio; the same from B's process
// start, which adds the node's start-up and its first connection, is
// reported beside it. Needs root for the namespaces; skips otherwise.
//
// The second benchmark runs the same synchronisation twice in one run: once
// alone, once while strangers from 256 addresses of a third namespace (16
// networks) flood A's peer port with about a thousand WebSocket upgrades a
// second (dropped, held open, answered with handshakes that do not open and,
// once B is in, with handshakes that pass), and reports both rates and
// their ratio. A synchronisation before both warms A's caches.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/node_network.h"
#include "support/node_process.h"
#include "support/peer_flood.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using test_support::LineProcess;

std::unique_ptr<LineProcess> start_node(const test_support::NodeNetwork& network, int node,
                                        const test_support::TempDir& folder, long long found) {
    const std::string first_node = node == 0 ? std::string("-") : network.founder_address(node);
    return std::make_unique<LineProcess>(network.in_namespace(
        node, {MIRELK_DAG_SYNC_NODE, "--data", folder.path().string(), "--first-node", first_node, "--found",
               std::to_string(found), "--raw", "1", "--mode", "full"}));
}

// Section files per second of a plain copy of the founder's section files
// into a fresh folder on the same disk.
double copied_sections_per_second(const fs::path& dag, long long& copied) {
    test_support::TempDir target;
    const auto start = std::chrono::steady_clock::now();
    copied = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dag)) {
        const fs::path relative = fs::relative(entry.path(), dag);
        if (relative == "range" || relative.string().rfind("cache", 0) == 0) continue;
        if (entry.is_directory()) {
            fs::create_directories(target.path() / relative);
        } else if (entry.is_regular_file()) {
            fs::create_directories(target.path() / relative.parent_path());
            fs::copy_file(entry.path(), target.path() / relative);
            ++copied;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds > 0 ? static_cast<double>(copied) / seconds : 0;
}

void BM_DagSyncBetweenNodes(benchmark::State& state) {
    const auto top = state.range(0);
    // A is the first node, B dials it.
    test_support::NodeNetwork network(2);
    if (!network.available()) {
        state.SkipWithError(network.skip_reason().c_str());
        return;
    }
    test_support::TempDir folder_a, folder_b;
    auto a = start_node(network, 0, folder_a, top);
    if (!a->wait_line("FOUNDED ", 3600000) || !a->wait_line("READY ", 60000)) {
        state.SkipWithError("node A could not found its chain");
        return;
    }

    double synced_per_second = 0;
    double from_start_per_second = 0;
    double start_up_seconds = 0;
    bool ready = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto b = start_node(network, 1, folder_b, -1);
        const bool syncing = b->wait_line("SYNC_START ", 600000).has_value();
        const auto sync_start = std::chrono::steady_clock::now();
        // Ready at the founded top or above it: the founder's node may add
        // sections of its own while B catches up.
        ready = syncing && b->wait_for(
                               [&](const std::string& line) {
                                   return line.rfind("STATUS 1 ", 0) == 0 && std::stoll(line.substr(9)) >= top;
                               },
                               1800000)
                               .has_value();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - sync_start).count();
        const double with_start_up = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        start_up_seconds = std::chrono::duration<double>(sync_start - start).count();
        synced_per_second = ready && seconds > 0 ? static_cast<double>(top + 1) / seconds : 0;
        from_start_per_second = ready && with_start_up > 0 ? static_cast<double>(top + 1) / with_start_up : 0;
        b->send("quit");
    }
    long long copied = 0;
    const double copy = copied_sections_per_second(folder_a.path() / "dag", copied);
    state.counters["synced_sections_per_s"] = synced_per_second;
    state.counters["copied_sections_per_s"] = copy;
    state.counters["sync_to_copy_ratio"] = copy > 0 ? synced_per_second / copy : 0;
    state.counters["start_up_s"] = start_up_seconds;
    state.counters["from_process_start_ratio"] = copy > 0 ? from_start_per_second / copy : 0;
    state.counters["copied_files"] = static_cast<double>(copied);
    state.counters["reached_ready"] = ready ? 1 : 0;
    a->send("quit");
}

// Sections per second of one synchronisation of B from its start of the
// synchronisation until it is Ready at the top; 0 when it never is. When
// `flood` is given, strangers that complete handshakes join once B is in.
double sync_once(const test_support::NodeNetwork& network, long long top, test_support::PeerFlood* flood) {
    test_support::TempDir folder;
    auto b = start_node(network, 1, folder, -1);
    if (!b->wait_line("SYNC_START ", 600000)) return 0;
    const auto start = std::chrono::steady_clock::now();
    if (flood) flood->set_strangers(true);
    const bool ready = b->wait_for(
                            [&](const std::string& line) {
                                return line.rfind("STATUS 1 ", 0) == 0 && std::stoll(line.substr(9)) >= top;
                            },
                            1800000)
                           .has_value();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    b->send("quit");
    b.reset();
    if (flood) flood->set_strangers(false);
    return ready && seconds > 0 ? static_cast<double>(top + 1) / seconds : 0;
}

void BM_DagSyncUnderStrangerFlood(benchmark::State& state) {
    const auto top = state.range(0);
    // A is the first node, B dials it, node 2 holds the strangers.
    test_support::NodeNetwork network(3);
    if (!network.available()) {
        state.SkipWithError(network.skip_reason().c_str());
        return;
    }
    std::vector<std::string> sources;
    for (int net = 0; net < 16; ++net)
        for (int host = 1; host <= 16; ++host) {
            const std::string address = "10.214." + std::to_string(net) + "." + std::to_string(host);
            if (std::system(("ip -n " + network.ns(2) + " addr add " + address + "/32 dev eth0 >/dev/null 2>&1").c_str()) != 0) {
                state.SkipWithError("the strangers' addresses could not be set up");
                return;
            }
            sources.push_back(address);
        }
    if (std::system(("ip -n " + network.ns(0) + " route add 10.214.0.0/16 via " + network.address(2) +
                     " >/dev/null 2>&1").c_str()) != 0) {
        state.SkipWithError("the strangers' route could not be set up");
        return;
    }
    test_support::TempDir folder_a;
    auto a = start_node(network, 0, folder_a, top);
    if (!a->wait_line("FOUNDED ", 3600000) || !a->wait_line("READY ", 60000)) {
        state.SkipWithError("node A could not found its chain");
        return;
    }
    double alone = 0;
    double flooded = 0;
    double upgrades_per_second = 0;
    // A first synchronisation only warms the founder's caches, so that
    // neither measured one has them for free while the other has not.
    (void)sync_once(network, top, nullptr);
    for (auto _ : state) {
        alone = sync_once(network, top, nullptr);
        test_support::PeerFlood flood(network.ns(2), sources, network.founder_address(2), 17593, 1000, 16);
        if (!flood.start()) {
            state.SkipWithError("the strangers' threads could not enter their namespace");
            return;
        }
        const auto flood_start = std::chrono::steady_clock::now();
        flooded = sync_once(network, top, &flood);
        const double flood_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - flood_start).count();
        flood.stop();
        upgrades_per_second = flood_seconds > 0 ? static_cast<double>(flood.counts().attempts) / flood_seconds : 0;
        state.SetIterationTime(flood_seconds);
    }
    state.counters["alone_sections_per_s"] = alone;
    state.counters["flooded_sections_per_s"] = flooded;
    state.counters["flooded_to_alone_ratio"] = alone > 0 ? flooded / alone : 0;
    state.counters["stranger_sessions_per_s"] = upgrades_per_second;
    a->send("quit");
}

} // namespace

BENCHMARK(BM_DagSyncBetweenNodes)->Arg(50000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK(BM_DagSyncUnderStrangerFlood)->Arg(50000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
