// The ledger against a reference model: sequences of every transaction type
// from honest and hostile actors, drawn from a fixed list of seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

#include "ledger_model.h"
#include "support/dag_folders.h"
#include "support/file_text.h"

namespace {

// Steps per seed: enough for the balance cache to fold many times over.
constexpr int kSteps = 1500;

// The seeds of the runs over every road: a fixed list, and as many more as
// MIRELK_LEDGER_MODEL_SEEDS asks for (each printed with its failure, so
// that one run can be replayed alone with MIRELK_LEDGER_MODEL_SEED).
std::vector<std::uint64_t> road_seeds() {
    if (const char* one = std::getenv("MIRELK_LEDGER_MODEL_SEED")) return {std::strtoull(one, nullptr, 10)};
    std::vector<std::uint64_t> seeds{5, 1000, 20261219};
    if (const char* more = std::getenv("MIRELK_LEDGER_MODEL_SEEDS"))
        for (unsigned long k = 0, n = std::strtoul(more, nullptr, 10); k < n; ++k) seeds.push_back(1000 + k);
    return seeds;
}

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

// Every road into the ledger in one run: intake one by one and in groups,
// the reward flow, stops and starts on the same folder, clear_from below
// the top; then fresh Full and Light nodes take the chain from it, as the
// answer to their own requests, with a transaction slipped in by the peer,
// answers from others and light data with balances and transactions made
// up. Verdicts, tops and exact balances must be the model's at each point.
TEST(LedgerModel, EveryRoadKeepsTheVerdictsAndTheExactBalancesOfTheModel) {
    constexpr int kRoadSteps = 500;
    for (const std::uint64_t seed : road_seeds()) {
        for (const std::size_t group : {std::size_t{1}, std::size_t{8}}) {
            ledger_model::Runner runner(5, group, false, ledger_model::Roads{true, true});
            ledger_model::Choices choices(seed * 31 + group);
            const auto outcome = runner.run(choices, kRoadSteps);
            ASSERT_EQ(outcome.failure, "") << "seed " << seed << ", group " << group << ", step "
                                           << outcome.records.size() << " (" << outcome.records.back().kind << ")";
            EXPECT_GT(outcome.admitted, kRoadSteps / 5) << "seed " << seed;
            // The run took the roads beside intake.
            std::map<std::string, int> kinds;
            for (const auto& record : outcome.records)
                kinds[record.kind.substr(0, record.kind.find(" from "))] += record.admitted ? 1 : 0;
            EXPECT_GT(kinds["restart"], 0) << "seed " << seed;
            EXPECT_GT(kinds["clear"], 0) << "seed " << seed;
            EXPECT_GT(kinds["reward"], 0) << "seed " << seed;
            if (std::getenv("MIRELK_LEDGER_MODEL_VERBOSE"))
                for (const auto& [kind, admitted] : kinds) std::printf("%s: %d admitted\n", kind.c_str(), admitted);
            for (int k = 0; k < 3; ++k) {
                for (const DagMode mode : {DagMode::Full, DagMode::Light}) {
                    const auto followed = runner.follow(choices, mode);
                    if (std::getenv("MIRELK_LEDGER_MODEL_VERBOSE"))
                        for (const auto& record : followed.records)
                            std::printf("follower %d %s: %s %d, %s\n", k, mode == DagMode::Full ? "Full" : "Light",
                                        record.kind.c_str(), record.admitted, record.hash.c_str());
                    EXPECT_EQ(followed.failure, "")
                        << "seed " << seed << ", group " << group << ", follower " << k << " in "
                        << (mode == DagMode::Full ? "Full" : "Light") << " mode, "
                        << (followed.records.empty() ? "" : followed.records.front().kind);
                }
            }
        }
        test_support::wait_for_background_removals();
    }
}
