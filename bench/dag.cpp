// Transaction verification against raw Ed25519 verification on one core, the
// whole proof and the whole intake of a received transfer on DAGs of 120 and
// 10 000 sections, the sender's lookup in the actor store, and balances for
// 10 000 actors.
//
// Run as bench_dag; the VerifyAgainstRaw, ProveTransfer and IntakeTransfer
// lines report both rates measured in the same loop and their ratio, by the
// wall clock and by the thread's CPU time (cpu_ratio, the steadier on a
// loaded machine). The goals: 0.8 or more for a verification, 0.5 or more
// for a proof and for an intake, the same at 10 000 sections as at 120.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <time.h>

#include "chain/actor.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_cache.h"
#include "chain/dag_network.h"
#include "chain/section.h"
#include "chain/transaction.h"
#include "tools/founding.h"
#include "utils/file_flush.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

namespace {

namespace fs = std::filesystem;

const ActorId kToken(std::string(chain::kNativeCoinTokenId));

BigNumber num(long long value) {
    BigNumber n;
    n = value;
    return n;
}

Actor<KeyPrivate> new_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor;
}

Transaction transfer(const Actor<KeyPrivate>& from, const ActorId& to, long long section, std::uint64_t time) {
    Transaction t;
    t.set_type(TransactionType::Regular);
    t.set_sender(from.id_);
    t.set_receiver(to);
    t.set_token(kToken);
    t.set_amount(BigNumberFloat(1));
    t.set_timestamp(time);
    t.set_prev_hashs({std::string(64, 'a'), std::string(64, 'b')});
    t.set_section(num(section));
    t.sign(from);
    return t;
}

// A data folder of its own, the current directory while it lives.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "mirelk-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(path_);
        OstrelSettings settings;
        settings.dag_mode = DagMode::Full;
        Utils::save_settings(settings);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::current_path(previous_, ec);
        fs::remove_all(path_, ec);
    }

private:
    fs::path path_;
    fs::path previous_;
};

class KnownActors : public DagNetwork {
public:
    void broadcast_transaction(const Transaction&) override {}
    void broadcast_transaction_result(const TransactionResult& result) override {
        if (result.error == TransactionProveError::NoError) ++approved;
    }
    void send_hash_interval(const HashInterval&) override {}
    void request_sync_last_info() override {}
    Actor<KeyPublic> actor_requesting(const ActorId& id) override {
        const auto it = actors.find(id);
        return it == actors.end() ? Actor<KeyPublic>() : it->second;
    }
    std::map<ActorId, Actor<KeyPublic>> actors;
    // Written from the Dag's writer thread too.
    std::atomic<long long> approved{0};
};

// Two loops timed side by side, each by the wall clock and by the thread's
// CPU time: on a loaded machine the wall clock also counts the time other
// processes hold the core, the CPU time does not.
class PairTimer {
public:
    template <typename First, typename Second>
    void run(First&& first, Second&& second) {
        const auto w0 = Wall::now();
        const auto c0 = cpu_now();
        first();
        const auto w1 = Wall::now();
        const auto c1 = cpu_now();
        second();
        const auto w2 = Wall::now();
        const auto c2 = cpu_now();
        wall_[0] += w1 - w0;
        wall_[1] += w2 - w1;
        cpu_[0] += c1 - c0;
        cpu_[1] += c2 - c1;
    }
    // Work that belongs to the second loop's count, timed into it alone.
    template <typename Second>
    void run_second(Second&& second) {
        const auto w0 = Wall::now();
        const auto c0 = cpu_now();
        second();
        wall_[1] += Wall::now() - w0;
        cpu_[1] += cpu_now() - c0;
    }
    // Rates of `count` runs of each loop: <first>_per_s, <second>_per_s and
    // ratio (second over first), and the same by CPU time with "cpu_".
    void report(benchmark::State& state, double count, const std::string& first, const std::string& second) const {
        const auto rate = [count](auto duration) { return count / std::chrono::duration<double>(duration).count(); };
        state.counters[first + "_per_s"] = rate(wall_[0]);
        state.counters[second + "_per_s"] = rate(wall_[1]);
        state.counters["ratio"] = rate(wall_[1]) / rate(wall_[0]);
        state.counters["cpu_" + first + "_per_s"] = rate(cpu_[0]);
        state.counters["cpu_" + second + "_per_s"] = rate(cpu_[1]);
        state.counters["cpu_ratio"] = rate(cpu_[1]) / rate(cpu_[0]);
    }

private:
    using Wall = std::chrono::steady_clock;
    static std::chrono::nanoseconds cpu_now() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }
    Wall::duration wall_[2]{};
    std::chrono::nanoseconds cpu_[2]{};
};

// libsodium's own check of the transaction's signature, `count` times.
void raw_verifies(const Transaction& t, const Actor<KeyPrivate>& sender, int count) {
    const std::string message = t.hash();
    const auto signature = t.signature();
    const auto& key = sender.key_.public_key();
    for (int i = 0; i < count; ++i)
        benchmark::DoNotOptimize(crypto_sign_verify_detached(
            signature.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(), key.data()));
}

void BM_RawEd25519Verify(benchmark::State& state) {
    const Actor<KeyPrivate> a = new_actor();
    const Transaction t = transfer(a, new_actor().id_, 1, 1);
    const std::string message = t.hash();
    const auto signature = t.signature();
    const auto& key = a.key_.public_key();
    for (auto _ : state) {
        const int rc = crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                                   message.size(), key.data());
        benchmark::DoNotOptimize(rc);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawEd25519Verify);

void BM_TransactionVerify(benchmark::State& state) {
    const Actor<KeyPrivate> a = new_actor();
    const Transaction t = transfer(a, new_actor().id_, 1, 1);
    const Actor<KeyPublic> sender = a.public_actor();
    for (auto _ : state) benchmark::DoNotOptimize(t.verify(sender));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TransactionVerify);

// Both in one loop, so that both rates come from the same conditions.
void BM_VerifyAgainstRaw(benchmark::State& state) {
    const Actor<KeyPrivate> a = new_actor();
    const Transaction t = transfer(a, new_actor().id_, 1, 1);
    const Actor<KeyPublic> sender = a.public_actor();
    PairTimer timer;
    constexpr int kBatch = 64;
    for (auto _ : state) {
        timer.run([&] { raw_verifies(t, a, kBatch); },
            [&] {
                for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(t.verify(sender));
            });
    }
    timer.report(state, static_cast<double>(state.iterations()) * kBatch, "raw", "transactions");
}
BENCHMARK(BM_VerifyAgainstRaw)->Unit(benchmark::kMillisecond);

// Sections 0 .. sections - 1: a's million coins in section 0, then 20 of
// a's transfers to b in each. False when a file was not written.
bool build_chain(Dag& dag, const Actor<KeyPrivate>& a, const Actor<KeyPrivate>& b, long long sections) {
    {
        std::set<Transaction> history;
        Transaction mint;
        mint.set_type(TransactionType::Reward);
        mint.set_sender(a.id_);
        mint.set_receiver(a.id_);
        mint.set_token(kToken);
        mint.set_amount(BigNumberFloat(1000000));
        mint.set_section(num(0));
        history.insert(mint);
        dag.save_transactions(history);
    }
    // The later sections' files are written straight, without the fsync,
    // range write and cache move of each store, the cache is moved once and
    // the disk flushed once: the same files and cache as storing them one by
    // one, in seconds.
    for (long long s = 1; s < sections; ++s) {
        Section stored{num(s), {}, std::nullopt};
        for (int i = 0; i < 20; ++i)
            stored.transactions.insert(transfer(a, b.id_, s, static_cast<std::uint64_t>(s * 100 + i)));
        if (!test_tools::write_section_file(dag, stored)) return false;
    }
    dag.update_range();
    dag.cache().update_and_announce();
    // On the disk before the timing starts, as stores one by one would
    // have left them: the first flush of the intake would wait for them.
    return Utils::flush_file_system(fs::current_path());
}

// The whole proof of a received transfer on a DAG of N sections with 20
// transfers each, beside raw Ed25519 verifications in the same loop: the
// proof's cost should not grow with the DAG (duplicate search and balance
// come from memory and the cache) and stay within twice a raw verification.
void BM_ProveTransfer(benchmark::State& state) {
    LogsManager::instance().set_console_echo(false);
    BenchFolder folder;
    KnownActors network;
    Dag dag(nullptr);
    dag.set_network(&network);
    const Actor<KeyPrivate> a = new_actor();
    const Actor<KeyPrivate> b = new_actor();
    network.actors[a.id_] = a.public_actor();
    network.actors[b.id_] = b.public_actor();
    const long long sections = state.range(0);
    if (!build_chain(dag, a, b, sections)) {
        state.SkipWithError("a section file was not written");
        return;
    }
    const Transaction t = transfer(a, b.id_, sections, 99999999);
    // The sections near the top come into memory with the first proof.
    if (dag.prove_transaction(t, {}) != TransactionProveError::NoError) {
        state.SkipWithError("the transfer is refused");
        return;
    }
    PairTimer timer;
    constexpr int kBatch = 16;
    for (auto _ : state) {
        timer.run([&] { raw_verifies(t, a, kBatch); },
            [&] {
                for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(dag.prove_transaction(t, {}));
            });
    }
    timer.report(state, static_cast<double>(state.iterations()) * kBatch, "raw", "proofs");
    if (dag.prove_transaction(t, {}) != TransactionProveError::NoError) state.SkipWithError("the transfer is refused");
}
BENCHMARK(BM_ProveTransfer)->Arg(120)->Arg(10000)->Unit(benchmark::kMillisecond);

// The intake of received transfers on a Ready DAG of N sections, as the
// dispatcher hands them over (rate limit, proof, storage with its flush,
// the cache's moves, the verdict), beside raw Ed25519 verifications in the
// same loop. Twenty transfers go into each new section above the top; the
// clock moves on by the rate interval before each, so one sender is never
// too frequent. The second argument is the intake group: 1 writes each
// transfer alone, Dag::kIntakeGroup is what the node uses. The third is 1
// for the node's background writer: then the groups are written beside the
// intake, and the write of what is still held at the end is timed into the
// intakes, so every counted transfer is on disk with its verdict out; the
// cpu_ figures then count the intake's thread only, the wall clock counts
// all. Without it the group's write is timed in the intake that fills it
// (the last, partial group is written after the timing). The goal: half the
// raw rate or more, the same at 10 000 sections as at 120.
void BM_IntakeTransfer(benchmark::State& state) {
    LogsManager::instance().set_console_echo(false);
    BenchFolder folder;
    KnownActors network;
    // The Dag's clock, which outlives it.
    std::uint64_t now = 1700000000000;
    Dag dag(nullptr);
    dag.set_network(&network);
    const Actor<KeyPrivate> a = new_actor();
    const Actor<KeyPrivate> b = new_actor();
    network.actors[a.id_] = a.public_actor();
    network.actors[b.id_] = b.public_actor();
    const long long sections = state.range(0);
    if (!build_chain(dag, a, b, sections)) {
        state.SkipWithError("a section file was not written");
        return;
    }
    dag.set_clock([&now] { return now; });
    dag.process_cached(false);
    if (dag.status() != DagStatus::Ready) {
        state.SkipWithError("the DAG is not ready");
        return;
    }
    dag.set_intake_group(static_cast<std::size_t>(state.range(1)));
    const bool background = state.range(2) != 0;
    dag.set_background_write(background);
    constexpr int kBatch = 16;
    long long taken = 0;
    std::vector<Transaction> batch;
    std::vector<std::uint64_t> times;
    PairTimer timer;
    for (auto _ : state) {
        batch.clear();
        times.clear();
        for (int i = 0; i < kBatch; ++i, ++taken) {
            times.push_back(now + static_cast<std::uint64_t>(i + 1) * Dag::kRateLimitMs);
            batch.push_back(transfer(a, b.id_, sections + taken / 20, times.back()));
        }
        bool refused = false;
        timer.run([&] { raw_verifies(batch.front(), a, kBatch); },
            [&] {
                for (int i = 0; i < kBatch; ++i) {
                    now = times[static_cast<std::size_t>(i)];
                    refused = !dag.network_transaction(batch[static_cast<std::size_t>(i)]) || refused;
                }
            });
        if (refused) {
            state.SkipWithError("a transfer was refused");
            return;
        }
    }
    if (background) {
        timer.run_second([&] {
            dag.set_background_write(false);
            dag.flush_intake();
        });
    }
    timer.report(state, static_cast<double>(state.iterations()) * kBatch, "raw", "intakes");
    dag.flush_intake();
    if (dag.pending_intake_count() != 0) state.SkipWithError("held transfers were not written");
    if (network.approved != taken) state.SkipWithError("a verdict is missing");
}
BENCHMARK(BM_IntakeTransfer)
    ->Args({120, 1, 0})
    ->Args({10000, 1, 0})
    ->Args({120, static_cast<std::int64_t>(Dag::kIntakeGroup), 0})
    ->Args({10000, static_cast<std::int64_t>(Dag::kIntakeGroup), 0})
    ->Args({120, static_cast<std::int64_t>(Dag::kIntakeGroup), 1})
    ->Args({10000, static_cast<std::int64_t>(Dag::kIntakeGroup), 1})
    ->Unit(benchmark::kMillisecond);

// The sender's record as the node's proof looks it up, from the actor
// store: a settled file is read and parsed once, then checked by its identity.
void BM_ActorLookup(benchmark::State& state) {
    LogsManager::instance().set_console_echo(false);
    BenchFolder folder;
    fs::create_directory("actors");
    ActorIndex index(nullptr);
    const Actor<KeyPrivate> a = new_actor();
    if (!index.add_actor(a.public_actor())) {
        state.SkipWithError("the actor was not stored");
        return;
    }
    // Files changed within the last second are read every time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    for (auto _ : state) benchmark::DoNotOptimize(index.get_actor_requesting(a.id_));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ActorLookup);

// Balances of 10 000 actors: cached rows for all of them plus 15 later
// sections to replay.
void BM_Balances10000Actors(benchmark::State& state) {
    BenchFolder folder;
    Dag dag(nullptr);
    std::vector<ActorId> actors;
    BalanceMap rows;
    for (int i = 0; i < 10000; ++i) {
        actors.emplace_back(fmt::format("{:040x}", i + 1));
        rows[{actors.back(), kToken}] = BigNumberFloat(i);
    }
    dag.cache().write_cached_balances(rows, num(40));
    std::set<Transaction> later;
    for (long long s = 0; s <= 55; ++s) {
        for (int i = 0; i < 20; ++i) {
            Transaction t;
            t.set_type(TransactionType::Regular);
            t.set_sender(actors[static_cast<std::size_t>((s * 20 + i) % 10000)]);
            t.set_receiver(actors[static_cast<std::size_t>((s * 20 + i + 1) % 10000)]);
            t.set_token(kToken);
            t.set_amount(BigNumberFloat(1));
            t.set_timestamp(static_cast<std::uint64_t>(i));
            t.set_section(num(s));
            later.insert(t);
        }
    }
    dag.save_transactions(later);
    for (auto _ : state) benchmark::DoNotOptimize(dag.calculate_balances(actors, std::nullopt));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Balances10000Actors)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
