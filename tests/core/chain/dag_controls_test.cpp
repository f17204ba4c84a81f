// The control hashes the balance cache needs: chained interval hashes on the
// sections divisible by 20, and the hash interval announced after each move.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_constants.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"
#include "utils/hash.h"

#include "support/file_text.h"

using namespace dag_test;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));

void store_sections(DagRig& rig, long long from, long long to) {
    const ActorId a(std::string(40, 'a'));
    for (long long s = from; s <= to; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, a, a, "1", kToken, s));
}

// Works out what one section adds to an interval hash: the hash of its number, joined by the
// section's own hash if it holds transactions. An absent or empty section still counts, by its
// number alone.
std::string part(Dag& dag, long long n) {
    const auto stored = dag.section(num(n));
    const std::string name = std::to_string(n);
    return Utils::calculate_hash(stored && !stored->transactions.empty() ? name + stored->hash() : name);
}

} // namespace

TEST(DagControls, EachMoveOfAReadyCacheAnnouncesItsInterval) {
    DagRig rig;
    // Has to come before the stores, because intervals are announced as the cache moves, here at
    // tops 15, 35 and 55.
    rig.make_ready();
    store_sections(rig, 0, 55);

    ASSERT_EQ(rig.network.intervals.size(), 3u);
    const std::vector<std::pair<long long, long long>> expected = {{0, 0}, {1, 20}, {21, 40}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const HashInterval& interval = rig.network.intervals[i];
        EXPECT_EQ(interval.from, num(expected[i].first)) << i;
        EXPECT_EQ(interval.to, num(expected[i].second)) << i;
        const auto control = rig.dag->section_control(interval.to);
        ASSERT_TRUE(control) << i;
        EXPECT_EQ(interval.hash, control->control) << i;
    }

    // Control 0 hashes section 0 alone; control 20 chains onto it.
    const std::string control0 = Utils::calculate_hash(part(*rig.dag, 0));
    EXPECT_EQ(rig.dag->section_control(num(0))->control, control0);
    // The parts of sections 1 to 20 are joined and hashed, then that hash is appended to control 0
    // and hashed again. A change in an early section thus alters the controls after it.
    std::string interval;
    for (long long s = 1; s <= 20; ++s) interval += part(*rig.dag, s);
    EXPECT_EQ(rig.dag->section_control(num(20))->control,
              Utils::calculate_hash(control0 + Utils::calculate_hash(interval)));
}

TEST(DagControls, NothingIsAnnouncedWhileNotReady) {
    DagRig rig;
    store_sections(rig, 0, 55);
    EXPECT_TRUE(rig.network.intervals.empty());
    // The controls are made all the same.
    EXPECT_TRUE(rig.dag->section_control(num(40)));
}

TEST(DagControls, CheckControlsRegeneratesUpToTheCachedSection) {
    DagRig rig;
    store_sections(rig, 0, 45);
    // Drop the controls the moves made, then regenerate them.
    for (long long s : {0, 20, 40}) {
        auto stored = rig.dag->section(num(s));
        stored->control.reset();
        ASSERT_TRUE(rig.dag->save_section(*stored));
    }
    // Mark 21 lies just inside the interval 21 to 40. That is enough for the control at 40 to be
    // made, as the top of 45 covers the whole interval.
    rig.dag->cache().set_cached_section(num(21), true);
    rig.dag->check_controls(true, 0);
    EXPECT_TRUE(rig.dag->section_control(num(0)));
    EXPECT_TRUE(rig.dag->section_control(num(20)));
    EXPECT_TRUE(rig.dag->section_control(num(40)));
}

TEST(DagControls, CheckingControlsMendsAWrongOneAndKeepsTheRight) {
    DagRig rig;
    store_sections(rig, 0, 60); // the cache folds to 40
    const auto right = rig.dag->section_control(num(20));
    const auto last = rig.dag->section_control(num(40));
    ASSERT_TRUE(right);
    ASSERT_TRUE(last);
    ASSERT_EQ(rig.dag->set_control(num(20), std::string(64, 'f')), false);
    rig.dag->check_controls(false, 0);
    ASSERT_TRUE(rig.dag->section_control(num(20)));
    EXPECT_EQ(rig.dag->section_control(num(20))->control, right->control);
    ASSERT_TRUE(rig.dag->section_control(num(40)));
    // Control 40 chains onto control 20, so it keeps its value only if the chain runs on from the
    // right hash at 20.
    EXPECT_EQ(rig.dag->section_control(num(40))->control, last->control);
}

// Controls are made a stretch of intervals at a time: the chain runs on
// across the stretches, and checking mends wrong and missing ones on both
// sides of a stretch's end, leaving the rest as they are.
TEST(DagControls, CheckingMendsControlsAcrossStretchesAsOneChain) {
    DagRig rig;
    // The number of sections in one stretch. With the top 70 above it, the cache reaches stretch +
    // 40, since 70 - 15 = 55 rounds down to 40, so two controls lie past the first stretch.
    const long long stretch = static_cast<long long>(Dag::kControlStretch) * chain::kControlSectionSpacing;
    const long long top = stretch + 70;
    store_sections(rig, 0, top);
    const long long last = std::stoll(rig.dag->cache().cached_section().to_string(NumeralBase::Decimal));
    ASSERT_GE(last, stretch + 40);
    // The chain as the sections give it, worked out here.
    std::map<long long, std::string> expected;
    std::string running = Utils::calculate_hash(part(*rig.dag, 0));
    expected[0] = running;
    // Intervals start at 1, 21, 41 and so on, with the control on their last section, q + 19. One
    // counts when it ends below the top and starts no higher than the mark, so the last starts at
    // stretch + 21.
    for (long long q = 1; q + chain::kControlSectionSpacing <= top && q <= last; q += chain::kControlSectionSpacing) {
        std::string interval;
        for (long long s = q; s < q + chain::kControlSectionSpacing; ++s) interval += part(*rig.dag, s);
        running = Utils::calculate_hash(running + Utils::calculate_hash(interval));
        expected[q + chain::kControlSectionSpacing - 1] = running;
    }
    ASSERT_TRUE(expected.contains(stretch + 20));
    // Wrong at the last control of the first stretch and the first of the
    // second, missing just before.
    for (long long s : {stretch, stretch + 20}) ASSERT_EQ(rig.dag->set_control(num(s), std::string(64, 'f')), false);
    {
        auto stored = rig.dag->section(num(stretch - 20));
        stored->control.reset();
        ASSERT_TRUE(rig.dag->save_section(*stored));
    }
    const std::string untouched = test_support::file_text(Dag::section_path(num(40)));
    rig.dag->check_controls(false, 0);
    for (const auto& [n, control] : expected) {
        const auto stored = rig.dag->section_control(num(n));
        ASSERT_TRUE(stored) << n;
        EXPECT_EQ(stored->control, control) << n;
    }
    // Compared as file text: a control that was right must leave its section's file with the same
    // content.
    EXPECT_EQ(test_support::file_text(Dag::section_path(num(40))), untouched);
}

TEST(DagControls, IntervalsMustStartAfterAControlSection) {
    DagRig rig;
    store_sections(rig, 0, 45);
    std::string running = "x";
    // An interval may start only right after a control section, so at 21 or 41 but not at 20 or
    // 22. A refused call must leave `running` alone, since the next link is hashed from it.
    EXPECT_FALSE(rig.dag->make_control(num(20), running));
    EXPECT_FALSE(rig.dag->make_control(num(22), running));
    EXPECT_EQ(running, "x");
    // An interval reaching beyond the top has no hash.
    EXPECT_FALSE(rig.dag->make_control(num(41), running));
    EXPECT_FALSE(rig.dag->hash_interval(num(41), num(60)));
    // Unlike an end above the top, an end below the start is no failure: no parts are joined, and
    // empty text is hashed.
    EXPECT_EQ(rig.dag->hash_interval(num(5), num(4)), Utils::calculate_hash(""));
}

TEST(DagControls, QuickSearchGivesUpAfter38SectionsWithoutControl) {
    DagRig rig;
    store_sections(rig, 0, 95);
    ASSERT_TRUE(rig.dag->set_control(num(40), "forty"));
    // Sections 58 to 95 are 38 in number, and clearing them removes controls 60 and 80. The full
    // search goes on below 58 to section 40, where the marker text shows which control was read.
    for (long long s = 58; s <= 95; ++s) {
        auto stored = rig.dag->section(num(s));
        stored->control.reset();
        ASSERT_TRUE(rig.dag->save_section(*stored));
    }
    EXPECT_FALSE(rig.dag->last_control(num(95), false));
    const auto full = rig.dag->last_control(num(95), true);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->section_id, num(40));
    EXPECT_EQ(full->control, "forty");
}

TEST(DagControls, RemovingATransactionRewritesItsSection) {
    DagRig rig;
    const ActorId a(std::string(40, 'a'));
    const Transaction t = make_transaction(TransactionType::Reward, a, a, "1", kToken, 3);
    rig.dag->add_transaction(t);
    // An unknown hash in a stored section counts as success and changes nothing. The false below
    // is for section 4, which was never stored, while section 3 stays stored even when empty.
    EXPECT_TRUE(rig.dag->remove_transaction(num(3), "not there"));
    EXPECT_EQ(rig.dag->section(num(3))->transactions.size(), 1u);
    EXPECT_TRUE(rig.dag->remove_transaction(num(3), t.hash()));
    EXPECT_TRUE(rig.dag->section(num(3))->transactions.empty());
    EXPECT_FALSE(rig.dag->remove_transaction(num(4), t.hash()));
}
