// Transaction verification against raw Ed25519 verification on one core, the
// whole proof of a received transfer on DAGs of 120 and 10 000 sections, and
// balances for 10 000 actors.
//
// Run as bench_dag; the VerifyAgainstRaw line reports both rates measured in
// the same loop and their ratio (the goal is a ratio of 0.8 or more).

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sodium.h>

#include "chain/actor.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_cache.h"
#include "chain/dag_network.h"
#include "chain/section.h"
#include "chain/transaction.h"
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
    void broadcast_transaction_result(const TransactionResult&) override {}
    void send_hash_interval(const HashInterval&) override {}
    void request_sync_last_info() override {}
    Actor<KeyPublic> actor_requesting(const ActorId& id) override {
        const auto it = actors.find(id);
        return it == actors.end() ? Actor<KeyPublic>() : it->second;
    }
    std::map<ActorId, Actor<KeyPublic>> actors;
};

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
    const std::string message = t.hash();
    const auto signature = t.signature();
    const auto& key = a.key_.public_key();
    using Clock = std::chrono::steady_clock;
    Clock::duration raw{};
    Clock::duration full{};
    constexpr int kBatch = 64;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(crypto_sign_verify_detached(
                signature.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(), key.data()));
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(t.verify(sender));
        const auto t2 = Clock::now();
        raw += t1 - t0;
        full += t2 - t1;
    }
    const double count = static_cast<double>(state.iterations()) * kBatch;
    const double raw_rate = count / std::chrono::duration<double>(raw).count();
    const double full_rate = count / std::chrono::duration<double>(full).count();
    state.counters["raw_per_s"] = raw_rate;
    state.counters["transactions_per_s"] = full_rate;
    state.counters["ratio"] = full_rate / raw_rate;
}
BENCHMARK(BM_VerifyAgainstRaw)->Unit(benchmark::kMillisecond);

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
    for (long long from = 1; from < sections; from += 500) {
        std::set<Transaction> history;
        for (long long s = from; s < std::min(sections, from + 500); ++s)
            for (int i = 0; i < 20; ++i) history.insert(transfer(a, b.id_, s, static_cast<std::uint64_t>(s * 100 + i)));
        dag.save_transactions(history);
    }
    const Transaction t = transfer(a, b.id_, sections, 99999999);
    const auto signature = t.signature();
    const std::string message = t.hash();
    const auto& key = a.key_.public_key();
    using Clock = std::chrono::steady_clock;
    Clock::duration raw{};
    Clock::duration proofs{};
    constexpr int kBatch = 16;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(crypto_sign_verify_detached(
                signature.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(), key.data()));
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(dag.prove_transaction(t, {}));
        const auto t2 = Clock::now();
        raw += t1 - t0;
        proofs += t2 - t1;
    }
    const double count = static_cast<double>(state.iterations()) * kBatch;
    const double raw_rate = count / std::chrono::duration<double>(raw).count();
    const double proof_rate = count / std::chrono::duration<double>(proofs).count();
    state.counters["raw_per_s"] = raw_rate;
    state.counters["proofs_per_s"] = proof_rate;
    state.counters["ratio"] = proof_rate / raw_rate;
    if (dag.prove_transaction(t, {}) != TransactionProveError::NoError) state.SkipWithError("the transfer is refused");
}
BENCHMARK(BM_ProveTransfer)->Arg(120)->Arg(10000)->Unit(benchmark::kMillisecond);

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
