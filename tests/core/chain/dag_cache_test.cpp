// The balance rule, balance queries over cached rows and later sections, the
// moves of the cache and the removal of overdrawing transactions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_cache.h"
#include "chain/section.h"
#include "dag_test_support.h"

using namespace dag_test;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));
const ActorId kOtherToken(std::string("00000000000000000000000000000000000000bb"));

ActorId id(char c) { return ActorId(std::string(40, c)); }

// Answers zero when the pair has no row, so a zero result cannot tell a missing row from one that
// holds zero. Tests that need the difference also check the map's size.
BigNumberFloat balance_of(const BalanceMap& balances, const ActorId& actor, const ActorId& token) {
    const auto it = balances.find({actor, token});
    return it == balances.end() ? BigNumberFloat() : it->second;
}

// Stores `count` sections from `from` on, each with one reward to `actor`.
void store_rewards(DagRig& rig, const ActorId& actor, long long from, long long count, const std::string& value = "1") {
    // A reward credits its sender, so the actor stands on both sides and gains `value` in each
    // section. Sections are stored in rising order, so the cache can move while the loop runs.
    for (long long s = from; s < from + count; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, actor, actor, value, kToken, s));
}

} // namespace

TEST(DagCacheRule, EveryTypeMovesBalancesAsSpecified) {
    const ActorId a = id('a');
    const ActorId b = id('b');
    const ActorId zero;
    struct Case {
        const char* name;
        Transaction transaction;
        std::vector<std::tuple<ActorId, ActorId, int>> expected; // (actor, token, balance)
    };
    // In a conversion the transaction's own token is what the sender receives, and the meta names
    // the token that pays. With value 4, a gets +4 of kToken and -4 of kOtherToken.
    Transaction conversion = make_transaction(TransactionType::Conversion, a, a, "4", kToken, 3);
    conversion.set_meta(kOtherToken.text());
    Transaction bad_meta = make_transaction(TransactionType::Conversion, a, a, "4", kToken, 3);
    bad_meta.set_meta("not an id");
    // A reward credits the sender and gives the receiver nothing. Minting credits the receiver and
    // leaves the sender alone, unless the receiver is the zero id: then the sender loses the 7. A
    // conversion whose meta is missing or is not an id moves nothing.
    const std::vector<Case> cases = {
        {"regular", make_transaction(TransactionType::Regular, a, b, "5", kToken, 3), {{b, kToken, 5}, {a, kToken, -5}}},
        {"repeatable", make_transaction(TransactionType::Repeatable, a, b, "5", kToken, 3),
         {{b, kToken, 5}, {a, kToken, -5}}},
        {"burn", make_transaction(TransactionType::Burn, a, b, "5", kToken, 3), {{b, kToken, 5}, {a, kToken, -5}}},
        {"burn to zero", make_transaction(TransactionType::Burn, a, zero, "5", kToken, 3), {{a, kToken, -5}}},
        {"reward", make_transaction(TransactionType::Reward, a, b, "2", kToken, 3), {{a, kToken, 2}}},
        {"minting", make_transaction(TransactionType::Minting, a, b, "7", kToken, 3), {{b, kToken, 7}}},
        {"init contract", make_transaction(TransactionType::InitContract, a, b, "9", kOtherToken, 3),
         {{a, kOtherToken, 9}}},
        {"conversion", conversion, {{a, kOtherToken, -4}, {a, kToken, 4}}},
        {"conversion without meta", make_transaction(TransactionType::Conversion, a, a, "4", kToken, 3), {}},
        {"conversion with bad meta", bad_meta, {}},
        {"unknown", make_transaction(TransactionType::Unknown, a, b, "5", kToken, 3), {}},
        {"minting to zero", make_transaction(TransactionType::Minting, a, zero, "7", kToken, 3), {{a, kToken, -7}}},
        {"genesis", make_transaction(TransactionType::Genesis, a, b, "0", kToken, 0), {{a, kToken, 0}, {b, kToken, 0}}},
    };
    for (const Case& c : cases) {
        BalanceMap balances;
        DagCache::apply_transaction(c.transaction, balances);
        // balance_of reads a missing row as zero, so it takes the size to show that a burn to the
        // zero id made no row for it and that genesis made its two zero rows.
        EXPECT_EQ(balances.size(), c.expected.size()) << c.name;
        for (const auto& [actor, token, value] : c.expected)
            EXPECT_TRUE(balance_of(balances, actor, token) == BigNumberFloat(value)) << c.name;
        DagCache::revert_transaction(c.transaction, balances);
        for (const auto& [key, value] : balances) EXPECT_TRUE(value == 0) << c.name << " reverted";
    }
}

TEST(DagCacheBalances, EmptyDagOrNoActorsGiveNothing) {
    DagRig rig;
    EXPECT_TRUE(rig.dag->calculate_balances({id('a')}, std::nullopt).empty());
    store_rewards(rig, id('a'), 0, 1);
    EXPECT_TRUE(rig.dag->calculate_balances({}, std::nullopt).empty());
}

TEST(DagCacheBalances, CounterpartiesAreLeftOutAndPairsAppliedOnce) {
    DagRig rig;
    const ActorId a = id('a');
    const ActorId b = id('b');
    const ActorId c = id('c');
    // a ends with 100 - 30 - 5 = 65 and b with 30. The transfer of 30 touches both actors asked
    // for; applied once per actor it would leave a with 35 and b with 60.
    rig.store({make_transaction(TransactionType::Minting, c, a, "100", kToken, 0),
               make_transaction(TransactionType::Regular, a, b, "30", kToken, 1),
               make_transaction(TransactionType::Regular, a, c, "5", kToken, 2)});

    const BalanceMap both = rig.dag->calculate_balances({a, b}, std::nullopt);
    EXPECT_EQ(both.size(), 2u);
    EXPECT_TRUE(balance_of(both, a, kToken) == BigNumberFloat(65));
    EXPECT_TRUE(balance_of(both, b, kToken) == BigNumberFloat(30));
    EXPECT_FALSE(both.contains({c, kToken}));

    // A limit stops the replay after that section.
    const BalanceMap limited = rig.dag->calculate_balances({a}, num(1));
    EXPECT_TRUE(balance_of(limited, a, kToken) == BigNumberFloat(70));
}

// A sum fits when its significant digits are 60 or fewer; two small
// integers are judged without their digits, every other pair by them.
TEST(DagCacheRule, ExactSumsKeepSixtySignificantDigits) {
    struct Case {
        std::string addend;
        bool negated;
        std::string other;
        bool exact;
    };
    // e59 has 60 digits, and adding 1 only changes the last of them, so the sum fits. e60 has 61,
    // and adding 1 makes them all significant, so it does not. Subtracting e60 from itself leaves
    // zero, which fits however long the operands are.
    const std::string e59 = "1" + std::string(59, '0');
    const std::string e60 = "1" + std::string(60, '0');
    // The same limit behind the point: 1 + 10^-59 needs one digit before it and 59 after, 60 in
    // all, while 1 + 10^-60 needs 61.
    const std::string tiny59 = "0." + std::string(58, '0') + "1";
    const std::string tiny60 = "0." + std::string(59, '0') + "1";
    const std::vector<Case> cases = {
        {"1", false, "999999", true},
        {"999999999999999999", false, "999999999999999999", true},
        {"1", true, "-999999999999999999", true},
        {"1", false, e59, true},
        {"1", false, e60, false},
        {e60, false, "1", false},
        {e60, true, e60, true},
        {"1", false, tiny59, true},
        {"1", false, tiny60, false},
        {tiny60, false, "1", false},
        // -1 + 10^-60 is sixty nines after the point; -1 - 10^-60 one digit more.
        {"1", true, tiny60, true},
        {"1", true, "-" + tiny60, false},
        {"-2", false, "0.5", true},
    };
    for (const Case& c : cases) {
        const BigNumberFloat addend(c.addend, NumeralBase::Decimal);
        const BigNumberFloat other(c.other, NumeralBase::Decimal);
        // With `negated` set, the sum judged is other - addend: 1 against -999999999999999999
        // stands for -1000000000000000000.
        const DagCache::Addend once(addend, c.negated);
        EXPECT_EQ(once.exact_with(other), c.exact) << c.addend << (c.negated ? " negated, " : ", ") << c.other;
        // The second sum of one addend reads the digits it kept.
        EXPECT_EQ(once.exact_with(other), c.exact) << c.addend << ", " << c.other;
        // exact_sum takes no sign flag, so only plain additions can be compared. The operands are
        // swapped here, and the answer must not depend on their order.
        if (!c.negated) {
            EXPECT_EQ(DagCache::exact_sum(other, addend), c.exact) << c.addend << ", " << c.other;
        }
    }
}

TEST(DagCacheMoves, SafeSectionArithmetic) {
    struct Case {
        long long top;
        long long cached; // -1: nothing cached yet
        bool moved;
        long long from;
        long long to;
    };
    // The target is (top - 15) rounded down to a multiple of 20, so the cache stays at least 15
    // sections behind the top. For top 55 it is 40, and with 20 cached the move covers 21 to 40.
    // For top 54, 39 rounds down to 20, which is already cached, so nothing moves and both ends
    // are -1. Below 15 there is no target.
    const std::vector<Case> cases = {
        {14, -1, false, -1, -1}, {15, -1, true, 0, 0},  {34, -1, true, 0, 0},
        {35, -1, true, 0, 20},   {54, 20, false, -1, -1}, {55, 20, true, 21, 40},
        {74, 40, false, -1, -1}, {75, 40, true, 41, 60},
    };
    for (const Case& c : cases) {
        DagRig rig;
        rig.dag->raise_current_section(num(c.top));
        for (long long s = 0; s <= c.top; s += 7) store_rewards(rig, id('a'), s, 1);
        rig.dag->raise_current_section(num(c.top));
        // The stores above may have moved the cache already, so the mark is put back to where the
        // case starts. Otherwise the call below could find its work done.
        rig.dag->cache().set_cached_section(num(c.cached), true);
        const CacheResult result = rig.dag->cache().check_and_update_cache(num(c.top));
        EXPECT_EQ(result.updated, c.moved) << c.top;
        EXPECT_EQ(result.from, num(c.from)) << c.top;
        EXPECT_EQ(result.to, num(c.to)) << c.top;
        if (c.moved) {
            EXPECT_EQ(rig.dag->cache().cached_section(), num(c.to)) << c.top;
        }
    }
}

TEST(DagCacheMoves, FoldedRowsPlusLaterSectionsGiveTheSameBalances) {
    DagRig rig;
    const ActorId a = id('a');
    const ActorId b = id('b');
    for (long long s = 0; s < 60; ++s) {
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, a, a, "3", kToken, s));
        if (s >= 2) rig.dag->add_transaction(make_transaction(TransactionType::Regular, a, b, "1", kToken, s, 1000 + s));
    }
    // Stored one by one, the cache moved as the top grew: 60 - 15 -> 40.
    EXPECT_EQ(rig.dag->cache().cached_section(), num(40));
    // The rows stand for sections 0 to 40: 41 rewards of 3 less the 39 transfers of sections 2 to
    // 40, so a has 123 - 39 = 84.
    const auto rows = rig.dag->cache().read_cached_balances();
    EXPECT_EQ(rows.section, num(40));
    EXPECT_TRUE(balance_of(rows.balances, a, kToken) == BigNumberFloat(3 * 41 - 39));
    EXPECT_TRUE(balance_of(rows.balances, b, kToken) == BigNumberFloat(39));

    // Sections 41 to 59 are replayed on top of the rows: 84 + 57 - 19 = 122 for a and 39 + 19 = 58
    // for b.
    const BalanceMap now = rig.dag->calculate_balances({a, b}, std::nullopt);
    EXPECT_TRUE(balance_of(now, a, kToken) == BigNumberFloat(3 * 60 - 58));
    EXPECT_TRUE(balance_of(now, b, kToken) == BigNumberFloat(58));
    // A limit below the cached section returns the rows as they are.
    const BalanceMap old = rig.dag->calculate_balances({a}, num(10));
    // The rows are not wound back to the limit: the answer is the 84 of section 40, not the 24
    // that a had after section 10.
    EXPECT_TRUE(balance_of(old, a, kToken) == BigNumberFloat(3 * 41 - 39));
    // The range file remembers the cached section.
    rig.dag->update_range();
}

TEST(DagCacheMoves, OverdrawingTransactionsAreRemovedWhileFolding) {
    DagRig rig;
    const ActorId a = id('a');
    const ActorId b = id('b');
    const ActorId c = id('c');
    // a starts with 3 and gets 50 from b, which makes 53. The 60 of section 5 would take it to -7,
    // so that transfer has to go. The 2 of section 6 fits and leaves 51.
    rig.store({make_transaction(TransactionType::Reward, a, a, "3", kToken, 0),
               // Sections 0 and 1 are never checked: b may go below zero there.
               make_transaction(TransactionType::Regular, b, a, "50", kToken, 1),
               make_transaction(TransactionType::Regular, a, b, "60", kToken, 5),
               make_transaction(TransactionType::Regular, a, c, "2", kToken, 6)});
    // The rewards lift the top one section at a time. At 15 the cache folds section 0, and at 35
    // it folds 1 to 20, the fold that meets sections 5 and 6.
    for (long long s = 7; s <= 35; ++s) store_rewards(rig, c, s, 1);

    EXPECT_EQ(rig.dag->cache().cached_section(), num(20));
    const auto s5 = rig.dag->section(num(5));
    ASSERT_TRUE(s5);
    EXPECT_TRUE(s5->transactions.empty());
    EXPECT_EQ(rig.dag->section(num(1))->transactions.size(), 1u);
    EXPECT_EQ(rig.dag->section(num(6))->transactions.size(), 1u);
    const auto rows = rig.dag->cache().read_cached_balances().balances;
    EXPECT_TRUE(balance_of(rows, a, kToken) == BigNumberFloat(51));
    EXPECT_TRUE(balance_of(rows, b, kToken) == BigNumberFloat(-50));
    // The 2 from a and one reward for each of sections 7 to 20 make 2 + 14 = 16. Rewards above the
    // mark are not in the rows.
    EXPECT_TRUE(balance_of(rows, c, kToken) == BigNumberFloat(16));
}

TEST(DagCacheMoves, RewardsStayAndConversionsThatOverdrawTheirSourceGo) {
    DagRig rig;
    const ActorId a = id('a');
    const ActorId d = id('d');
    // The sender pays in the token named by the meta, so overdrawing is judged on that token and
    // not on the transaction's own. For a this gives 10 - 4 = 6 and 3 + 4 = 7.
    const auto convert = [](const ActorId& who) {
        Transaction t = make_transaction(TransactionType::Conversion, who, who, "4", kToken, 3);
        t.set_meta(kOtherToken.text());
        return t;
    };
    // a holds 10 of the other token and converts 4; d converts 4 it never had.
    rig.store({make_transaction(TransactionType::Reward, a, a, "3", kToken, 0),
               make_transaction(TransactionType::InitContract, a, id('b'), "10", kOtherToken, 2), convert(a),
               convert(d)});
    for (long long s = 4; s <= 35; ++s) store_rewards(rig, id('c'), s, 1);
    const auto kept = rig.dag->section(num(3))->transactions;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->sender(), a);
    EXPECT_EQ(rig.dag->section(num(0))->transactions.size(), 1u);
    const auto rows = rig.dag->cache().read_cached_balances().balances;
    EXPECT_TRUE(balance_of(rows, a, kOtherToken) == BigNumberFloat(6));
    EXPECT_TRUE(balance_of(rows, a, kToken) == BigNumberFloat(7));
    EXPECT_TRUE(balance_of(rows, d, kOtherToken) == BigNumberFloat(0));
    EXPECT_TRUE(balance_of(rows, d, kToken) == BigNumberFloat(0));
}

// The rows a proof keeps for an actor are read again by a fold that changes
// them: what it is served afterwards is what the file holds at the new mark.
TEST(DagCacheRows, KeptRowsFollowTheFoldsThatChangeThem) {
    DagRig rig;
    const ActorId a = id('a');
    const ActorId b = id('b');
    const ActorId c = id('c');
    // Stores sections from `from` up to but not including `to`. a and b change in each section
    // from 2 on, while c earns only in sections 0 to 4, so its row stays at 35 through the later
    // folds.
    const auto add_sections = [&](long long from, long long to) {
        for (long long s = from; s < to; ++s) {
            rig.dag->add_transaction(make_transaction(TransactionType::Reward, a, a, "3", kToken, s));
            if (s >= 2) rig.dag->add_transaction(make_transaction(TransactionType::Regular, a, b, "1", kToken, s, 1000 + s));
            if (s < 5) rig.dag->add_transaction(make_transaction(TransactionType::Reward, c, c, "7", kToken, s));
        }
    };
    // The yardstick for `served`. Neither can take -1 for a real balance, as none of the three
    // actors falls below zero here.
    const auto in_file = [&](const ActorId& actor) {
        const auto rows = rig.dag->cache().read_cached_balance({{actor, kToken}});
        return rows ? balance_of(rows->balances, actor, kToken) : BigNumberFloat(-1);
    };
    const auto served = [&](const ActorId& actor) {
        const auto rows = rig.dag->cache().get_cached_balances_for_actors({actor});
        return rows ? balance_of(*rows, actor, kToken) : BigNumberFloat(-1);
    };
    add_sections(0, 40);
    ASSERT_EQ(rig.dag->cache().cached_section(), num(20));
    // Kept at the first mark.
    for (const ActorId& actor : {a, b, c}) EXPECT_TRUE(served(actor) == in_file(actor));
    // Each round adds 20 sections and moves the mark by 20: tops 59 and 79 give marks 40 and 60.
    // Rows of a and b served at the earlier mark are out of date by then.
    for (const auto& [from, to, mark] : {std::tuple{40, 60, 40}, std::tuple{60, 80, 60}}) {
        add_sections(from, to);
        ASSERT_EQ(rig.dag->cache().cached_section(), num(mark));
        EXPECT_TRUE(in_file(a) == BigNumberFloat(3 * (mark + 1) - (mark - 1))) << mark;
        EXPECT_TRUE(in_file(b) == BigNumberFloat(mark - 1)) << mark;
        for (const ActorId& actor : {a, b, c}) EXPECT_TRUE(served(actor) == in_file(actor)) << mark;
        // As the proof reads them, beside the sections above the mark.
        const Transaction spend = make_transaction(TransactionType::Regular, a, b, "1", kToken, to, 5000 + to);
        // The spend sits in section `to`, one above the top, and is not itself taken off. With 60
        // sections stored, a can spend all of 180 - 58 = 122.
        const BigNumberFloat spendable = rig.dag->cache().spendable_balance(
            spend, a, kToken, rig.dag->current_section(), rig.dag->first_saved_section(), {});
        EXPECT_TRUE(spendable == BigNumberFloat(3 * to - (to - 2))) << mark;
    }
}

TEST(DagCacheRows, ManyActorsAreReadInBatches) {
    DagRig rig;
    BalanceMap balances;
    std::vector<ActorId> actors;
    for (int i = 0; i < 250; ++i) {
        const ActorId actor(fmt::format("{:040x}", i + 1));
        actors.push_back(actor);
        balances[{actor, kToken}] = BigNumberFloat(i);
    }
    rig.dag->cache().write_cached_balances(balances, num(0));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(-1));
    const auto read = rig.dag->cache().get_cached_balances_for_actors(actors);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, balances);

    std::vector<std::pair<ActorId, ActorId>> keys;
    // Every second actor gives 125 pairs. The extra key below names a token without a row, which
    // is left out of the answer instead of coming back as zero.
    for (int i = 0; i < 250; i += 2) keys.emplace_back(actors[static_cast<std::size_t>(i)], kToken);
    keys.emplace_back(actors[0], kOtherToken);
    const auto pairs = rig.dag->cache().read_cached_balance(keys);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->balances.size(), 125u);

    // The write for section 0 left the mark at -1. This one lifts it to 40, and the write for 20
    // after it must not pull it back.
    rig.dag->cache().write_cached_balances({}, num(40));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(40));
    rig.dag->cache().write_cached_balances({}, num(20));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(40));
}
