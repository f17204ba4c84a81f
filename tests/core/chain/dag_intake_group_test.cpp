// Transactions from the network held and written in groups: what the proofs
// see while they wait, when a group is written, what other paths do with
// them, and that their verdicts go out only once they are on disk.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"

using namespace dag_test;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));

// A ready DAG whose actor `a` holds 100 coins from section 0, taking
// transactions in groups of `group`, its clock moved on by the rate
// interval before each transfer.
struct Grouped : DagRig {
    explicit Grouped(std::size_t group) {
        network.know(a);
        network.know(b);
        dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "100", kToken, 0));
        dag->set_clock([this] { return now; });
        make_ready();
        dag->set_intake_group(group);
        dag->set_step_hook([this](std::string_view step) {
            if (step == "sections synced") ++flushes;
        });
    }
    Utils::expected<void, TransactionProveError> send(const std::string& value, long long section) {
        now += Dag::kRateLimitMs;
        return dag->network_transaction(transfer(value, section));
    }
    Transaction transfer(const std::string& value, long long section) {
        return signed_transaction(TransactionType::Regular, a, b.id_, value, kToken, section, now);
    }
    std::size_t in_file(long long section) {
        const auto stored = dag->section(num(section));
        return stored ? stored->transactions.size() : 0;
    }
    BigNumberFloat balance(const ActorId& id) {
        return dag->calculate_balances({id}, std::nullopt).at({id, kToken});
    }
    std::uint64_t now = 1800000000000;
    int flushes = 0;
    Actor<KeyPrivate> a = new_actor();
    Actor<KeyPrivate> b = new_actor();
};

} // namespace

TEST(DagIntakeGroup, HeldTransactionsAreProvedAgainstEachOtherAndWrittenWithOneFlush) {
    Grouped rig(8);
    std::vector<Transaction> sent;
    for (int i = 0; i < 3; ++i) {
        rig.now += Dag::kRateLimitMs;
        sent.push_back(rig.transfer("30", 1));
        ASSERT_TRUE(rig.dag->network_transaction(sent.back())) << i;
    }
    // Held: not on disk, no verdict out, yet every proof sees them.
    EXPECT_EQ(rig.in_file(1), 0u);
    EXPECT_EQ(rig.dag->pending_intake_count(), 3u);
    EXPECT_TRUE(rig.network.results.empty());
    EXPECT_TRUE(rig.dag->find_transaction(sent[1].hash(), 10));
    EXPECT_EQ(rig.dag->current_section(), num(1));
    const auto overdrawn = rig.send("30", 1);
    ASSERT_FALSE(overdrawn);
    EXPECT_EQ(overdrawn.error(), TransactionProveError::SenderBalanceBelowZero);
    rig.now += Dag::kRateLimitMs;
    const auto again = rig.dag->network_transaction(sent[0]);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), TransactionProveError::Duplicate);
    // Refusals go out at once.
    ASSERT_EQ(rig.network.results.size(), 2u);
    EXPECT_EQ(rig.flushes, 0);

    rig.dag->flush_intake();
    EXPECT_EQ(rig.flushes, 1);
    EXPECT_EQ(rig.in_file(1), 3u);
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
    ASSERT_EQ(rig.network.results.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.network.results[2 + i].hash, sent[i].hash()) << i;
        EXPECT_EQ(rig.network.results[2 + i].error, TransactionProveError::NoError) << i;
    }
    EXPECT_EQ(rig.balance(rig.a.id_), amount("10"));
    EXPECT_EQ(rig.balance(rig.b.id_), amount("90"));
    // A second flush has nothing to write.
    rig.dag->flush_intake();
    EXPECT_EQ(rig.flushes, 1);
}

TEST(DagIntakeGroup, AFullGroupIsWrittenAtOnceOverSeveralSections) {
    Grouped rig(4);
    for (long long s = 1; s <= 3; ++s) ASSERT_TRUE(rig.send("1", s));
    EXPECT_EQ(rig.dag->pending_intake_count(), 3u);
    ASSERT_TRUE(rig.send("1", 3));
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
    EXPECT_EQ(rig.flushes, 1);
    EXPECT_EQ(rig.in_file(1), 1u);
    EXPECT_EQ(rig.in_file(2), 1u);
    EXPECT_EQ(rig.in_file(3), 2u);
    EXPECT_EQ(rig.network.results.size(), 4u);
}

TEST(DagIntakeGroup, AGroupOfOneWritesEachTransactionAsItComes) {
    Grouped rig(1);
    ASSERT_TRUE(rig.send("1", 1));
    EXPECT_EQ(rig.in_file(1), 1u);
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
    EXPECT_EQ(rig.network.results.size(), 1u);
}

// The cache folds right after the transaction whose section made it due, as
// when each transaction is written alone: the group ends there.
TEST(DagIntakeGroup, AGroupEndsWhereTheCacheFolds) {
    Grouped rig(64);
    for (long long s = 1; s <= 14; ++s) ASSERT_TRUE(rig.send("1", s)) << s;
    EXPECT_EQ(rig.dag->pending_intake_count(), 14u);
    EXPECT_EQ(rig.dag->cache().cached_section(), num(-1));
    ASSERT_TRUE(rig.send("1", 15));
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
    EXPECT_EQ(rig.dag->cache().cached_section(), num(0));
    EXPECT_EQ(rig.flushes, 1);
    EXPECT_EQ(rig.balance(rig.b.id_), amount("15"));
}

TEST(DagIntakeGroup, AnotherWriteOfTheSectionKeepsWhatIsHeld) {
    Grouped rig(8);
    rig.now += Dag::kRateLimitMs;
    const Transaction held = rig.transfer("2", 1);
    ASSERT_TRUE(rig.dag->network_transaction(held));
    // A direct store rewrites section 1's file meanwhile.
    const Transaction direct = make_transaction(TransactionType::Regular, rig.a.id_, rig.b.id_, "3", kToken, 1);
    ASSERT_TRUE(rig.dag->add_transaction(direct));
    EXPECT_EQ(rig.in_file(1), 1u);
    // Memory still holds both: a copy of the held one is a duplicate.
    EXPECT_TRUE(rig.dag->find_transaction(held.hash(), 10));
    EXPECT_TRUE(rig.dag->find_transaction(direct.hash(), 10));
    rig.dag->flush_intake();
    const auto stored = rig.dag->section(num(1));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->transactions.contains(held));
    EXPECT_TRUE(stored->transactions.contains(direct));
    EXPECT_EQ(rig.balance(rig.a.id_), amount("95"));
}

TEST(DagIntakeGroup, ClearingDropsWhatIsHeldForTheSectionsThatGo) {
    Grouped rig(8);
    ASSERT_TRUE(rig.send("1", 1));
    rig.now += Dag::kRateLimitMs;
    const Transaction dropped = rig.transfer("2", 3);
    ASSERT_TRUE(rig.dag->network_transaction(dropped));
    rig.dag->clear_from(num(2));
    EXPECT_EQ(rig.dag->pending_intake_count(), 1u);
    EXPECT_FALSE(rig.dag->find_transaction(dropped.hash(), 10));
    rig.dag->flush_intake();
    EXPECT_EQ(rig.in_file(1), 1u);
    EXPECT_EQ(rig.in_file(3), 0u);
    // Only the verdict of what was written goes out.
    ASSERT_EQ(rig.network.results.size(), 1u);
    EXPECT_NE(rig.network.results[0].hash, dropped.hash());
    EXPECT_EQ(rig.balance(rig.a.id_), amount("99"));
}

TEST(DagIntakeGroup, BalancesAndServedSectionsComeAfterTheWrite) {
    Grouped rig(8);
    ASSERT_TRUE(rig.send("7", 1));
    EXPECT_EQ(rig.in_file(1), 0u);
    EXPECT_EQ(rig.balance(rig.b.id_), amount("7"));
    EXPECT_EQ(rig.in_file(1), 1u);
    EXPECT_EQ(rig.network.results.size(), 1u);

    ASSERT_TRUE(rig.send("1", 2));
    Responder peer;
    peer.init_sender = rig.b.id_;
    rig.dag->network_request_sections(num(0), num(2), peer);
    rig.dag->wait_jobs();
    EXPECT_EQ(rig.in_file(2), 1u);
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
}

TEST(DagIntakeGroup, AHeldRewardHoldsItsSendersSlot) {
    Grouped rig(8);
    const auto reward = [&](std::uint64_t stamp, long long section) {
        return rig.dag->network_transaction(
            signed_transaction(TransactionType::Reward, rig.a, rig.a.id_, "1", kToken, section, stamp),
            Dag::Origin::RewardFlow);
    };
    ASSERT_TRUE(reward(rig.now, 1));
    // Timed far from the first, but received within the interval.
    rig.now += Dag::kRewardIntervalMs - 1;
    const auto soon = reward(rig.now + 3 * Dag::kRewardIntervalMs, 2);
    ASSERT_FALSE(soon);
    EXPECT_EQ(soon.error(), TransactionProveError::TooOften);
    rig.dag->flush_intake();
    EXPECT_EQ(rig.balance(rig.a.id_), amount("101"));
}

TEST(DagIntakeGroup, WhatIsHeldIsWrittenWhenTheDagCloses) {
    Grouped rig(8);
    rig.now += Dag::kRateLimitMs;
    const Transaction t = rig.transfer("4", 1);
    ASSERT_TRUE(rig.dag->network_transaction(t));
    rig.restart();
    const auto stored = rig.dag->section(num(1));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->transactions.contains(t));
    EXPECT_EQ(rig.balance(rig.b.id_), amount("4"));
}

namespace {

// Holds the writer thread at one step of its write until the test lets it go
// (or a time limit passes, so that a wrong lock cannot hang the suite).
class WriteGate {
public:
    void wait_here() {
        std::unique_lock lock(m_mutex);
        m_reached = true;
        m_changed.notify_all();
        m_released_in_time = m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
    }
    bool wait_reached() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_reached; });
    }
    void open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool released_in_time() {
        std::lock_guard lock(m_mutex);
        return m_released_in_time;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
    bool m_open = false;
    bool m_released_in_time = false;
};

std::size_t results_count(RecordingNetwork& network) {
    std::lock_guard lock(network.mutex);
    return network.results.size();
}

} // namespace

// With the writer thread, the transaction that fills a group returns at once;
// the ones that arrive while the group waits for the disk are proved against
// it (an overdraft is refused), join the next group, and no verdict of a
// group goes out before its files are durable.
TEST(DagIntakeGroup, TransactionsArrivingDuringABackgroundWriteJoinTheNextGroup) {
    for (const std::string step : {"sections temporary", "sections synced", "sections renamed"}) {
        Grouped rig(4);
        WriteGate gate;
        int flushes = 0;
        bool gated = false;
        std::size_t verdicts_at_step = 0;
        // Steps of the first group come on the writer thread; the second
        // group's write, on this one, comes after them.
        rig.dag->set_step_hook([&](std::string_view at) {
            if (at == "sections synced") ++flushes;
            if (at != step || gated) return;
            gated = true;
            verdicts_at_step = results_count(rig.network);
            gate.wait_here();
        });
        rig.dag->set_background_write(true);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.send("20", 1)) << step << " " << i;
        ASSERT_TRUE(gate.wait_reached()) << step;
        // The writer holds the group at its step: intake goes on beside it.
        const auto overdrawn = rig.send("30", 1);
        ASSERT_FALSE(overdrawn) << step;
        EXPECT_EQ(overdrawn.error(), TransactionProveError::SenderBalanceBelowZero) << step;
        ASSERT_TRUE(rig.send("20", 2)) << step;
        EXPECT_EQ(rig.dag->pending_intake_count(), 1u) << step;
        EXPECT_EQ(results_count(rig.network), 1u) << step; // the refusal only
        gate.open();
        rig.dag->flush_intake();
        EXPECT_TRUE(gate.released_in_time()) << step;
        EXPECT_TRUE(gated) << step;
        EXPECT_EQ(verdicts_at_step, 0u) << step;
        EXPECT_EQ(flushes, 2) << step;
        EXPECT_EQ(rig.in_file(1), 4u) << step;
        EXPECT_EQ(rig.in_file(2), 1u) << step;
        EXPECT_EQ(rig.dag->pending_intake_count(), 0u) << step;
        EXPECT_EQ(results_count(rig.network), 6u) << step;
        EXPECT_EQ(rig.balance(rig.a.id_), amount("0")) << step;
        EXPECT_EQ(rig.balance(rig.b.id_), amount("100")) << step;
        rig.dag->set_background_write(false);
        rig.dag->set_step_hook(nullptr);
    }
}

// With the writer thread, the fold a transaction makes due runs after the
// write of what is held, and until then the proofs count it as done: a
// transaction for the section it reaches is refused at once, as when each is
// written alone, while the intake goes on beside the write.
TEST(DagIntakeGroup, ABackgroundWriterFoldsAfterItsWriteAndProofsCountTheFoldMeanwhile) {
    Grouped rig(64);
    WriteGate gate;
    bool gated = false;
    rig.dag->set_step_hook([&](std::string_view at) {
        if (at != "sections synced" || gated) return;
        gated = true;
        gate.wait_here();
    });
    rig.dag->set_background_write(true);
    for (long long s = 1; s <= 14; ++s) ASSERT_TRUE(rig.send("1", s)) << s;
    EXPECT_EQ(rig.dag->pending_intake_count(), 14u);
    EXPECT_EQ(rig.dag->cache().folded_mark(), num(-1));
    ASSERT_TRUE(rig.send("1", 15));
    ASSERT_TRUE(gate.wait_reached());
    EXPECT_EQ(rig.dag->cache().cached_section(), num(-1));
    EXPECT_EQ(rig.dag->cache().folded_mark(), num(0));
    const auto late = rig.send("1", 0);
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error(), TransactionProveError::TooSectionDiff);
    ASSERT_TRUE(rig.send("1", 16));
    EXPECT_EQ(results_count(rig.network), 1u); // the refusal only
    gate.open();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(rig.dag->cache().cached_section() == 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(0));
    rig.dag->set_background_write(false);
    rig.dag->set_step_hook(nullptr);
    rig.dag->flush_intake();
    EXPECT_EQ(rig.dag->pending_intake_count(), 0u);
    EXPECT_EQ(results_count(rig.network), 17u);
    EXPECT_EQ(rig.balance(rig.b.id_), amount("16"));
}
