// The ledger holds its value: verdicts that depend on the DAG's state (supply
// of tokens, balances of the same and of later sections, folded sections,
// section 0), two faults at once, the rates of the intake and the bounds of
// what peers feed it.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"
#include "managers/ostrel_node.h"
#include "support/isolated.h"
#include "chain/chain_constants.h"
#include "utils/db_connector.h"

using namespace dag_test;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));
const ActorId kIssued(std::string("00000000000000000000000000000000000000bb"));
const ActorId kFresh(std::string("00000000000000000000000000000000000000cc"));

constexpr std::uint64_t kTime = 1700000000123;

Transaction tx(TransactionType type, const Actor<KeyPrivate>& sender, const ActorId& receiver, const std::string& value,
               const ActorId& token, long long section, std::uint64_t time = kTime) {
    return signed_transaction(type, sender, receiver, value, token, section, time);
}

Transaction conversion(const Actor<KeyPrivate>& sender, const std::string& value, const ActorId& to,
                       const std::string& from, long long section) {
    Transaction t = make_transaction(TransactionType::Conversion, sender.id_, sender.id_, value, to, section, kTime);
    t.set_meta(from);
    t.sign(sender);
    return t;
}

TransactionProveError prove(Dag& dag, const Transaction& t) {
    const auto stored = dag.section(t.section());
    return dag.prove_transaction(t, stored ? stored->transactions : std::set<Transaction>());
}

// Actors of the economy: the network's own actor (section 0 and, as the
// default minting authority, the mints of section 1), a with 100 coins, c
// the issuer of a token with 1000 units, b with nothing.
struct Economy {
    Actor<KeyPrivate> network = new_actor();
    Actor<KeyPrivate> a = new_actor();
    Actor<KeyPrivate> b = new_actor();
    Actor<KeyPrivate> c = new_actor();
    Actor<KeyPrivate> stranger = new_actor();

    void know_all(RecordingNetwork& net) {
        for (const auto* actor : {&network, &a, &b, &c, &stranger}) net.know(*actor);
    }
    // Sections 0, 1 and 2; the top is 2.
    void found(Dag& dag) {
        dag.add_transaction(tx(TransactionType::Genesis, network, network.id_, "0", kToken, 0));
        dag.add_transaction(tx(TransactionType::Minting, network, a.id_, "100", kToken, 1));
        dag.add_transaction(tx(TransactionType::InitContract, c, b.id_, "1000", kIssued, 2));
    }
};

struct Row {
    const char* name;
    std::function<void(Dag&, Economy&)> state; // stores more sections before the proof
    std::function<Transaction(Economy&)> transaction;
    TransactionProveError expected;
};

std::vector<Row> economic_rows() {
    using T = TransactionType;
    using E = TransactionProveError;
    const auto none = [](Dag&, Economy&) {};
    // c founds a second token, which it rules, in section 3.
    const auto fresh_by_c = [](Dag& dag, Economy& w) {
        dag.add_transaction(tx(T::InitContract, w.c, w.c.id_, "10", kFresh, 3));
    };
    return {
        // Coins from nothing.
        {"a stranger issues the native coin", none,
         [](Economy& w) { return tx(T::InitContract, w.stranger, w.b.id_, "500000", kToken, 3); },
         E::RewardInvalidToken},
        {"a second issue of a token with a supply", none,
         [](Economy& w) { return tx(T::InitContract, w.a, w.b.id_, "500", kIssued, 3); }, E::RewardInvalidToken},
        {"a first issue of a new token", none,
         [](Economy& w) { return tx(T::InitContract, w.a, w.b.id_, "500", kFresh, 3); }, E::NoError},
        {"an issue at the limit of the native coin (the count is checked first)", none,
         [](Economy& w) { return tx(T::InitContract, w.a, w.b.id_, "1000000000000", kToken, 3); },
         E::InvalidTokenCount},
        {"a conversion of an issued token into the native coin", none,
         [](Economy& w) { return conversion(w.c, "50", kToken, kIssued.text(), 3); }, E::RewardInvalidToken},
        {"a conversion from a token never held", fresh_by_c,
         [](Economy& w) { return conversion(w.c, "5", kFresh, kToken.text(), 4); }, E::SenderBalanceBelowZero},
        {"a conversion into a token by another than its ruler", fresh_by_c,
         [](Economy& w) { return conversion(w.a, "50", kFresh, kToken.text(), 4); }, E::RewardInvalidToken},
        {"a conversion within the holding", fresh_by_c,
         [](Economy& w) { return conversion(w.c, "50", kFresh, kIssued.text(), 4); }, E::NoError},
        {"a conversion beyond the holding", fresh_by_c,
         [](Economy& w) { return conversion(w.c, "1001", kFresh, kIssued.text(), 4); }, E::SenderBalanceBelowZero},
        {"a conversion from a bad id and no balance (the source is checked first)", none,
         [](Economy& w) { return conversion(w.b, "5", kToken, "ABC", 3); }, E::ConversionIncorrectFromToken},
        {"minting by the network id's actor", none,
         [](Economy& w) { return tx(T::Minting, w.network, w.b.id_, "5", kToken, 3); }, E::NoError},
        {"minting by anyone else", none, [](Economy& w) { return tx(T::Minting, w.a, w.b.id_, "5", kToken, 3); },
         E::InvalidSignature},
        {"a second genesis signed by itself", none,
         [](Economy& w) { return tx(T::Genesis, w.a, w.a.id_, "0", kToken, 0); }, E::GenesisOnlyZeroSection},
        {"a second genesis by the network id", none,
         [](Economy& w) { return tx(T::Genesis, w.network, w.network.id_, "0", kToken, 0, kTime + 1); },
         E::GenesisOnlyZeroSection},
        // Each stored transaction is counted once.
        {"spending what a section brought, once", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "50", kToken, 3));
         },
         [](Economy& w) { return tx(T::Regular, w.b, w.a.id_, "50", kToken, 3, kTime + 7); }, E::NoError},
        {"spending what a section brought, twice", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "50", kToken, 3));
         },
         [](Economy& w) { return tx(T::Regular, w.b, w.a.id_, "80", kToken, 3, kTime + 7); },
         E::SenderBalanceBelowZero},
        {"spending what a section brings later in its order", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "50", kToken, 3, kTime + 9));
         },
         [](Economy& w) { return tx(T::Regular, w.b, w.a.id_, "50", kToken, 3, kTime + 7); },
         E::SenderBalanceBelowZero},
        {"spending in the same section what was spent there", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "60", kToken, 3));
         },
         [](Economy& w) { return tx(T::Regular, w.a, w.c.id_, "60", kToken, 3, kTime + 7); },
         E::SenderBalanceBelowZero},
        {"spending below what a later section spent", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "100", kToken, 9));
         },
         [](Economy& w) { return tx(T::Regular, w.a, w.c.id_, "100", kToken, 4); }, E::SenderBalanceBelowZero},
        {"spending below a later receipt that comes too late", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "100", kToken, 9));
         },
         [](Economy& w) { return tx(T::Regular, w.b, w.c.id_, "100", kToken, 4); }, E::SenderBalanceBelowZero},
        {"spending above a receipt", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "100", kToken, 4));
         },
         [](Economy& w) { return tx(T::Regular, w.b, w.c.id_, "100", kToken, 9); }, E::NoError},
        {"a conversion spent below a later spending of its source", [fresh_by_c](Dag& dag, Economy& w) {
             fresh_by_c(dag, w);
             dag.add_transaction(tx(T::Regular, w.c, w.b.id_, "1000", kIssued, 9));
         },
         [](Economy& w) { return conversion(w.c, "10", kFresh, kIssued.text(), 4); }, E::SenderBalanceBelowZero},
        // Section 0 takes a transfer beside its genesis: the network keeps its name.
        {"a balance row by a user once section 0 holds more than its genesis", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "1", kToken, 0, kTime + 1));
         },
         [](Economy& w) { return tx(T::Balance, w.a, w.b.id_, "5", kToken, 1, kTime + 2); }, E::GenesisOnlyZeroSection},
        {"a balance row by the network once section 0 holds more than its genesis", [](Dag& dag, Economy& w) {
             dag.add_transaction(tx(T::Regular, w.a, w.b.id_, "1", kToken, 0, kTime + 1));
             dag.add_transaction(tx(T::Regular, w.a, w.network.id_, "10", kToken, 1, kTime + 3));
         },
         [](Economy& w) { return tx(T::Balance, w.network, w.b.id_, "5", kToken, 1, kTime + 4); }, E::NoError},
    };
}

} // namespace

TEST(DagLedger, VerdictsDependOnTheStateOfTheDag) {
    for (const Row& row : economic_rows()) {
        DagRig rig;
        Economy w;
        w.know_all(rig.network);
        rig.dag->set_minting_authority(w.network.id_);
        w.found(*rig.dag);
        row.state(*rig.dag, w);
        EXPECT_EQ(enum_to_string(prove(*rig.dag, row.transaction(w))), enum_to_string(row.expected)) << row.name;
    }
}

TEST(DagLedger, TheNetworkIdsActorMintsByDefault) {
    RUN_ISOLATED({
        DataFolder folder(DagMode::Full);
        OstrelNode node(false, false, 17593);
        node.process();
        Dag& dag = *node.dag();
        RecordingNetwork net;
        dag.set_network(&net);
        Economy w;
        w.know_all(net);
        w.found(dag);
        node.actor_index()->set_network_id(w.network.id_);
        EXPECT_EQ(dag.minting_authority(), w.network.id_);
        EXPECT_EQ(prove(dag, tx(TransactionType::Minting, w.network, w.b.id_, "5", kToken, 3)),
                  TransactionProveError::NoError);
        EXPECT_EQ(prove(dag, tx(TransactionType::Minting, w.a, w.b.id_, "5", kToken, 3)),
                  TransactionProveError::InvalidSignature);
        dag.set_network(nullptr);
    });
}

TEST(DagLedger, ASectionTheCacheHasFoldedTakesNoTransaction) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    w.found(*rig.dag);
    // a pays its 100 coins into section 40; the top reaches 55 and the cache
    // folds to 40.
    for (long long s = 3; s <= 55; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, w.c.id_, w.c.id_, "1", kToken, s));
    ASSERT_EQ(rig.dag->cache().cached_section(), num(40));
    using T = TransactionType;
    using E = TransactionProveError;
    EXPECT_EQ(prove(*rig.dag, tx(T::Regular, w.a, w.b.id_, "100", kToken, 40)), E::TooSectionDiff);
    EXPECT_EQ(prove(*rig.dag, tx(T::Regular, w.a, w.b.id_, "100", kToken, 41)), E::NoError);
    // Two faults: a folded section and a zero amount; the section is checked first.
    EXPECT_EQ(prove(*rig.dag, tx(T::Regular, w.a, w.b.id_, "0", kToken, 40)), E::TooSectionDiff);

    // A transaction that synchronisation stores into a folded section is
    // counted once by the cache.
    ASSERT_TRUE(rig.dag->save_transactions({tx(T::Regular, w.a, w.b.id_, "30", kToken, 20)}));
    const BalanceMap balances = rig.dag->calculate_balances({w.a.id_, w.b.id_}, std::nullopt);
    EXPECT_EQ(balances.at({w.a.id_, kToken}), amount("70"));
    EXPECT_EQ(balances.at({w.b.id_, kToken}), amount("30"));
    EXPECT_EQ(prove(*rig.dag, tx(T::Regular, w.a, w.b.id_, "71", kToken, 50)), E::SenderBalanceBelowZero);
    EXPECT_EQ(prove(*rig.dag, tx(T::Regular, w.a, w.b.id_, "70", kToken, 50)), E::NoError);
}

TEST(DagLedger, ApprovedSpendingIsNeverRemovedLater) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    w.found(*rig.dag);
    rig.make_ready();
    std::uint64_t now = 1800000000000;
    rig.dag->set_clock([&now] { return now; });
    // b receives 50 in section 3 and tries to spend 80 there, then 50 (later
    // in the section's order).
    ASSERT_TRUE(rig.dag->network_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "50", kToken, 3, now)));
    now += 5000;
    const auto twice = rig.dag->network_transaction(tx(TransactionType::Regular, w.b, w.c.id_, "80", kToken, 3, now));
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.error(), TransactionProveError::SenderBalanceBelowZero);
    now += 5000;
    const Transaction spend = tx(TransactionType::Regular, w.b, w.c.id_, "50", kToken, 3, now);
    ASSERT_TRUE(rig.dag->network_transaction(spend));
    // Folding the sections later removes nothing that was approved.
    for (long long s = 4; s <= 40; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, w.c.id_, w.c.id_, "1", kToken, s));
    ASSERT_EQ(rig.dag->cache().cached_section(), num(20));
    EXPECT_TRUE(rig.dag->find_transaction(spend.hash(), 0));
    const BalanceMap balances = rig.dag->calculate_balances({w.b.id_}, std::nullopt);
    EXPECT_EQ(balances.at({w.b.id_, kToken}), amount("0"));
}

TEST(DagLedger, TheMintingAuthorityIsOneDefinition) {
    const auto authority = new_actor();
    {
        DataFolder folder(DagMode::Full);
        OstrelSettings settings = Utils::load_settings();
        settings.minting_authority = authority.id_.text();
        Utils::save_settings(settings);
        Dag dag(nullptr);
        EXPECT_EQ(dag.minting_authority(), authority.id_);
    }
    {
        // Without a setting and without a network id nobody mints.
        DagRig rig;
        EXPECT_TRUE(rig.dag->minting_authority().is_empty());
        const auto b = new_actor();
        rig.network.know(authority);
        rig.network.know(b);
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, b.id_, b.id_, "1", kToken, 0));
        EXPECT_EQ(prove(*rig.dag, tx(TransactionType::Minting, authority, b.id_, "5", kToken, 1)),
                  TransactionProveError::InvalidSignature);
        rig.dag->set_minting_authority(authority.id_);
        EXPECT_EQ(prove(*rig.dag, tx(TransactionType::Minting, authority, b.id_, "5", kToken, 1)),
                  TransactionProveError::NoError);
    }
}

TEST(DagLedgerIntake, RatesCountFromTheTimeOfReceipt) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    w.found(*rig.dag);
    rig.make_ready();
    std::uint64_t now = 1800000000000;
    rig.dag->set_clock([&now] { return now; });
    using E = TransactionProveError;

    // A back-dated transfer does not make room for the next one.
    ASSERT_TRUE(rig.dag->network_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "1", kToken, 3, now - 60000)));
    now += 1000;
    const auto soon = rig.dag->network_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "1", kToken, 3, now));
    ASSERT_FALSE(soon);
    EXPECT_EQ(soon.error(), E::TooOften);
    now += 4500;
    EXPECT_TRUE(rig.dag->network_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "1", kToken, 3, now)));

    // Rewards, through the reward flow: one per sender in the reward interval.
    const auto reward = [&](const Actor<KeyPrivate>& sender, const std::string& value, long long section,
                            std::uint64_t time) {
        return rig.dag->network_transaction(tx(TransactionType::Reward, sender, sender.id_, value, kToken, section, time),
                                            Dag::Origin::RewardFlow);
    };
    int approved = 0;
    for (int i = 0; i < 20; ++i) {
        if (reward(w.c, "2", 3, now + i)) ++approved;
        now += 1;
    }
    EXPECT_EQ(approved, 1);
    now += Dag::kRewardIntervalMs;
    EXPECT_TRUE(reward(w.c, "2", 4, now));
    // A refused reward holds no slot.
    const auto big = reward(w.b, "3", 3, now);
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error(), E::BigReward);
    EXPECT_TRUE(reward(w.b, "2", 3, now + 1));
}

TEST(DagLedgerIntake, KeptTransactionsAreBounded) {
    DagRig rig(DagMode::Light);
    const auto a = new_actor();
    for (std::size_t i = 0; i < Dag::kMaxCachedTransactions + 5; ++i)
        rig.dag->network_transaction(
            make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 1, kTime + static_cast<std::uint64_t>(i)),
            Dag::Origin::RewardFlow);
    EXPECT_EQ(rig.dag->cached_transactions_count(), Dag::kMaxCachedTransactions);
}

TEST(DagLedgerStorage, FoldersLeftByAnInterruptedClearingGoAtTheNextStart) {
    DataFolder folder(DagMode::Full);
    std::filesystem::create_directories("dag/0_del_1a2b");
    std::ofstream("dag/0_del_1a2b/5") << "{}";
    {
        Dag dag(nullptr);
        test_support::wait_for_background_removals();
    }
    EXPECT_FALSE(std::filesystem::exists("dag/0_del_1a2b"));
}

TEST(DagLedgerStorage, TheDuplicateSearchSeesEveryWrite) {
    DagRig rig;
    const auto a = new_actor();
    rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 0));
    const Transaction t = make_transaction(TransactionType::Reward, a.id_, a.id_, "2", kToken, 1);
    // Searched before its section exists, then stored, removed, stored again
    // by synchronisation, and cleared.
    EXPECT_FALSE(rig.dag->find_transaction(t.hash(), 100));
    ASSERT_TRUE(rig.dag->add_transaction(t));
    EXPECT_TRUE(rig.dag->find_transaction(t.hash(), 100));
    ASSERT_TRUE(rig.dag->remove_transaction(num(1), t.hash()));
    EXPECT_FALSE(rig.dag->find_transaction(t.hash(), 100));
    ASSERT_TRUE(rig.dag->save_transactions({t}));
    EXPECT_TRUE(rig.dag->find_transaction(t.hash(), 100));
    const auto recent = rig.dag->recent_section(num(1));
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->section.transactions, rig.dag->section(num(1))->transactions);
    rig.dag->clear();
    EXPECT_FALSE(rig.dag->find_transaction(t.hash(), 0));
    EXPECT_FALSE(rig.dag->recent_section(num(1)));
}

// Sections stored by synchronisation set the first saved section like any
// other store: a transfer taken in afterwards must not hide them from the
// duplicate search, and the range file keeps section 0 as the first.
TEST(DagLedgerStorage, SectionsFromSynchronisationStayTheFirstSaved) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    const Transaction paid = tx(TransactionType::Regular, w.a, w.b.id_, "10", kToken, 3);
    rig.dag->save_transactions({tx(TransactionType::Genesis, w.network, w.network.id_, "0", kToken, 0),
                                tx(TransactionType::Minting, w.network, w.a.id_, "100", kToken, 1), paid});
    EXPECT_EQ(rig.dag->first_saved_section(), num(0));
    rig.make_ready();

    ASSERT_TRUE(rig.dag->network_transaction(tx(TransactionType::Regular, w.b, w.a.id_, "1", kToken, 4)));
    EXPECT_EQ(rig.dag->first_saved_section(), num(0));
    const auto again = rig.dag->network_transaction(paid);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), TransactionProveError::Duplicate);

    // In Light mode the genesis section is not the first saved one.
    DagRig light(DagMode::Light);
    light.dag->save_transactions({make_transaction(TransactionType::Genesis, w.network.id_, w.network.id_, "0", kToken, 0),
                                  make_transaction(TransactionType::Reward, w.a.id_, w.a.id_, "1", kToken, 5)});
    EXPECT_EQ(light.dag->first_saved_section(), num(5));
}

// The balance check keeps what it worked out per stored section; a write to
// a section must count at the next check, and a repeated check must agree.
TEST(DagLedger, ABalanceCheckedAgainSeesEveryWriteInBetween) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    w.found(*rig.dag);
    using E = TransactionProveError;
    ASSERT_TRUE(rig.dag->add_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "30", kToken, 5)));
    const Transaction t = tx(TransactionType::Regular, w.a, w.c.id_, "70", kToken, 4, kTime + 1);
    EXPECT_EQ(prove(*rig.dag, t), E::NoError);
    EXPECT_EQ(prove(*rig.dag, t), E::NoError);
    ASSERT_TRUE(rig.dag->add_transaction(tx(TransactionType::Regular, w.a, w.b.id_, "1", kToken, 5, kTime + 2)));
    EXPECT_EQ(prove(*rig.dag, t), E::SenderBalanceBelowZero);
    // An earlier section changed: the sections above start from another balance.
    ASSERT_TRUE(rig.dag->add_transaction(tx(TransactionType::Regular, w.b, w.a.id_, "1", kToken, 3, kTime + 3)));
    EXPECT_EQ(prove(*rig.dag, t), E::NoError);
}

// The duplicate search answers repeated searches from its index while the
// sections it reads stay as they are; a section that empties or fills, a new
// top and a change of limit each move the sections it reads.
TEST(DagLedgerStorage, TheDuplicateSearchFollowsWhatItsExtentHolds) {
    DagRig rig;
    const auto a = new_actor();
    const auto reward = [&a](long long section, const char* value) {
        return make_transaction(TransactionType::Reward, a.id_, a.id_, value, kToken, section);
    };
    const Transaction deep = reward(0, "1");
    ASSERT_TRUE(rig.dag->add_transaction(deep));
    // 101 sections with transactions above it: at the limit of 100 it is
    // out of reach.
    for (long long s = 1; s <= 101; ++s) ASSERT_TRUE(rig.dag->add_transaction(reward(s, "1")));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.dag->find_transaction(deep.hash(), 100)) << i;
    EXPECT_TRUE(rig.dag->find_transaction(reward(50, "1").hash(), 100));

    // A transaction added to a section in reach is found at once.
    const Transaction added = reward(60, "2");
    EXPECT_FALSE(rig.dag->find_transaction(added.hash(), 100));
    ASSERT_TRUE(rig.dag->add_transaction(added));
    EXPECT_TRUE(rig.dag->find_transaction(added.hash(), 100));
    EXPECT_FALSE(rig.dag->find_transaction(deep.hash(), 100));

    // A section emptied: one section fewer to count, so section 0 comes in
    // reach; filled again, it goes out of reach.
    const Transaction only = reward(30, "1");
    ASSERT_TRUE(rig.dag->remove_transaction(num(30), only.hash()));
    EXPECT_FALSE(rig.dag->find_transaction(only.hash(), 100));
    EXPECT_TRUE(rig.dag->find_transaction(deep.hash(), 100));
    ASSERT_TRUE(rig.dag->add_transaction(only));
    EXPECT_TRUE(rig.dag->find_transaction(only.hash(), 100));
    EXPECT_FALSE(rig.dag->find_transaction(deep.hash(), 100));

    // Another limit reads another extent.
    EXPECT_TRUE(rig.dag->find_transaction(deep.hash(), 101));
    EXPECT_TRUE(rig.dag->find_transaction(deep.hash(), 0));
    EXPECT_FALSE(rig.dag->find_transaction(deep.hash(), 100));

    // A new top moves the extent up: section 1 goes out of reach.
    const Transaction low = reward(1, "1");
    EXPECT_TRUE(rig.dag->find_transaction(low.hash(), 100));
    ASSERT_TRUE(rig.dag->add_transaction(reward(102, "1")));
    EXPECT_FALSE(rig.dag->find_transaction(low.hash(), 100));
    EXPECT_TRUE(rig.dag->find_transaction(reward(102, "1").hash(), 100));
    EXPECT_TRUE(rig.dag->find_transaction(reward(2, "1").hash(), 100));

    // What is found is the stored transaction itself.
    const auto found = rig.dag->find_transaction(added.hash(), 100);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, added);
}

TEST(DagLedger, ClearingLowersTheFoldedMarkWithItsRows) {
    DagRig rig;
    const auto a = new_actor();
    rig.network.know(a);
    const auto reward = [&](long long s) {
        return make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, s,
                                kTime + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs);
    };
    const auto balance = [&] { return rig.dag->calculate_balances({a.id_}, std::nullopt).at({a.id_, kToken}); };
    for (long long s = 0; s <= 60; ++s) rig.dag->add_transaction(reward(s));
    ASSERT_EQ(rig.dag->cache().cached_section(), num(40));
    ASSERT_EQ(balance(), amount("61"));

    // Self-signed balance transactions for section 1, which is folded.
    int approved = 0;
    for (int i = 0; i < 50; ++i) {
        const auto self = new_actor();
        rig.network.know(self);
        if (prove(*rig.dag, tx(TransactionType::Balance, self, self.id_, "1000", kToken, 1)) ==
            TransactionProveError::NoError)
            ++approved;
    }
    EXPECT_EQ(approved, 0);

    rig.dag->clear_from(num(30));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(20));
    EXPECT_EQ(rig.dag->cache().stored_cached_section(), num(20));
    EXPECT_EQ(balance(), amount("30"));
    for (long long s = 30; s <= 60; ++s) rig.dag->add_transaction(reward(s));
    EXPECT_EQ(balance(), amount("61"));

    // A restart reads the same.
    rig.restart();
    EXPECT_EQ(rig.dag->cache().cached_section(), num(40));
    EXPECT_EQ(balance(), amount("61"));
}

// A fold decided before another one went further (two roads fold) changes
// nothing: the mark committed with the rows never goes down, or a restart
// would fold the sections above it a second time.
TEST(DagLedger, AFoldBelowTheFoldedMarkLeavesTheMarkAndTheBalances) {
    DagRig rig;
    const auto a = new_actor();
    rig.network.know(a);
    const auto balance = [&] { return rig.dag->calculate_balances({a.id_}, std::nullopt).at({a.id_, kToken}); };
    for (long long s = 0; s <= 60; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, s,
                                                  kTime + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs));
    ASSERT_EQ(rig.dag->cache().cached_section(), num(40));
    for (const long long stale : {20, 40}) {
        EXPECT_FALSE(rig.dag->cache().fold_to(num(stale)).updated) << stale;
        EXPECT_EQ(rig.dag->cache().stored_cached_section(), num(40)) << stale;
    }
    EXPECT_EQ(balance(), amount("61"));
    rig.restart();
    EXPECT_EQ(rig.dag->cache().cached_section(), num(40));
    EXPECT_EQ(balance(), amount("61"));
}

TEST(DagLedger, ClearingBelowATokensFoundingForgetsTheToken) {
    DagRig rig;
    Economy w;
    w.know_all(rig.network);
    w.found(*rig.dag);
    for (long long s = 3; s <= 60; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, w.a.id_, w.a.id_, "1", kToken, s,
                                                  kTime + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs));
    ASSERT_EQ(rig.dag->cache().cached_section(), num(40));
    ASSERT_EQ(rig.dag->cache().token_ruler(kIssued), w.c.id_);
    rig.dag->clear_from(num(2));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(0));
    EXPECT_FALSE(rig.dag->cache().token_ruler(kIssued));
    EXPECT_FALSE(rig.dag->cache().token_has_rows(kIssued));
    // Founded anew by whoever comes first.
    EXPECT_EQ(prove(*rig.dag, tx(TransactionType::InitContract, w.a, w.b.id_, "5", kIssued, 2)),
              TransactionProveError::NoError);
}

// A sender's Rewards lie an interval apart by their own times over the
// whole chain: the previous one may be folded long ago, hundreds of
// sections below. The latest time per sender is kept with the folded
// balances, read the same after a restart, rebuilt from the sections for a
// file that kept none, and lowered when the sections holding it are cleared.
TEST(DagLedger, ARewardIsJudgedAgainstItsSendersPreviousOneAnywhereInTheChain) {
    using E = TransactionProveError;
    DagRig rig;
    const auto a = new_actor();
    const auto b = new_actor();
    rig.network.know(a);
    rig.network.know(b);
    const auto time_of = [](long long s) { return kTime + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs; };
    constexpr long long kOwn = 30;
    constexpr long long kTop = 160;
    for (long long s = 0; s <= kTop; ++s) {
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, b.id_, b.id_, "1", kToken, s, time_of(s)));
        if (s == kOwn)
            rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, s, time_of(s)));
    }
    ASSERT_GE(rig.dag->cache().cached_section(), num(kOwn + 100)) << "a's Reward must lie far below the fold";
    const std::uint64_t previous = time_of(kOwn);
    struct Case {
        const char* name;
        std::uint64_t time;
        E expected;
    };
    const std::vector<Case> cases = {
        {"1 s after the previous one, 131 sections below", previous + 1000, E::TooOften},
        {"49 999 ms after it", previous + 49999, E::TooOften},
        {"timed before it", previous - 10 * Dag::kRewardIntervalMs, E::TooOften},
        {"50 000 ms after it", previous + 50000, E::NoError},
    };
    const auto judge = [&](const char* phase) {
        for (const Case& c : cases)
            EXPECT_EQ(prove(*rig.dag, tx(TransactionType::Reward, a, a.id_, "1", kToken, kTop + 1, c.time)), c.expected)
                << phase << ": " << c.name;
    };
    judge("running");
    // Through the reward flow, as a peer's request would bring it.
    rig.make_ready();
    const auto flowed = rig.dag->network_transaction(
        tx(TransactionType::Reward, a, a.id_, "1", kToken, kTop + 1, previous + 1000), Dag::Origin::RewardFlow);
    ASSERT_FALSE(flowed);
    EXPECT_EQ(flowed.error(), E::TooOften);

    rig.restart();
    judge("after a restart");

    // A file of an older node kept no reward times: they are rebuilt.
    rig.dag.reset();
    {
        DbConnector db{std::string(chain::kBalanceCacheDb)};
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("DELETE FROM reward_times"));
        ASSERT_TRUE(db.query("DELETE FROM cache_state WHERE key = 'reward_times_section'"));
    }
    rig.restart();
    judge("after a restart on a file without reward times");

    // Cleared with the sections above 20, a's Reward is gone and with it its time.
    rig.dag->clear_from(num(20));
    ASSERT_LE(rig.dag->cache().cached_section(), num(0));
    EXPECT_EQ(prove(*rig.dag, tx(TransactionType::Reward, a, a.id_, "1", kToken, 20, previous + 1000)), E::NoError);
    rig.restart();
    EXPECT_EQ(prove(*rig.dag, tx(TransactionType::Reward, a, a.id_, "1", kToken, 20, previous + 1000)), E::NoError)
        << "after a restart";
}
