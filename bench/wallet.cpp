// The wallet page's files and models. Measured: a history page's state
// look-ups (50 hashes) against a transaction state file of 10^6 rows, without
// the hash index (as older files are) and with it; loading the notifications
// list from a file of 100 000 rows (the newest 10 000 shown); and 100 000
// rows given to a list model in one insertion next to one insertion each;
// and the balances of a profile of 100 wallets refreshed on a node whose DAG
// holds 10 000 sections (what the GUI thread spends per refresh).

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include "SRC/wallet/notification_controller.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "app/wallet/wallet_fixture.h"
#include "SRC/wallet/trx_status_cache.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"
#include "utils/variant_model.h"

namespace fs = std::filesystem;

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench_wallet";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::string hashOf(long i) { return "hash-" + std::to_string(i); }

// A state file of `rows` rows in a folder of its own; with `indexed` the
// program's index is made, otherwise the table is left as older files are.
struct StateFile {
    StateFile(long rows, bool indexed) {
        const fs::path file = dir.path() / "TrxCache.db";
        DbConnector db(file.string());
        db.open();
        db.query("CREATE TABLE IF NOT EXISTS CacheStatusTransactions (hash              TEXT   NOT NULL, status      "
                 "      INT    NOT NULL);");
        db.query("BEGIN;");
        for (long i = 0; i < rows; ++i) db.insert("CacheStatusTransactions", {{"hash", hashOf(i)}, {"status", "0"}});
        db.query("COMMIT;");
        db.close();
        cache = std::make_unique<TrxStatusCache>(file.string());
        if (indexed) {
            cache->open();
        } else {
            plain = std::make_unique<DbConnector>(file.string());
            plain->open();
        }
    }
    test_support::TempDir dir;
    std::unique_ptr<TrxStatusCache> cache;
    std::unique_ptr<DbConnector> plain;
};

void BM_HistoryPageStates(benchmark::State& state) {
    const bool indexed = state.range(0) != 0;
    static std::unique_ptr<StateFile> files[2];
    auto& file = files[indexed ? 1 : 0];
    if (!file) file = std::make_unique<StateFile>(1000000, indexed);
    long next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const std::string hash = hashOf((next++ * 7919) % 1000000);
            if (indexed) {
                benchmark::DoNotOptimize(file->cache->status(hash));
            } else {
                benchmark::DoNotOptimize(
                    file->plain->select("SELECT status FROM CacheStatusTransactions WHERE hash = ?1 LIMIT 1;",
                                        "CacheStatusTransactions", {{"hash", hash}}));
            }
        }
    }
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HistoryPageStates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadNotifications(benchmark::State& state) {
    application();
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    { NotificationController made; } // the table
    {
        DbConnector db(std::string("tmp/NotificationCache.db"));
        db.open();
        db.query("BEGIN;");
        for (long i = 0; i < state.range(0); ++i)
            db.insert("Notifications", {{"type", "0"},
                                        {"amount", "1.5"},
                                        {"sender", std::string(40, 'a')},
                                        {"receiver", std::string(40, 'b')},
                                        {"hash", hashOf(i)},
                                        {"timestamp", std::to_string(1700000000 + i)},
                                        {"message", ""}});
        db.query("COMMIT;");
    }
    for (auto _ : state) {
        NotificationController list;
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_LoadNotifications)->Arg(100000)->Unit(benchmark::kMillisecond);

QVariantList someRows(long count) {
    QVariantList rows;
    rows.reserve(count);
    for (long i = 0; i < count; ++i)
        rows.append(QVariantMap{{"hash", QString::number(i)}, {"amount", "1.5"}, {"statusTx", "Approved"}});
    return rows;
}

void BM_ModelAppends(benchmark::State& state) {
    const QVariantList rows = someRows(state.range(0));
    for (auto _ : state) {
        VariantModel model(nullptr, {"hash", "amount", "statusTx"});
        model.appends(rows);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ModelAppends)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ModelAppendEach(benchmark::State& state) {
    const QVariantList rows = someRows(state.range(0));
    for (auto _ : state) {
        VariantModel model(nullptr, {"hash", "amount", "statusTx"});
        for (const QVariant& row : rows) model.append(row.toMap());
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ModelAppendEach)->Arg(100000)->Unit(benchmark::kMillisecond);

// 100 wallets (the system actor, the main one and 98 made), 10 000 sections:
// the network actor's genesis, a minting of its coins and a transfer to
// every wallet in section 1, then one transfer a section to an actor outside
// the profile. (The genesis moves no coins: without the minting the balance
// cache's folds would remove those later transfers as overdrawn.)
void BM_UpdateBalances(benchmark::State& state) {
    application();
    const int sections = static_cast<int>(state.range(0));
    wallet_test::WalletNode w;
    std::vector<ActorId> wallets{w.system.id_, w.mainActor.id_};
    while (wallets.size() < 100) wallets.push_back(w.accounts().create_wallet(ActorId(), "w").id_);
    Actor<KeyPrivate> stranger;
    stranger.create(ActorType::User);
    std::vector<Transaction> transfers;
    transfers.reserve(static_cast<std::size_t>(sections) + wallets.size() + 1);
    std::uint64_t stamp = 1700000001000;
    transfers.push_back(wallet_test::makeTx(TransactionType::Minting, w.network, w.network.id_, "1000", 1, stamp));
    for (const ActorId& wallet : wallets)
        transfers.push_back(wallet_test::makeTx(TransactionType::Regular, w.network, wallet, "0.01", 1, stamp += 1000));
    for (int n = 2; n < sections; ++n)
        transfers.push_back(
            wallet_test::makeTx(TransactionType::Regular, w.network, stranger.id_, "0.01", n, stamp += 1000));
    if (!w.makeReady(transfers)) {
        state.SkipWithError("the DAG did not become Ready");
        return;
    }
    WalletUIController& c = w.makeController();
    c.startControl();
    // Every wallet's transfer was taken in.
    const double expected = 0.01 * static_cast<double>(wallets.size());
    if (c.wallets()->rowCount() != 100 || std::abs(c.estimatedBalance().toDouble() - expected) > 1e-6) {
        state.SkipWithError("the wallet list is not the profile's 100 wallets with every transfer");
        return;
    }
    // The sections above 1 kept their transfers: none overdrew the sender.
    const auto theirs = w.dag().calculate_balances({stranger.id_}, std::nullopt);
    const auto held = theirs.find({stranger.id_, wallet_test::coin()});
    if (held == theirs.end() ||
        std::abs(std::stod(held->second.to_string(NumeralBase::Decimal)) - 0.01 * (sections - 2)) > 1e-6) {
        state.SkipWithError("the transfers of the later sections were not all kept");
        return;
    }
    for (auto _ : state) c.updateBalances();
    state.counters["wallets"] = static_cast<double>(c.wallets()->rowCount());
    state.counters["all"] = c.estimatedBalance().toDouble();
}
BENCHMARK(BM_UpdateBalances)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
