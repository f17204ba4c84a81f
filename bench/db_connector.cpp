// Inserts and selects per second through DbConnector next to the same work on
// raw SQLite prepared statements, with one and with four threads. Every
// thread has its own database file, so the four-thread rows show whether
// connections to different databases wait for each other (they should not:
// the lock is per database), given four free cores.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include <sqlite3.h>

#include "utils/db_connector.h"

namespace {

namespace fs = std::filesystem;

// Preloaded ids run from 1 to this number, and the select benchmarks draw from the same range, so
// each lookup finds its row.
constexpr int kPreloadedRows = 10000;
// It lives as long as the program, which is what allows the raw statements to bind it with
// SQLITE_STATIC, meaning SQLite keeps the pointer and makes no copy.
const std::string kValue(64, 'v');

// The static local is set up once even when four benchmark threads call this together, so they all
// get the same folder. The random suffix keeps separate runs apart.
fs::path bench_folder() {
    static const fs::path folder = [] {
        std::random_device device;
        auto path = fs::temp_directory_path() / ("mirelk-bench-" + std::to_string(device()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// Thread 2 of the raw insert gets "raw-insert-2.db", so neither threads nor benchmarks share a
// file.
std::string database_name(const char* kind, int thread) {
    return (bench_folder() / (std::string(kind) + "-" + std::to_string(thread) + ".db")).string();
}

// The error_code overload does not throw, so a file that does not exist yet is fine.
void fresh(const std::string& name) {
    std::error_code ec;
    fs::remove(name, ec);
}

// Without syncing, the numbers measure the statement path rather than the disk.
constexpr const char* kSchema = "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)";
constexpr const char* kNoSync = "PRAGMA synchronous=OFF";

// The library may call this function several times with growing iteration counts. Each call
// therefore starts from a deleted file, since the table is created again and the ids start over at
// 1. Opening and creating happen before the loop and are not timed.
void connector_insert(benchmark::State& state) {
    const auto name = database_name("connector-insert", state.thread_index());
    fresh(name);
    DbConnector db(name);
    db.open();
    db.query(kNoSync);
    db.query(kSchema);
    std::int64_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.insert("t", {{"id", std::to_string(++id)}, {"v", kValue}}));
    }
    state.SetItemsProcessed(state.iterations());
    db.close();
    fresh(name);
}

void raw_insert(benchmark::State& state) {
    const auto name = database_name("raw-insert", state.thread_index());
    fresh(name);
    sqlite3* db = nullptr;
    sqlite3_open(name.c_str(), &db);
    sqlite3_exec(db, kNoSync, nullptr, nullptr, nullptr);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    // OR IGNORE would skip a duplicate id without an error, but rising ids in a new file produce
    // none.
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO t (id, v) VALUES (?, ?)", -1, &statement, nullptr);
    std::int64_t id = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(statement, 1, ++id);
        sqlite3_bind_text(statement, 2, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(statement));
        // The statement has to be reset before its parameters can be bound again for the next row.
        sqlite3_reset(statement);
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(statement);
    sqlite3_close(db);
    fresh(name);
}

// Fills the table on a connection of its own, closed before the measured one opens. One
// transaction around all the inserts avoids a commit for each of the 10000 rows.
void preload(const std::string& name) {
    fresh(name);
    sqlite3* db = nullptr;
    sqlite3_open(name.c_str(), &db);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t (id, v) VALUES (?, ?)", -1, &statement, nullptr);
    for (int i = 1; i <= kPreloadedRows; ++i) {
        sqlite3_bind_int64(statement, 1, i);
        sqlite3_bind_text(statement, 2, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void connector_select(benchmark::State& state) {
    const auto name = database_name("connector-select", state.thread_index());
    preload(name);
    DbConnector db(name);
    db.open();
    // Seeding with the thread index gives the connector and the raw select the same sequence of
    // ids on the same thread.
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<int> pick(1, kPreloadedRows);
    for (auto _ : state) {
        auto rows = db.select("SELECT v FROM t WHERE id = ?", "t", {{"id", std::to_string(pick(random))}});
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations());
    db.close();
    fresh(name);
}

void raw_select(benchmark::State& state) {
    const auto name = database_name("raw-select", state.thread_index());
    preload(name);
    sqlite3* db = nullptr;
    sqlite3_open(name.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT v FROM t WHERE id = ?", -1, &statement, nullptr);
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<int> pick(1, kPreloadedRows);
    for (auto _ : state) {
        sqlite3_bind_int64(statement, 1, pick(random));
        // The id is the primary key, so this yields one row and then ends with SQLITE_DONE.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The column's memory is only valid until the next step or reset, so the text is
            // copied out, using the byte count as its length.
            std::string value(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            benchmark::DoNotOptimize(value);
        }
        sqlite3_reset(statement);
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(statement);
    sqlite3_close(db);
    fresh(name);
}

} // namespace

// Real time is used so that time a thread spends waiting for a lock counts; CPU time would hide
// it.
BENCHMARK(connector_insert)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(raw_insert)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(connector_select)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(raw_select)->Threads(1)->Threads(4)->UseRealTime();

// Written out instead of BENCHMARK_MAIN so that the shared folder can be removed once all
// benchmarks have finished.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(bench_folder(), ec);
    return 0;
}
