// Wallets and balances of the wallet page's controller with a real node,
// its DAG written by the test.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/wallet/wallet_fixture.h"
#include "core/managers/network_fixture.h"

namespace {

using wallet_test::makeTx;
using wallet_test::ModelWatch;
using wallet_test::WalletNode;

QString id(const ActorId& actor) { return QString::fromStdString(actor.text()); }

// A light DAG that is not ready shows "~" for each wallet and for the sum, so that an unknown
// figure is not taken for zero.
TEST(WalletBalances, ALightDagShowsUnknownBalances) {
    WalletNode w(false, DagMode::Light);
    w.accounts().create_wallet(ActorId(), "Trips");
    WalletUIController& c = w.makeController();
    ModelWatch watch(c.wallets());
    c.startControl();
    // The system wallet, the main wallet and "Trips" make three.
    ASSERT_EQ(c.wallets()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(c.wallets()->get(row).value("balance").toString(), "~") << row;
    EXPECT_EQ(c.estimatedBalance(), "~");
    EXPECT_EQ(watch.complaints(), 0U);
}

// A light chain's figures are unknown until it is ready, at the login and
// on a refresh alike; once it is, the login and every refresh count them.
TEST(WalletBalances, ALightDagCountsItsBalancesOnceReady) {
    WalletNode w(false, DagMode::Light);
    WalletUIController& c = w.makeController();
    c.startControl();
    c.updateBalances();
    EXPECT_EQ(c.estimatedBalance(), "~") << "not ready: unknown on a refresh too";
    ASSERT_GT(c.wallets()->rowCount(), 0);
    EXPECT_EQ(c.wallets()->get(0).value("balance").toString(), "~");
    // Writes one transfer of 1.5 to the main wallet and makes the DAG ready. The controller exists
    // already and still has to be told through syncStatus.
    ASSERT_TRUE(w.makeReady({makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1.5", 1, 1700000001000)}));
    ASSERT_EQ(w.dag().status(), DagStatus::Ready);
    // Ready while nothing was seen syncing: the figures come at once.
    c.syncStatus(DagStatus::Ready);
    EXPECT_EQ(c.estimatedBalance(), "1.5");
    c.startControl();
    EXPECT_EQ(c.estimatedBalance(), "1.5") << "the login counts them as the refresh does";
    // Row order is not assumed; findIndexByField gives a negative index when nothing matches,
    // hence the check before get().
    const int row = c.wallets()->findIndexByField("wallet_id", id(w.mainActor.id_));
    ASSERT_GE(row, 0);
    EXPECT_EQ(c.wallets()->get(row).value("balance").toString(), "1.5");
}

// In the default mode an unready DAG gives empty texts instead of the "~" of a light one, and no
// amount counts as covered.
TEST(WalletBalances, ADagThatIsNotReadyKnowsNoBalance) {
    WalletNode w;
    WalletUIController& c = w.makeController();
    c.startControl();
    ASSERT_NE(w.dag().status(), DagStatus::Ready);
    EXPECT_TRUE(c.calcBalance().isEmpty());
    EXPECT_FALSE(c.hasSufficientBalance(id(w.mainActor.id_), "1"));
    QSignalSpy estimated(&c, &WalletUIController::estimatedBalanceChanged);
    c.updateBalances();
    // A refresh announces the estimate once even though no figure can be computed.
    EXPECT_EQ(estimated.size(), 1);
    EXPECT_EQ(c.estimatedBalance(), "");
    for (int row = 0; row < c.wallets()->rowCount(); ++row)
        EXPECT_EQ(c.wallets()->get(row).value("balance").toString(), "") << row;
}

TEST(WalletBalances, CoinBalancesPerWalletAndTheirSum) {
    WalletNode w;
    const Actor<KeyPrivate> second = w.accounts().create_wallet(ActorId(), "Savings");
    // A second token: the 7 sent in it must stay out of the main wallet's 1.5 and out of the sum.
    const TokenId other(std::string(40, 'a'));
    ASSERT_TRUE(w.makeReady({
        makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1.5", 1, 1700000001000),
        makeTx(TransactionType::Regular, w.network, second.id_, "2.25", 1, 1700000002000),
        makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "7", 1, 1700000003000, other),
    }));
    WalletUIController& c = w.makeController();
    ModelWatch watch(c.wallets());
    // calcBalance() works before startControl() has filled the list, because it reads the node and
    // not the rows.
    const QVariantMap balances = c.calcBalance();
    EXPECT_EQ(balances.value(id(w.mainActor.id_)).toString(), "1.5");
    EXPECT_EQ(balances.value(id(second.id_)).toString(), "2.25");
    // A wallet without transfers is "0" once the DAG is ready, in contrast to the empty text
    // before that.
    EXPECT_EQ(balances.value(id(w.system.id_)).toString(), "0");
    EXPECT_EQ(balances.value("all").toString(), "3.75");
    // Three wallets and the entry "all", which holds 1.5 + 2.25 = 3.75.
    EXPECT_EQ(balances.size(), 4);

    struct Ask {
        const char* amount;
        bool enough;
    };
    // The main wallet holds 1.5: exactly that much is enough and 0.0001 more is not. Zero,
    // negative, non-numeric and empty amounts are refused whatever the balance is.
    const Ask asks[] = {{"1.5", true}, {"1.4999", true}, {"1.5001", false}, {"0", false},
                        {"-1", false}, {"abc", false},   {"", false},       {"0.0000001", true}};
    for (const Ask& ask : asks)
        EXPECT_EQ(c.hasSufficientBalance(id(w.mainActor.id_), ask.amount), ask.enough) << ask.amount;
    // An id that is none of the profile's wallets has no balance to cover anything.
    EXPECT_FALSE(c.hasSufficientBalance(QString(40, 'b'), "1"));

    c.startControl();
    ASSERT_EQ(c.wallets()->rowCount(), 3);
    const int mainRow = c.wallets()->findIndexByField("wallet_id", id(w.mainActor.id_));
    const int systemRow = c.wallets()->findIndexByField("wallet_id", id(w.system.id_));
    const int secondRow = c.wallets()->findIndexByField("wallet_id", id(second.id_));
    // The status tells the kinds of wallet apart: 2 for the main one, 1 for the system one and 0
    // for an added one.
    EXPECT_EQ(c.wallets()->get(mainRow).value("status").toInt(), 2);
    EXPECT_EQ(c.wallets()->get(systemRow).value("status").toInt(), 1);
    EXPECT_EQ(c.wallets()->get(secondRow).value("status").toInt(), 0);
    EXPECT_EQ(c.wallets()->get(secondRow).value("balance").toString(), "2.25");
    EXPECT_EQ(c.estimatedBalance(), "3.75");
    EXPECT_EQ(watch.complaints(), 0U);
}

// In the default mode the refresh belongs to the change from syncing to ready, so a Ready that
// ends no sync does nothing. A light DAG differs: there, Ready alone brings the figures.
TEST(WalletBalances, ReadyTwiceRefreshesOnce) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    WalletUIController& c = w.makeController();
    QSignalSpy syncing(&c, &WalletUIController::syncingChanged);
    QSignalSpy estimated(&c, &WalletUIController::estimatedBalanceChanged);
    c.syncStatus(DagStatus::Ready); // not syncing: nothing
    EXPECT_EQ(syncing.size(), 0);
    c.syncStatus(DagStatus::Sync);
    EXPECT_TRUE(c.syncing());
    c.syncStatus(DagStatus::Ready);
    c.syncStatus(DagStatus::Ready);
    EXPECT_FALSE(c.syncing());
    // One signal for the start of the sync and one for its end; the second Ready adds neither a
    // signal here nor another refresh.
    EXPECT_EQ(syncing.size(), 2);
    EXPECT_EQ(estimated.size(), 1);

    QSignalSpy from(&c, &WalletUIController::syncFromChanged);
    QSignalSpy progress(&c, &WalletUIController::progressChanged);
    c.syncStarted(wallet_test::number(20), wallet_test::number(300));
    c.syncProgress(wallet_test::number(40));
    c.syncProgress(wallet_test::number(40));
    EXPECT_EQ(c.syncFrom(), "20");
    EXPECT_EQ(c.syncTo(), "300");
    EXPECT_EQ(c.progress(), "40");
    EXPECT_EQ(from.size(), 1);
    EXPECT_EQ(progress.size(), 3);
}

// startControl() is called again after a change of profile and must rebuild the list, not extend
// it: three rows become the two of the new profile.
TEST(WalletBalances, AnotherProfileLeavesOnlyItsWallets) {
    WalletNode w;
    w.accounts().create_wallet(ActorId(), "Old");
    WalletUIController& c = w.makeController();
    c.startControl();
    EXPECT_EQ(c.wallets()->rowCount(), 3);
    w.accounts().create_profile(Utils::calculate_hash(std::string("other") + "pass"), ActorType::User);
    // Asked for after create_profile(), which makes the new profile the current one.
    const ActorId otherMain = w.accounts().current_profile().main()->get().id_;
    c.startControl();
    ASSERT_EQ(c.wallets()->rowCount(), 2);
    EXPECT_GE(c.wallets()->findIndexByField("wallet_id", id(otherMain)), 0);
    EXPECT_LT(c.wallets()->findIndexByField("wallet_id", id(w.mainActor.id_)), 0);
    // The index holds the new rows only: a refresh writes no old wallet's row.
    c.updateBalances();
    EXPECT_EQ(c.wallets()->rowCount(), 2);
}

// Without a profile the controller must come through the signal and a balance request with empty
// results.
TEST(WalletBalances, NoProfileNoListAndNoEnd) {
    test_support::TempDir dir;
    node_test::ConsoleNode started(dir.path());
    WalletUIController c(&started.node());
    emit started.accounts().dogenerated(); // as the seed actors' signal without a login
    EXPECT_EQ(c.wallets()->rowCount(), 0);
    EXPECT_TRUE(c.calcBalance().isEmpty());
}

// addWallet() is keyed by the id: a second call with the same id renames the row and does not
// append another.
TEST(WalletBalances, AddedWalletsKeepOneRowEach) {
    WalletNode w;
    WalletUIController& c = w.makeController();
    c.startControl();
    const ActorId fresh(std::string(40, 'c'));
    c.addWallet(fresh, "Fresh");
    c.addWallet(fresh, "Fresh again");
    ASSERT_EQ(c.wallets()->rowCount(), 3);
    const QVariantMap row = c.wallets()->get(2);
    EXPECT_EQ(row.value("wallet_id").toString(), id(fresh));
    // An added row starts at "0", although this DAG was never made ready.
    EXPECT_EQ(row.value("balance").toString(), "0");
    EXPECT_EQ(row.value("name").toString(), "Fresh again");
}

// One transfer a section to each of 99 wallets, from a network actor whose
// coins were minted first: the balance cache folds four times on the way
// (to sections 20, 40, 60 and 80), and every transfer is counted, from the
// folded rows or from the sections above them.
TEST(WalletBalances, TransfersSpreadOverFoldedSectionsAreAllCounted) {
    WalletNode w;
    // The system and main wallets come first, so the loop below creates 97 more to reach 99.
    std::vector<ActorId> wallets{w.system.id_, w.mainActor.id_};
    while (wallets.size() < 99) wallets.push_back(w.accounts().create_wallet(ActorId(), "w").id_);
    std::uint64_t stamp = 1700000001000;
    // The minting in section 1 gives the network actor its 1000 coins before the first transfer in
    // section 2.
    std::vector<Transaction> transfers{makeTx(TransactionType::Minting, w.network, w.network.id_, "1000", 1, stamp)};
    // Wallet n, counted from 0, is paid in section n + 2, so the last of the 99 transfers lies in
    // section 100.
    int section = 2;
    for (const ActorId& wallet : wallets)
        transfers.push_back(makeTx(TransactionType::Regular, w.network, wallet, "0.01", section++, stamp += 1000));
    ASSERT_TRUE(w.makeReady(transfers));
    // Makes sure both sources are in use: the transfers up to section 80 come from folded rows,
    // and the 20 in sections 81 to 100 from the sections themselves.
    ASSERT_EQ(w.dag().cache().cached_section(), wallet_test::number(80));

    WalletUIController& c = w.makeController();
    c.startControl();
    ASSERT_EQ(c.wallets()->rowCount(), 99);
    // 99 wallets with 0.01 each. A transfer lost or counted twice at a fold would change this sum,
    // and the loop below shows which row is wrong.
    EXPECT_EQ(c.estimatedBalance(), "0.99");
    for (int row = 0; row < c.wallets()->rowCount(); ++row)
        EXPECT_EQ(c.wallets()->get(row).value("balance").toString(), "0.01") << row;
}

// A rename made through renameWallet() must outlive the controller, while renamedWallet() only
// changes what the list shows.
TEST(WalletNames, RenamesAreRecordedShownAndLoaded) {
    test_support::TempDir dir;
    node_test::NetworkNode net(dir.path());
    // The names need the published template and the genesis in place; without them the rename
    // below could not be recorded.
    ASSERT_TRUE(net.publish_all().renames_template.has_value());
    ASSERT_TRUE(net.seed_genesis());
    const Actor<KeyPrivate> wallet = net.accounts().create_wallet(ActorId(), "");
    {
        WalletUIController c(&net.node());
        c.startControl();
        const int row = c.wallets()->findIndexByField("wallet_id", id(wallet.id_));
        ASSERT_GE(row, 0);
        c.renameWallet(id(wallet.id_), "Holidays", row);
        EXPECT_EQ(c.wallets()->get(row).value("name").toString(), "Holidays");
        // An id that is no actor id is refused before the node is asked.
        c.renameWallet("not an id", "Nobody", row);
        EXPECT_EQ(c.wallets()->get(row).value("name").toString(), "Holidays");
        // A name for an id without a row changes nothing.
        c.renamedWallet(ActorId(std::string(40, 'e')), "Ghost");
        // This changes the row alone. The new controller below loads "Holidays" again, so "Pushed"
        // was not recorded.
        c.renamedWallet(wallet.id_, "Pushed");
        EXPECT_EQ(c.wallets()->get(row).value("name").toString(), "Pushed");
    }
    WalletUIController again(&net.node());
    again.startControl();
    const int row = again.wallets()->findIndexByField("wallet_id", id(wallet.id_));
    // The name is blanked first, so that finding it again proves renamesLoad() fetched it and not
    // the earlier startControl().
    again.wallets()->set(row, "name", QString());
    again.renamesLoad();
    EXPECT_EQ(again.wallets()->get(row).value("name").toString(), "Holidays");
}

// Without the network's names file (no peer reached) the node keeps no
// name: the row stays as it was and the user reads why.
TEST(WalletNames, ARenameTheNodeCannotKeepIsToldAndLeavesTheRow) {
    WalletNode w;
    const Actor<KeyPrivate> wallet = w.accounts().create_wallet(ActorId(), "");
    WalletUIController& c = w.makeController();
    c.startControl();
    const int row = c.wallets()->findIndexByField("wallet_id", id(wallet.id_));
    ASSERT_GE(row, 0);
    // The spy is connected before the rename so that the message sent during the call is caught.
    QSignalSpy messages(&c, &WalletUIController::message);
    c.renameWallet(id(wallet.id_), "Holidays", row);
    // The row must not run ahead of the node: it keeps its empty name when the rename could not be
    // stored.
    EXPECT_EQ(c.wallets()->get(row).value("name").toString(), "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "The wallet name was not saved: the network is not reached yet.");
}

} // namespace
