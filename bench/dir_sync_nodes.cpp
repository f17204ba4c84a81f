// Directory synchronisation between two node processes, each in a network
// namespace of its own: A holds 100 000 signed catalogue rows, B starts empty
// with A as its first node. Measures from B's connection until B's catalogue
// holds all of A's rows (rows per second), next to storing the same number
// of rows in a local catalogue through DbConnector, and reports the ratio.
// Needs root for the namespaces; skips otherwise.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "dfs/dir_row_forms.h"
#include "dfs/dirs_file.h"
#include "support/node_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace {

using test_support::LineProcess;

std::unique_ptr<LineProcess> start_node(const test_support::NodeNetwork& network, int node,
                                        const test_support::TempDir& folder, long long rows) {
    const std::string first_node = node == 0 ? std::string("-") : network.founder_address(node);
    return std::make_unique<LineProcess>(network.in_namespace(
        node, {MIRELK_TEST_NODE, "--data", folder.path().string(), "--first-node", first_node, "--custom", "0",
               "--dfs-seed", std::to_string(rows)}));
}

long long rows_of(LineProcess& node) {
    node.send("dfs-rows");
    const auto line = node.wait_line("DFS_ROWS ", 10000);
    return line ? std::stoll(line->substr(9)) : -1;
}

// Rows per second of the same number of rows stored locally: one
// transaction of INSERT OR IGNORE statements, as the merge stores them.
double local_rows_per_second(long long count) {
    test_support::TempDir folder;
    test_support::CurrentDirGuard cwd(folder.path());
    std::filesystem::create_directories("dfs");
    auto db = Dfs::Tables::DirsFile::open();
    if (!db) return 0;
    const ActorId owner(std::string(40, 'b'));
    std::vector<DbRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (long long i = 0; i < count; ++i) {
        Dfs::DirRow row;
        row.actor_id = owner;
        row.owner_id = owner;
        row.file_id = Utils::calculate_hash("local" + std::to_string(i));
        if (i > 0) row.prev_file_id = Utils::calculate_hash("local" + std::to_string(i - 1));
        row.hash = row.file_id;
        row.name = "file-" + std::to_string(i) + ".bin";
        row.size = 1000;
        row.created = row.last_modified = 1700000000000ull + static_cast<std::uint64_t>(i);
        rows.push_back(DbConnector::to_row(row));
    }
    const auto start = std::chrono::steady_clock::now();
    (*db)->query("BEGIN TRANSACTION");
    for (const DbRow& row : rows) (*db)->insert("ActorsFiles", row);
    (*db)->query("COMMIT");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    (*db)->close();
    return seconds > 0 ? static_cast<double>(count) / seconds : 0;
}

void BM_DirectorySyncBetweenNodes(benchmark::State& state) {
    const auto rows = state.range(0);
    // A is the first node, B dials it.
    test_support::NodeNetwork network(2);
    if (!network.available()) {
        state.SkipWithError(network.skip_reason().c_str());
        return;
    }
    test_support::TempDir folder_a, folder_b;
    auto a = start_node(network, 0, folder_a, rows);
    if (!a->wait_line("READY ", 600000) || rows_of(*a) < rows) {
        state.SkipWithError("node A could not store its rows");
        return;
    }

    double synced_per_second = 0;
    long long stored = 0;
    for (auto _ : state) {
        auto b = start_node(network, 1, folder_b, 0);
        if (!b->wait_line("ACTIVE ", 60000)) {
            state.SkipWithError("node B did not connect");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto limit = start + std::chrono::minutes(10);
        while ((stored = rows_of(*b)) < rows && std::chrono::steady_clock::now() < limit) b->drain(100);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        synced_per_second = seconds > 0 ? static_cast<double>(stored) / seconds : 0;
    }
    const double local = local_rows_per_second(rows);
    state.counters["synced_rows_per_s"] = synced_per_second;
    state.counters["local_insert_rows_per_s"] = local;
    state.counters["sync_to_local_ratio"] = local > 0 ? synced_per_second / local : 0;
    state.counters["stored_by_b"] = static_cast<double>(stored);
}

} // namespace

BENCHMARK(BM_DirectorySyncBetweenNodes)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
