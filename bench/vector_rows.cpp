// Adding rows to one vector of the file store as the controller does it:
// each row is sealed (here: no security), stamped, signed and stored, which
// moves the lattice state kept in the file, and then the vector's content
// hash, which the catalogue keeps, is read from that state. The vector
// already holds N rows; the rate of adding rows at that size is measured
// with and without the hash, so the growth with N shows which part grows.
//
// Counters: rows_per_s (row and hash, the controller's path),
// rows_per_s_no_hash (the row alone), hash_ms (one content hash at N rows),
// open_ms (the state computed over all N rows once, as for a vector whose
// file holds no state yet), ordered_hash_ms (the ordered hash of N rows,
// which rows signed before the lattice hash still carry).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "chain/actor.h"
#include "dfs/dfs_utils.h"
#include "dfs/dfs_vector.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

Dfs::CollectionTemplate names_template() {
    Dfs::CollectionTemplate t = *Dfs::make_template("Names");
    Dfs::FieldBuilder key("wallet", Dfs::FieldType{1});
    key.m_unique = true;
    t.primary = key;
    t.append_fields({Dfs::FieldBuilder("name", Dfs::FieldType{1})});
    return t;
}

DbRow row_for(std::int64_t index) {
    return DbRow{{"wallet", "w" + std::to_string(index)}, {"name", "name of wallet " + std::to_string(index)}};
}

// N signed rows stored in one transaction: the vector as many single adds
// would have left it, without waiting for them.
void prefill(DfsVector& vector, const Actor<KeyPrivate>& actor, std::int64_t count) {
    DbConnector db(vector.path());
    db.open();
    db.query("BEGIN TRANSACTION");
    const std::uint64_t time = Dfs::now_ms();
    for (std::int64_t i = 0; i < count; ++i) {
        DbRow row = row_for(i);
        row["timestamp"] = std::to_string(time);
        row["status"] = "1";
        const auto signature = actor.key_.sign(*vector.signing_hash(row));
        row["actor"] = actor.id_.text();
        row["sign"] = std::string(signature->begin(), signature->end());
        db.replace("Vector", row);
    }
    db.query("COMMIT");
    db.close();
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_VectorRowAdd(benchmark::State& state) {
    const std::int64_t held = state.range(0);
    const std::int64_t added = held >= 100000 ? 20 : held >= 10000 ? 100 : 200;
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    Dfs::create_actor_dir(actor.id_);
    auto vector = DfsVector::create(nullptr, actor, actor.id_, Utils::calculate_hash("bench"), names_template(),
                                    Dfs::DataSecurity::None, {}, Dfs::FileType::Vector);
    if (!vector) {
        state.SkipWithError("vector not created");
        return;
    }
    prefill(*vector, actor, held);
    // The rows went in past the state: it is computed over them once.
    const auto open_start = Clock::now();
    benchmark::DoNotOptimize(vector->content_hash());
    const double open_seconds = seconds_since(open_start);
    const auto ordered_start = Clock::now();
    benchmark::DoNotOptimize(vector->ordered_content_hash());
    const double ordered_seconds = seconds_since(ordered_start);

    double with_hash = 0, without_hash = 0, hash_total = 0;
    std::int64_t next = held;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::int64_t i = 0; i < added; ++i) {
            DbRow row = row_for(next++);
            if (!vector->add_row(row)) state.SkipWithError("row refused");
            const auto hash_start = Clock::now();
            benchmark::DoNotOptimize(vector->content_hash());
            hash_total += seconds_since(hash_start);
        }
        with_hash = seconds_since(start);
        const auto plain_start = Clock::now();
        for (std::int64_t i = 0; i < added; ++i) {
            DbRow row = row_for(next++);
            if (!vector->add_row(row)) state.SkipWithError("row refused");
        }
        without_hash = seconds_since(plain_start);
        state.SetIterationTime(with_hash);
    }
    state.counters["rows_per_s"] = static_cast<double>(added) / with_hash;
    state.counters["rows_per_s_no_hash"] = static_cast<double>(added) / without_hash;
    state.counters["hash_ms"] = 1000.0 * hash_total / static_cast<double>(added);
    state.counters["open_ms"] = 1000.0 * open_seconds;
    state.counters["ordered_hash_ms"] = 1000.0 * ordered_seconds;
}

BENCHMARK(BM_VectorRowAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
