// The ledger against a reference model: sequences of every transaction type
// from honest and hostile actors, drawn from a fixed list of seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ledger_model.h"
#include "support/dag_folders.h"
#include "support/file_text.h"

namespace {

// Steps per seed: enough for the balance cache to fold many times over.
constexpr int kSteps = 1500;

} // namespace

TEST(LedgerModel, EverySeedKeepsTheVerdictsAndTheSupplyOfTheModel) {
    for (const std::uint64_t seed : {1u, 7u, 20261217u}) {
        ledger_model::Outcome outcome;
        {
            ledger_model::Runner runner(10);
            ledger_model::Choices choices(seed);
            outcome = runner.run(choices, kSteps);
            test_support::wait_for_background_removals();
        }
        EXPECT_EQ(outcome.failure, "") << "seed " << seed << ", step " << outcome.records.size();
        // The sequences are not all refusals: value moves.
        EXPECT_GT(outcome.admitted, kSteps / 5) << "seed " << seed;
    }
}

// Accepted transactions held and written in groups: every verdict, top and
// fold is the one of a ledger writing each alone, and the supply holds.
TEST(LedgerModel, IntakeInGroupsKeepsTheVerdictsAndTheSupplyOfTheModel) {
    for (const std::uint64_t seed : {1u, 20261217u}) {
        ledger_model::Outcome outcome;
        {
            ledger_model::Runner runner(10, 8);
            ledger_model::Choices choices(seed);
            outcome = runner.run(choices, kSteps);
            test_support::wait_for_background_removals();
        }
        EXPECT_EQ(outcome.failure, "") << "seed " << seed << ", step " << outcome.records.size();
        EXPECT_GT(outcome.admitted, kSteps / 5) << "seed " << seed;
    }
}

// The same with the balances, the no-negative rule and every token's supply
// compared after every step, on a shorter run: a wrong balance that a later
// step would hide again within ten steps is caught here.
TEST(LedgerModel, ASeedCheckedAfterEveryStepKeepsTheSupplyOfTheModel) {
    constexpr int kCheckedSteps = 400;
    ledger_model::Outcome outcome;
    {
        ledger_model::Runner runner(1);
        ledger_model::Choices choices(3);
        outcome = runner.run(choices, kCheckedSteps);
        test_support::wait_for_background_removals();
    }
    EXPECT_EQ(outcome.failure, "") << "step " << outcome.records.size();
    EXPECT_GT(outcome.admitted, kCheckedSteps / 5);
}

TEST(LedgerModel, TwoFreshNodesFedTheSameSequenceAgree) {
    // One after the other: a Dag works in the current directory.
    ledger_model::Runner first;
    ledger_model::Choices a(42);
    const auto one = first.run(a, 400);
    ledger_model::Runner second;
    ledger_model::Choices b(42);
    const auto two = second.run(b, 400);
    ASSERT_EQ(one.failure, "");
    ASSERT_EQ(two.failure, "");
    ASSERT_EQ(one.records.size(), two.records.size());
    for (std::size_t i = 0; i < one.records.size(); ++i) {
        EXPECT_EQ(one.records[i].kind, two.records[i].kind) << i;
        EXPECT_EQ(one.records[i].hash, two.records[i].hash) << i;
        EXPECT_EQ(one.records[i].admitted, two.records[i].admitted) << i << " " << one.records[i].kind;
    }
    // The same section files, byte for byte.
    ASSERT_EQ(first.dag().current_section(), second.dag().current_section());
    const BigNumber top = first.dag().current_section();
    ASSERT_TRUE(top > 40);
    for (BigNumber n; n <= top; ++n) {
        const std::string name = Dag::section_path(n);
        EXPECT_EQ(test_support::file_text(first.folder() / name), test_support::file_text(second.folder() / name))
            << n.to_string(NumeralBase::Decimal);
    }
}

// One node writing each accepted transaction alone and one writing them in
// groups, fed the same sequence: the same verdicts and the same files.
TEST(LedgerModel, ANodeWritingInGroupsAgreesWithOneWritingEachAlone) {
    ledger_model::Runner alone;
    ledger_model::Choices a(42);
    const auto one = alone.run(a, 400);
    ledger_model::Runner grouped(1, 16);
    ledger_model::Choices b(42);
    const auto two = grouped.run(b, 400);
    ASSERT_EQ(one.failure, "");
    ASSERT_EQ(two.failure, "");
    ASSERT_EQ(one.records.size(), two.records.size());
    for (std::size_t i = 0; i < one.records.size(); ++i)
        EXPECT_EQ(one.records[i].admitted, two.records[i].admitted) << i << " " << one.records[i].kind;
    grouped.dag().flush_intake();
    EXPECT_EQ(grouped.dag().pending_intake_count(), 0u);
    ASSERT_EQ(alone.dag().current_section(), grouped.dag().current_section());
    const BigNumber top = alone.dag().current_section();
    ASSERT_TRUE(top > 40);
    for (BigNumber n; n <= top; ++n) {
        const std::string name = Dag::section_path(n);
        EXPECT_EQ(test_support::file_text(alone.folder() / name), test_support::file_text(grouped.folder() / name))
            << n.to_string(NumeralBase::Decimal);
    }
}

// The same with the groups written by the Dag's writer thread while the
// next transactions are proved: the verdicts and the files of a node
// writing each alone.
TEST(LedgerModel, ANodeWritingInTheBackgroundAgreesWithOneWritingEachAlone) {
    for (const std::uint64_t seed : {42u, 20261217u}) {
        ledger_model::Runner alone;
        ledger_model::Choices a(seed);
        const auto one = alone.run(a, 400);
        ledger_model::Runner background(10, 4, true);
        ledger_model::Choices b(seed);
        const auto two = background.run(b, 400);
        ASSERT_EQ(one.failure, "") << seed;
        ASSERT_EQ(two.failure, "") << seed;
        ASSERT_EQ(one.records.size(), two.records.size()) << seed;
        for (std::size_t i = 0; i < one.records.size(); ++i)
            EXPECT_EQ(one.records[i].admitted, two.records[i].admitted) << seed << " " << i << " " << one.records[i].kind;
        background.dag().flush_intake();
        EXPECT_EQ(background.dag().pending_intake_count(), 0u);
        ASSERT_EQ(alone.dag().current_section(), background.dag().current_section()) << seed;
        // The folds promised to the writer are all made.
        EXPECT_EQ(alone.dag().cache().cached_section(), background.dag().cache().cached_section()) << seed;
        const BigNumber top = alone.dag().current_section();
        ASSERT_TRUE(top > 40);
        for (BigNumber n; n <= top; ++n) {
            const std::string name = Dag::section_path(n);
            EXPECT_EQ(test_support::file_text(alone.folder() / name),
                      test_support::file_text(background.folder() / name))
                << seed << " " << n.to_string(NumeralBase::Decimal);
        }
        test_support::wait_for_background_removals();
    }
}
