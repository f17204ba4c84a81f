// The transaction side of the wallet page's controller: live rows and their
// states, history pages from the node's real transaction cache, the texts
// and notification events of own transfers.

#include <algorithm>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/wallet/trx_status_cache.h"
#include "app/wallet/wallet_fixture.h"
#include "chain/dag_packets.h"
#include "utils/db_connector.h"

namespace {

using node_test::spin_for;
using node_test::spin_until;
using wallet_test::coin;
using wallet_test::makeTx;
using wallet_test::ModelWatch;
using wallet_test::WalletNode;

QString id(const ActorId& actor) { return QString::fromStdString(actor.text()); }

// The status rows the cache file holds for a hash.
std::vector<std::string> cacheRows(const std::string& hash) {
    DbConnector db(std::string("tmp/TrxCache.db"));
    if (!db.open()) return {};
    std::vector<std::string> statuses;
    for (const DbRow& row : db.select("SELECT status FROM CacheStatusTransactions WHERE hash = ?1;",
                                      TrxStatusCache::kTable, {{"hash", hash}}))
        statuses.push_back(row.at("status"));
    return statuses;
}

int rowOf(const VariantModel& model, const std::string& hash) {
    return model.findIndexByField("hash", QString::fromStdString(hash));
}

QString statusOf(const VariantModel& model, const std::string& hash) {
    const int row = rowOf(model, hash);
    return row < 0 ? QString() : model.get(row).value("statusTx").toString();
}

// A controller showing the main wallet's (empty) history.
struct Shown {
    explicit Shown(WalletNode& node, bool hideRewards = false) : w(node), c(w.makeController()) {
        c.startControl();
        c.showWalletTransactions(id(w.mainActor.id_), hideRewards);
        spin_for(50);
    }
    WalletNode& w;
    WalletUIController& c;
};

TEST(WalletStates, AnOwnTransferGoesThroughItsStates) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady({makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "100", 1, 1700000001000)}));
    Shown s(w);
    WalletUIController& c = s.c;
    VariantModel& list = *c.txs();
    ModelWatch watch(&list);
    qint64 now = 1800000000000;
    c.setClock([&] { return now; });
    QSignalSpy approved(&c, &WalletUIController::txApproved);
    QSignalSpy rejected(&c, &WalletUIController::txRejected);
    QSignalSpy lines(&c, &WalletUIController::message);
    QSignalSpy notes(&c, &WalletUIController::notificationTx);
    const auto send = [&](const char* amount, std::uint64_t at) {
        const Transaction t = makeTx(TransactionType::Regular, w.mainActor, w.network.id_, amount, 1, at);
        w.dag().add_sent_transaction(t);
        return t;
    };
    const auto verdict = [&](const Transaction& t, TransactionProveError error) {
        w.dag().network_transaction_result(TransactionResult{t.section(), t.hash(), error});
        spin_for(20);
    };

    // Sent: a "Processing" row at the top and (hash, 1).
    const Transaction paid = send("2", now);
    ASSERT_EQ(rowOf(list, paid.hash()), 0);
    EXPECT_EQ(statusOf(list, paid.hash()), "Processing");
    EXPECT_EQ(cacheRows(paid.hash()), std::vector<std::string>{"1"});
    // Approved: the row goes, the state is 0, and the stored transaction
    // comes back through the cache's selfTxAdded as "Approved".
    verdict(paid, TransactionProveError::NoError);
    ASSERT_EQ(approved.size(), 1);
    EXPECT_EQ(approved.at(0).at(0).toString(), QString::fromStdString(paid.hash()));
    EXPECT_EQ(statusOf(list, paid.hash()), "Approved");
    EXPECT_EQ(cacheRows(paid.hash()), std::vector<std::string>{"0"});
    // This node's own send is told by the send form: the alerts list has it
    // (type 1), no banner line covers the form's lines.
    EXPECT_EQ(lines.size(), 0) << (lines.isEmpty() ? "" : lines.at(0).at(0).toString().toStdString());
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(notes.at(0).at(1).toInt(), 1);

    // Rejected while its row is shown: the row fails in place.
    const Transaction refused = send("3", now);
    verdict(refused, TransactionProveError::SenderBalanceBelowZero);
    EXPECT_EQ(statusOf(list, refused.hash()), "Failed");
    EXPECT_EQ(cacheRows(refused.hash()), std::vector<std::string>{"2"});
    EXPECT_EQ(rejected.size(), 1);

    // Rejected after the clean-up took its row: a "Failed" row at the top.
    const Transaction late = send("4", now - 10001);
    const Transaction fresh = send("5", now - 10000);
    c.cleanUp();
    EXPECT_LT(rowOf(list, late.hash()), 0);
    EXPECT_EQ(statusOf(list, fresh.hash()), "Processing"); // exactly 10 000 ms: kept
    verdict(late, TransactionProveError::SenderBalanceBelowZero);
    EXPECT_EQ(rowOf(list, late.hash()), 0);
    EXPECT_EQ(statusOf(list, late.hash()), "Failed");
    EXPECT_EQ(cacheRows(late.hash()), std::vector<std::string>{"2"});
    EXPECT_EQ(rejected.size(), 2);

    // Approved after the clean-up took its row: the file still learns it.
    now += 1;
    c.cleanUp();
    EXPECT_LT(rowOf(list, fresh.hash()), 0);
    verdict(fresh, TransactionProveError::NoError);
    EXPECT_EQ(cacheRows(fresh.hash()).front(), "0");

    // A rejection for a hash the DAG does not list: only the signal.
    const int rows = list.rowCount();
    emit w.node().dagTxNotApproved(wallet_test::number(1), std::string(64, 'f'));
    EXPECT_EQ(rejected.size(), 3);
    EXPECT_EQ(list.rowCount(), rows);
    // A sent hash the DAG no longer holds: no row.
    emit w.node().dagTxSended(wallet_test::number(1), std::string(64, 'e'));
    EXPECT_EQ(list.rowCount(), rows);
    EXPECT_EQ(watch.complaints(), 0U);
}

// The node's notice that a transfer went out reaches this thread queued,
// and may come after the founder's verdict has dropped the chain's record of
// the sending. The send is still this window's: its stored copy adds no
// "You have sent" line over the form's verdict, and the verdict is told.
TEST(WalletStates, ASentNoticeAfterTheVerdictStillKeepsTheSendToTheForm) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady({makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "100", 1, 1700000001000)}));
    Shown s(w);
    WalletUIController& c = s.c;
    QSignalSpy approved(&c, &WalletUIController::txApproved);
    QSignalSpy lines(&c, &WalletUIController::message);
    const Transaction t = makeTx(TransactionType::Regular, w.mainActor, w.network.id_, "2", 1, 1800000000000);
    {
        // Sent and approved on the node's side before this thread hears of
        // either.
        const QSignalBlocker held(&w.node());
        w.dag().add_sent_transaction(t);
        w.dag().network_transaction_result(TransactionResult{t.section(), t.hash(), TransactionProveError::NoError});
        spin_for(50);
    }
    ASSERT_FALSE(w.dag().sent_transaction(t.hash()).has_value());
    // What this thread then takes, in the order the node sent it.
    emit w.node().dagTxSended(t.section(), t.hash());
    emit w.node().dagTxApproved(t.section(), t.hash());
    emit w.node().selfTxAdded(t, 0);
    spin_for(20);
    ASSERT_EQ(approved.size(), 1);
    EXPECT_EQ(approved.at(0).at(0).toString(), QString::fromStdString(t.hash()));
    EXPECT_EQ(lines.size(), 0) << (lines.isEmpty() ? "" : lines.at(0).at(0).toString().toStdString());
    EXPECT_EQ(statusOf(*c.txs(), t.hash()), "Approved");
}

TEST(WalletStates, NothingBeforeTheDagIsReady) {
    WalletNode w;
    WalletUIController& c = w.makeController();
    c.showWalletTransactions(id(w.mainActor.id_), false);
    QSignalSpy messages(&c, &WalletUIController::message);
    const Transaction t = makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000001000);
    c.newTx(t, 0);
    EXPECT_EQ(c.txs()->rowCount(), 0);
    EXPECT_EQ(messages.size(), 0);
    EXPECT_TRUE(cacheRows(t.hash()).empty());
}

TEST(WalletHistory, PagesComeFromTheNodesCache) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    // 55 transfers in and out, and a reward, stored by the real cache before
    // the controller exists.
    std::vector<Transaction> stored;
    for (int i = 0; i < 55; ++i) {
        const bool in = i % 2 == 0;
        stored.push_back(in ? makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000100000 + i)
                            : makeTx(TransactionType::Regular, w.mainActor, w.network.id_, "0.5", 1,
                                     1700000100000 + i));
    }
    const Transaction reward = makeTx(TransactionType::Reward, w.network, w.mainActor.id_, "2", 1, 1700000200000);
    stored.push_back(reward);
    for (const Transaction& t : stored) emit w.dag().transaction_cache().add(t);

    WalletUIController& c = w.makeController();
    VariantModel& list = *c.txs();
    ModelWatch watch(&list);
    c.startControl();
    c.showWalletTransactions(id(w.mainActor.id_), false);
    ASSERT_TRUE(spin_until([&] { return list.rowCount() == 50; }));
    // Newest first: the reward, then the transfers.
    EXPECT_EQ(list.get(0).value("hash").toString(), QString::fromStdString(reward.hash()));
    EXPECT_EQ(list.get(0).value("statusTx").toString(), "Approved");
    EXPECT_TRUE(cacheRows(reward.hash()).empty());
    const Transaction& in = stored[54]; // even: received
    const Transaction& out = stored[53];
    const QVariantMap inRow = list.get(rowOf(list, in.hash()));
    const QVariantMap outRow = list.get(rowOf(list, out.hash()));
    EXPECT_TRUE(inRow.value("is_deposit").toBool());
    EXPECT_FALSE(outRow.value("is_deposit").toBool());
    EXPECT_EQ(inRow.value("participant").toString(), id(w.network.id_));
    EXPECT_EQ(outRow.value("participant").toString(), id(w.network.id_));
    EXPECT_EQ(outRow.value("wallet").toString(), id(w.mainActor.id_));
    EXPECT_EQ(outRow.value("amount").toString(), "0.5");
    EXPECT_EQ(outRow.value("section").toString(), "1");
    EXPECT_EQ(outRow.value("token").toString(), id(coin()));
    EXPECT_EQ(outRow.value("dateTx").toULongLong(), out.timestamp());
    EXPECT_EQ(cacheRows(out.hash()), std::vector<std::string>{"0"});

    // The next page: the 6 older ones, and the load ends.
    QSignalSpy loading(&c, &WalletUIController::txLoadingChanged);
    c.loadTransactions(list.get(49).value("dateTx").toULongLong());
    EXPECT_TRUE(c.txLoading());
    c.loadTransactions(1); // while a page loads: nothing
    ASSERT_TRUE(spin_until([&] { return list.rowCount() == 56; }));
    EXPECT_FALSE(c.txLoading());
    EXPECT_EQ(loading.size(), 2);

    // Shown again: the file answers, and still holds one row per hash.
    c.showWalletTransactions(QString(), false);
    ASSERT_TRUE(spin_until([&] { return list.rowCount() == 50; }));
    EXPECT_EQ(statusOf(list, out.hash()), "Approved");
    EXPECT_EQ(cacheRows(out.hash()), std::vector<std::string>{"0"});

    // Hidden rewards: the page leaves them out.
    c.showWalletTransactions(QString(), true);
    spin_for(100);
    EXPECT_LT(rowOf(list, reward.hash()), 0);
    EXPECT_EQ(watch.complaints(), 0U);
}

TEST(WalletHistory, APageOfThePreviousWalletIsDropped) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    const Actor<KeyPrivate> other = w.accounts().create_wallet(ActorId(), "Other");
    emit w.dag().transaction_cache().add(
        makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000100000));
    const Transaction theirs = makeTx(TransactionType::Regular, w.network, other.id_, "1", 1, 1700000100001);
    emit w.dag().transaction_cache().add(theirs);

    WalletUIController& c = w.makeController();
    c.startControl();
    c.showWalletTransactions(id(w.mainActor.id_), false);
    c.loadTransactions(1700000100005); // the answer is still queued
    EXPECT_TRUE(c.txLoading());
    c.showWalletTransactions(id(other.id_), false);
    EXPECT_FALSE(c.txLoading());
    spin_for(200);
    ASSERT_EQ(c.txs()->rowCount(), 1);
    EXPECT_EQ(c.txs()->get(0).value("hash").toString(), QString::fromStdString(theirs.hash()));
    // A wallet id that is no actor id changes nothing.
    c.showWalletTransactions("zz", false);
    EXPECT_EQ(c.currentWallet(), other.id_);
    EXPECT_EQ(c.txs()->rowCount(), 1);
}

// The page asks again for the wallet it shows (a rebuilt wallet list, the
// back button): the answer to the earlier question no longer lands in the
// list, which would hold each transfer twice.
TEST(WalletHistory, AskingAgainListsEachTransferOnce) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    for (int i = 0; i < 3; ++i)
        emit w.dag().transaction_cache().add(
            makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000100000 + i));
    WalletUIController& c = w.makeController();
    c.startControl();
    c.showWalletTransactions(id(w.mainActor.id_), false);
    c.showWalletTransactions(id(w.mainActor.id_), false);
    c.showWalletTransactions("", false);
    ASSERT_TRUE(spin_until([&] { return c.txs()->rowCount() == 3; }));
    spin_for(200);
    EXPECT_EQ(c.txs()->rowCount(), 3);
    // Later pages and questions are answered as before.
    c.showWalletTransactions(id(w.mainActor.id_), true);
    ASSERT_TRUE(spin_until([&] { return c.txs()->rowCount() == 3; }));
    spin_for(200);
    EXPECT_EQ(c.txs()->rowCount(), 3);
}

TEST(WalletTexts, OwnTransactionsAreAnnouncedPerWallet) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    const Actor<KeyPrivate> second = w.accounts().create_wallet(ActorId(), "Second");
    Shown s(w);
    WalletUIController& c = s.c;
    QSignalSpy messages(&c, &WalletUIController::message);
    QSignalSpy mining(&c, &WalletUIController::miningMessage);
    QSignalSpy notes(&c, &WalletUIController::notificationTx);
    const auto reset = [&] {
        messages.clear();
        mining.clear();
        notes.clear();
    };

    c.newTx(makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "0.1234567", 1, 1700000001000), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(),
              "You have received 0.123 KELT from user " + id(w.network.id_));
    EXPECT_EQ(notes.at(0).at(1).toInt(), 0);
    reset();
    c.newTx(makeTx(TransactionType::Regular, w.mainActor, w.network.id_, "5", 1, 1700000001001), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "You have sent 5 KELT to user " + id(w.network.id_));
    EXPECT_EQ(notes.at(0).at(1).toInt(), 1);
    reset();

    // Between two wallets of the profile: both texts, in the key order of
    // the two ids.
    c.newTx(makeTx(TransactionType::Regular, w.mainActor, second.id_, "1.5", 1, 1700000001002), 0);
    ASSERT_EQ(messages.size(), 2);
    const QString sent = "You have sent 1.5 KELT to user " + id(second.id_);
    const QString received = "You have received 1.5 KELT from user " + id(w.mainActor.id_);
    const bool mainFirst = w.mainActor.id_.text() < second.id_.text();
    EXPECT_EQ(messages.at(0).at(0).toString(), mainFirst ? sent : received);
    EXPECT_EQ(messages.at(1).at(0).toString(), mainFirst ? received : sent);
    EXPECT_EQ(notes.at(0).at(1).toInt(), mainFirst ? 1 : 0);
    reset();

    // Minted coins, and coins to the zero actor.
    c.newTx(makeTx(TransactionType::Minting, w.network, second.id_, "3", 1, 1700000001003), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "You have received 3 minted KELT");
    reset();

    // A reward: once, for the receiver, however many wallets (3 here).
    const Transaction reward = makeTx(TransactionType::Reward, w.network, w.mainActor.id_, "2", 1, 1700000001004);
    c.newTx(reward, 0);
    ASSERT_EQ(mining.size(), 1);
    EXPECT_EQ(mining.at(0).at(0).toString(), "You have received 2 KELT in mining rewards");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0).at(1).toInt(), 2);
    EXPECT_TRUE(cacheRows(reward.hash()).empty());
    reset();

    // An unknown status shows and stores -1.
    const Transaction odd = makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000001005);
    c.newTx(odd, 5);
    EXPECT_EQ(statusOf(*c.txs(), odd.hash()), "-1");
    EXPECT_EQ(cacheRows(odd.hash()), std::vector<std::string>{"-1"});
    // Another wallet's transaction is announced but not listed.
    const Transaction elsewhere = makeTx(TransactionType::Regular, w.network, second.id_, "1", 1, 1700000001006);
    c.newTx(elsewhere, 0);
    EXPECT_LT(rowOf(*c.txs(), elsewhere.hash()), 0);

    // A light DAG announces no reward.
    reset();
    w.dag().set_mode(DagMode::Light);
    ASSERT_EQ(w.dag().status(), DagStatus::Ready);
    c.newTx(makeTx(TransactionType::Reward, w.network, w.mainActor.id_, "2", 1, 1700000001007), 0);
    EXPECT_EQ(mining.size(), 0);
    EXPECT_EQ(notes.size(), 0);
}

TEST(WalletTexts, HiddenRewardsAddNoRow) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    Shown s(w, true);
    const Transaction reward = makeTx(TransactionType::Reward, w.network, w.mainActor.id_, "2", 1, 1700000001000);
    const Transaction paid = makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1", 1, 1700000001001);
    s.c.newTx(reward, 0);
    s.c.newTx(paid, 0);
    ASSERT_EQ(s.c.txs()->rowCount(), 1);
    EXPECT_EQ(rowOf(*s.c.txs(), paid.hash()), 0);
    EXPECT_TRUE(cacheRows(reward.hash()).empty());
}

TEST(WalletStatusFile, OneRowPerHashAndOldDuplicatesReadTheSame) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    {
        // A file as older programs wrote it: no index, a hash twice.
        std::filesystem::create_directory("tmp");
        DbConnector db(std::string("tmp/TrxCache.db"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE IF NOT EXISTS CacheStatusTransactions (hash              TEXT   NOT "
                             "NULL, status            INT    NOT NULL);"));
        db.insert("CacheStatusTransactions", {{"hash", "h1"}, {"status", "1"}});
        db.insert("CacheStatusTransactions", {{"hash", "h1"}, {"status", "0"}});
    }
    TrxStatusCache cache("tmp/TrxCache.db");
    ASSERT_TRUE(cache.open());
    EXPECT_EQ(cache.status("h1"), 1);
    cache.store("h1", 0);
    EXPECT_EQ(cacheRows("h1"), (std::vector<std::string>{"0", "0"}));
    cache.store("h2", 2);
    cache.store("h2", 0);
    EXPECT_EQ(cacheRows("h2"), std::vector<std::string>{"0"});
    EXPECT_FALSE(cache.status("missing").has_value());
    DbConnector db(std::string("tmp/TrxCache.db"));
    ASSERT_TRUE(db.open());
    const auto plan = db.select("EXPLAIN QUERY PLAN SELECT status FROM CacheStatusTransactions WHERE hash = 'x';");
    std::string detail;
    for (const DbRow& row : plan)
        if (row.count("detail")) detail += row.at("detail");
    EXPECT_NE(detail.find("CacheStatusTransactions_hash"), std::string::npos) << detail;
}

} // namespace
