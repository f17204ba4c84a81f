// Transactions from the network: the rate limit, what waits while the DAG
// synchronises, the verdict broadcast and storage into sections.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"

using namespace dag_test;

namespace {

// Runs a Dag's intake and checks what comes back from it: the verdict returned, the results the
// rig's network recorded and the sections read back. Most tests start from a Funded rig, which is
// stocked and made ready before the first transfer, while the synchronisation tests take a bare
// DagRig and go through request_sync, network_transaction and process_cached in that order. The
// rate tests replace the clock with a lambda, so that time moves by exact milliseconds. The last
// tests store directly through add_transaction and save_transactions.
const ActorId kToken(std::string(chain::kNativeCoinTokenId));

// A ready DAG whose actor `a` holds 100 coins from section 0.
struct Funded : DagRig {
    // The base and the members a and b are built before this body runs, so the actors can be used
    // here although they are declared below. The coins go in through the direct store, before the
    // DAG is made ready, so they leave no entry in network.results and take no sender's slot.
    Funded() {
        network.know(a);
        network.know(b);
        dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "100", kToken, 0));
        make_ready();
    }
    // The timestamp is the sender's own claim and part of what is signed; the time of arrival
    // comes from the DAG's clock. Section 1 lies just above the coins of section 0, so they count
    // for the transfer.
    Transaction transfer(const std::string& value, std::uint64_t timestamp, long long section = 1) {
        return signed_transaction(TransactionType::Regular, a, b.id_, value, kToken, section, timestamp);
    }
    Actor<KeyPrivate> a = new_actor();
    Actor<KeyPrivate> b = new_actor();
};

} // namespace

TEST(DagIntake, ApprovedTransactionIsStoredAndAnnounced) {
    Funded rig;
    const Transaction t = rig.transfer("1", 1000);
    ASSERT_TRUE(rig.dag->network_transaction(t));
    const auto stored = rig.dag->section(num(1));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->transactions.contains(t));
    EXPECT_EQ(rig.dag->current_section(), num(1));
    // The size is asserted before the entry is read: with an empty list the test stops here
    // instead of indexing past the end.
    ASSERT_EQ(rig.network.results.size(), 1u);
    EXPECT_EQ(rig.network.results[0].hash, t.hash());
    EXPECT_EQ(rig.network.results[0].section, num(1));
    EXPECT_EQ(rig.network.results[0].error, TransactionProveError::NoError);
}

TEST(DagIntake, RefusalIsAnnouncedAndChangesNothing) {
    Funded rig;
    // 500 against a holding of 100 would leave -400.
    const auto refused = rig.dag->network_transaction(rig.transfer("500", 1000));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), TransactionProveError::SenderBalanceBelowZero);
    // Section 1 does not exist before the call, so finding none shows that the refused transfer
    // created nothing on disk.
    EXPECT_FALSE(rig.dag->section(num(1)));
    ASSERT_EQ(rig.network.results.size(), 1u);
    EXPECT_EQ(rig.network.results[0].error, TransactionProveError::SenderBalanceBelowZero);
}

TEST(DagIntake, RegularSendersAreLimitedToOneTransactionPer4500Ms) {
    struct Case {
        std::uint64_t after; // ms from the first transfer's arrival to the second's
        bool limited;
    };
    // The limit is exclusive: 4499 ms after the first arrival is still too soon, 4500 ms is
    // enough. Each case takes a new rig, because the slot and the stored transfer of one case
    // would change the next.
    for (const Case& c : {Case{0, true}, Case{4499, true}, Case{4500, false}, Case{100000, false}}) {
        Funded rig;
        std::uint64_t now = 1800000000000;
        rig.dag->set_clock([&now] { return now; });
        ASSERT_TRUE(rig.dag->network_transaction(rig.transfer("1", now))) << c.after;
        now += c.after;
        // The other amount keeps the two transfers distinct when c.after is 0 and their timestamps
        // are equal; otherwise the second could be refused as a duplicate instead of for its rate.
        const auto second = rig.dag->network_transaction(rig.transfer("1.5", now));
        if (c.limited) {
            ASSERT_FALSE(second) << c.after;
            EXPECT_EQ(second.error(), TransactionProveError::TooOften);
            // Refused for its rate: neither proved nor announced.
            EXPECT_EQ(rig.network.results.size(), 1u);
        } else {
            EXPECT_TRUE(second) << c.after;
            EXPECT_EQ(rig.network.results.size(), 2u);
        }
    }
}

// Each case arrives 4499 ms after the first and must be refused whatever the stamps say. In the
// second case they lie 10000 ms apart, which would pass if the limit were measured between stamps.
TEST(DagIntake, TheSendersTimestampsDoNotMoveTheLimit) {
    struct Case {
        std::uint64_t first_stamp;
        std::uint64_t second_stamp;
    };
    const std::uint64_t start = 1800000000000;
    // In the future, back-dated, equal: only the times of arrival count.
    for (const Case& c : {Case{start + 60000, start}, Case{start - 60000, start - 50000}, Case{start, start}}) {
        Funded rig;
        std::uint64_t now = start;
        rig.dag->set_clock([&now] { return now; });
        ASSERT_TRUE(rig.dag->network_transaction(rig.transfer("1", c.first_stamp)));
        now += 4499;
        const auto soon = rig.dag->network_transaction(rig.transfer("1.5", c.second_stamp));
        ASSERT_FALSE(soon);
        EXPECT_EQ(soon.error(), TransactionProveError::TooOften);
        // Now exactly 4500 ms after the first arrival. Approval here also shows that the refused
        // attempt 1 ms earlier did not start a new window.
        now += 1;
        EXPECT_TRUE(rig.dag->network_transaction(rig.transfer("1.5", c.second_stamp + 1)));
    }
}

TEST(DagIntake, OnlyVerifiedSignaturesTakeTheSendersSlot) {
    Funded rig;
    // A forged transfer in a's name arrives first...
    Actor<KeyPrivate> forger = new_actor();
    // The forger keeps its own keys and takes only a's id, so the signature is made with a key
    // that is not a's.
    forger.id_ = rig.a.id_;
    // The clock stands still, so both transfers arrive at the same instant: had the forged one
    // taken a's slot, the genuine one would be refused as TooOften.
    rig.dag->set_clock([] { return std::uint64_t{1800000000000}; });
    Transaction forged =
        make_transaction(TransactionType::Regular, rig.a.id_, rig.b.id_, "1", kToken, 1, 1800000000000);
    forged.sign(forger);
    const auto refused = rig.dag->network_transaction(forged);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), TransactionProveError::InvalidSignature);
    // ...and does not lock a's own transfer out.
    EXPECT_TRUE(rig.dag->network_transaction(rig.transfer("1", 1800000000000)));
}

TEST(DagIntake, OtherTypesAreNeverRateLimited) {
    Funded rig;
    const std::uint64_t now = 1800000000000;
    rig.dag->set_clock([now] { return now; });
    for (int i = 0; i < 3; ++i) {
        // Burn stands for the other types here. The stamps differ by 1 ms to keep the three
        // transactions distinct, while the clock does not move at all.
        const Transaction burn = signed_transaction(TransactionType::Burn, rig.a, ActorId(), "1", kToken, 1,
                                                    now + static_cast<std::uint64_t>(i));
        EXPECT_TRUE(rig.dag->network_transaction(burn)) << i;
    }
}

TEST(DagIntake, RewardsAreLimitedToOnePerSenderInTheRewardInterval) {
    Funded rig;
    std::uint64_t now = 1800000000000;
    rig.dag->set_clock([&now] { return now; });
    // Rewards come through the reward flow; one per sender and section.
    const auto reward = [&](std::uint64_t stamp, long long section) {
        return rig.dag->network_transaction(
            signed_transaction(TransactionType::Reward, rig.a, rig.a.id_, "1", kToken, section, stamp),
            Dag::Origin::RewardFlow);
    };
    ASSERT_TRUE(reward(now, 1));
    now += Dag::kRewardIntervalMs - 1;
    // Section 2 is used because section 1 already holds a's Reward; the only thing left to refuse
    // is the interval, which is 1 ms short. The same section is approved below once that
    // millisecond has passed, so the refusal left nothing behind.
    const auto soon = reward(now, 2);
    ASSERT_FALSE(soon);
    EXPECT_EQ(soon.error(), TransactionProveError::TooOften);
    now += 1;
    EXPECT_TRUE(reward(now, 2));
}

TEST(DagIntake, WhileSyncingLightModeKeepsTransactionsAndReplaysThem) {
    DagRig rig(DagMode::Light);
    const auto a = new_actor();
    const auto b = new_actor();
    rig.network.know(a);
    rig.network.know(b);
    rig.dag->request_sync();
    ASSERT_EQ(rig.dag->status(), DagStatus::Sync);

    const Transaction reward = signed_transaction(TransactionType::Reward, a, a.id_, "2", kToken, 0, 5);
    // Success here means only that the transaction was kept: no section is stored and no verdict
    // goes out until the replay.
    EXPECT_TRUE(rig.dag->network_transaction(reward, Dag::Origin::RewardFlow));
    EXPECT_FALSE(rig.dag->section(num(0)));
    EXPECT_TRUE(rig.network.results.empty());

    // Ends the synchronisation and puts the kept transactions through the intake, which is when
    // the section appears and the single verdict is announced.
    rig.dag->process_cached(false);
    EXPECT_EQ(rig.dag->status(), DagStatus::Ready);
    EXPECT_EQ(rig.events.statuses.back(), DagStatus::Ready);
    ASSERT_TRUE(rig.dag->section(num(0)));
    EXPECT_EQ(rig.network.results.size(), 1u);
}

TEST(DagIntake, WhileSyncingFullModeDropsTransactions) {
    DagRig rig(DagMode::Full);
    const auto a = new_actor();
    rig.network.know(a);
    rig.dag->request_sync();
    // The call reports success although the transaction is dropped, so a caller cannot take the
    // return value as proof of storage. The same replay that stores it in Light mode finds nothing
    // here.
    EXPECT_TRUE(rig.dag->network_transaction(signed_transaction(TransactionType::Reward, a, a.id_, "2", kToken, 0),
                                             Dag::Origin::RewardFlow));
    rig.dag->process_cached(false);
    EXPECT_FALSE(rig.dag->section(num(0)));
}

TEST(DagIntake, KeptTransactionsWithinTheRateWindowAreRefusedOnReplay) {
    DagRig rig(DagMode::Light);
    const auto a = new_actor();
    const auto b = new_actor();
    rig.network.know(a);
    rig.network.know(b);
    rig.dag->set_clock([] { return std::uint64_t{1800000000000}; });
    rig.dag->request_sync();
    EXPECT_TRUE(rig.dag->network_transaction(
        signed_transaction(TransactionType::Regular, a, b.id_, "1", kToken, 1, 1800000000000 - 100)));
    rig.dag->process_cached(false);
    // The empty list tells which check refused it: a holds no coins, and a refusal for the balance
    // would have been announced, while one for the rate is not. The clock is fixed, so the replay
    // comes 0 ms after the arrival and 100 ms after the stamp.
    ASSERT_EQ(rig.network.results.size(), 0u);
    EXPECT_FALSE(rig.dag->section(num(1)));
}

TEST(DagIntake, TransactionsSeenWhileSyncingMoveTheTargetWithinFifteen) {
    DagRig rig(DagMode::Full);
    const auto a = new_actor();
    rig.dag->request_sync();
    // The sender is not made known to the network and the transaction is not signed here, yet the
    // target moves: it follows the section number alone.
    const auto at = [&](long long section) {
        rig.dag->network_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, section),
                                     Dag::Origin::RewardFlow);
    };
    at(15);
    EXPECT_EQ(rig.dag->network_section(), num(15));
    at(30);
    EXPECT_EQ(rig.dag->network_section(), num(30));
    // From 30 the furthest step is 45, so 46 is one too far and is ignored. The 20 after it lies
    // below the target, which does not go down.
    at(46);
    EXPECT_EQ(rig.dag->network_section(), num(30));
    at(20);
    EXPECT_EQ(rig.dag->network_section(), num(30));
    // The ignored sections 46 and 20 start no synchronisation: the last start recorded is still
    // the one up to 30.
    ASSERT_EQ(rig.events.sync_starts.size(), 2u);
    EXPECT_EQ(rig.events.sync_starts[1], std::make_pair(num(-1), num(30)));
}

TEST(DagIntake, AddingToAControlSectionDropsItsControl) {
    DagRig rig;
    const auto a = new_actor();
    // The control has to be set before the transaction is stored, since it is that store which
    // must remove it.
    ASSERT_TRUE(rig.dag->set_control(num(40), "control"));
    EXPECT_TRUE(rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 40)));
    const auto stored = rig.dag->section(num(40));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->control);
    EXPECT_EQ(stored->transactions.size(), 1u);
}

TEST(DagIntake, LightModeGenesisSetsNoFirstSavedSection) {
    DagRig rig(DagMode::Light);
    const auto a = new_actor();
    rig.dag->add_transaction(make_transaction(TransactionType::Genesis, a.id_, a.id_, "0", kToken, 0));
    // -1 means that no section counts as saved yet, although the genesis has been stored in
    // section 0.
    EXPECT_EQ(rig.dag->first_saved_section(), num(-1));
    rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 5));
    EXPECT_EQ(rig.dag->first_saved_section(), num(5));
}

TEST(DagIntake, SaveTransactionsStoresRunsPerSection) {
    DagRig rig;
    const auto a = new_actor();
    // An empty batch gives no range and leaves no section folder behind.
    EXPECT_FALSE(rig.dag->save_transactions({}));
    EXPECT_FALSE(std::filesystem::exists("dag/0"));

    const std::set<Transaction> batch = {
        make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 7, 1),
        make_transaction(TransactionType::Reward, a.id_, a.id_, "2", kToken, 7, 2),
        make_transaction(TransactionType::Reward, a.id_, a.id_, "3", kToken, 9, 3)};
    const auto range = rig.dag->save_transactions(batch);
    ASSERT_TRUE(range);
    // The range gives the lowest and highest section stored, not a run without gaps: section 8
    // lies inside 7 to 9 and does not exist.
    EXPECT_EQ(range->first, num(7));
    EXPECT_EQ(range->second, num(9));
    EXPECT_EQ(rig.dag->section(num(7))->transactions.size(), 2u);
    EXPECT_EQ(rig.dag->section(num(9))->transactions.size(), 1u);
    EXPECT_FALSE(rig.dag->section(num(8)));
    EXPECT_EQ(rig.dag->current_section(), num(9));
}

TEST(DagIntake, SaveTransactionsReportsAFailedSectionAndKeepsTheRest) {
    DagRig rig;
    const auto a = new_actor();
    // A directory at the path of section 8's file makes the write of that section fail, while 7
    // and 9 can still be written.
    std::filesystem::create_directories(Dag::section_path(num(8)));
    const auto range = rig.dag->save_transactions({make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 7),
                                                   make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 8),
                                                   make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 9)});
    // One failed section costs the whole call its range, although the others are on disk. A
    // missing range therefore does not mean that nothing was stored.
    EXPECT_FALSE(range);
    EXPECT_TRUE(rig.dag->section(num(7)));
    EXPECT_TRUE(rig.dag->section(num(9)));
}

TEST(DagIntake, ConcurrentAdditionsToOneSectionKeepEveryTransaction) {
    DagRig rig;
    const auto a = new_actor();
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the loop goes on changing it; rig and a can be
        // captured by reference because the threads are joined before either goes away.
        threads.emplace_back([&rig, &a, i] {
            for (int j = 0; j < 5; ++j) {
                // The stamps keep the transactions distinct: thread 0 uses 0 to 4, thread 7 uses
                // 700 to 704. Equal ones would merge in the section's set and lower the count
                // without any write being lost.
                rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 3,
                                                          static_cast<std::uint64_t>(i * 100 + j)));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // 8 threads with 5 transactions each make 40. If two threads had rewritten the section from
    // the same old content, one addition would be missing.
    EXPECT_EQ(rig.dag->section(num(3))->transactions.size(), 40u);
}
