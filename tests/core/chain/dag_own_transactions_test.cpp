// The node's own transactions: prepared into the next section, signed,
// broadcast and settled by the first verdict.

#include <string>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"

using namespace dag_test;

namespace {

// Drives one Dag through the life of a payment the node makes itself, and reads the outcome from
// what the rig's network and event recorders collected. Preparing fills in the section, the links
// to the section before it, the timestamp, the hash and the signature; sending also broadcasts and
// keeps an entry until a verdict names its section and hash. Approval stores the transaction and
// passes it to the history, while refusal drops it. Tests that send therefore store a section
// first, because the new section is the current top plus one.
const ActorId kToken(std::string(chain::kNativeCoinTokenId));

// Both actors are known to the network and belong to the profile, so a payment from one to the
// other is the node's own at both ends. The members are built before the constructor body runs,
// although they are declared below it, so the body sees finished actors.
struct Wallet : DagRig {
    Wallet() {
        network.know(a);
        network.know(b);
        events.profile = {a.id_, b.id_};
    }
    // The section 0 given here is replaced when the Dag prepares the transaction: with a top of 41
    // the prepared copy says 42.
    Transaction payment(const std::string& value) const {
        return make_transaction(TransactionType::Regular, a.id_, b.id_, value, kToken, 0);
    }
    Actor<KeyPrivate> a = new_actor();
    Actor<KeyPrivate> b = new_actor();
};

} // namespace

TEST(DagOwnTransactions, AnEmptyDagHasNoLastSection) {
    Wallet rig;
    // The last argument is the permission to open the first section. Without it, an empty DAG has
    // nothing to link to and refuses.
    const auto prepared = rig.dag->prepare_transaction(rig.payment("1"), rig.a, false);
    ASSERT_FALSE(prepared);
    EXPECT_EQ(prepared.error(), TransactionError::NoLastSection);
    EXPECT_TRUE(rig.network.transactions.empty());
}

TEST(DagOwnTransactions, GoesIntoTheNextSectionLinkedToThePreviousOne) {
    Wallet rig;
    // Two transactions in section 41 make the expected links a set of two hashes, so linking to
    // just one of them would fail the test.
    const Transaction x = make_transaction(TransactionType::Reward, rig.a.id_, rig.a.id_, "1", kToken, 41, 1);
    const Transaction y = make_transaction(TransactionType::Reward, rig.b.id_, rig.b.id_, "1", kToken, 41, 2);
    rig.store({x, y});
    // A fixed clock lets the timestamp be compared exactly.
    rig.dag->set_clock([] { return std::uint64_t{1800000000000}; });

    const auto prepared = rig.dag->prepare_transaction(rig.payment("1"), rig.a, false);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->section(), num(42));
    EXPECT_EQ(prepared->prev_hashs(), (std::set<std::string>{x.hash(), y.hash()}));
    EXPECT_EQ(prepared->timestamp(), 1800000000000u);
    // The hash has to be taken after the section, links and timestamp are set. A hash kept from
    // the input would no longer match the recalculated one.
    EXPECT_EQ(prepared->hash(), prepared->calculate_hash());
    EXPECT_TRUE(prepared->verify(rig.a.public_actor()));
}

TEST(DagOwnTransactions, AMissingPreviousSectionRefusesAllButGenesis) {
    Wallet rig;
    // This moves the top to 41 without storing a section, so 42 would be next but there are no
    // hashes to link to.
    rig.dag->raise_current_section(num(41));
    const auto regular = rig.dag->prepare_transaction(rig.payment("1"), rig.a, false);
    ASSERT_FALSE(regular);
    EXPECT_EQ(regular.error(), TransactionError::NoLastSection);

    Transaction genesis = rig.payment("0");
    // Genesis passes at the same top, with an empty set of links instead of an error.
    genesis.set_type(TransactionType::Genesis);
    const auto prepared = rig.dag->prepare_transaction(genesis, rig.a, false);
    ASSERT_TRUE(prepared);
    EXPECT_TRUE(prepared->prev_hashs().empty());
}

TEST(DagOwnTransactions, TheFirstSectionNeedsPermission) {
    Wallet rig;
    Transaction genesis = rig.payment("0");
    genesis.set_type(TransactionType::Genesis);
    // Even Genesis is refused on an empty DAG until the permission is given. The empty top is -1,
    // so the first section is -1 + 1 = 0.
    EXPECT_FALSE(rig.dag->prepare_transaction(genesis, rig.a, false));
    const auto prepared = rig.dag->prepare_transaction(genesis, rig.a, true);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->section(), num(0));
}

TEST(DagOwnTransactions, OnlyTheSenderSigns) {
    Wallet rig;
    // With section 0 stored, a missing last section can't be the cause of the refusal. What
    // remains is that the sender is a and the signing actor is b.
    rig.store({make_transaction(TransactionType::Reward, rig.a.id_, rig.a.id_, "1", kToken, 0)});
    const auto prepared = rig.dag->prepare_transaction(rig.payment("1"), rig.b, false);
    ASSERT_FALSE(prepared);
    EXPECT_EQ(prepared.error(), TransactionError::Unknown);
}

TEST(DagOwnTransactions, SendingBroadcastsAndRemembers) {
    Wallet rig;
    rig.store({make_transaction(TransactionType::Reward, rig.a.id_, rig.a.id_, "1", kToken, 0)});
    // Both calls may fall within one clock tick, so the Dag itself has to keep the timestamps
    // apart. With equal timestamps the two payments would share a hash and count as one.
    const auto first = rig.dag->send_transaction(rig.payment("1"), rig.a);
    const auto second = rig.dag->send_transaction(rig.payment("1"), rig.a);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Same input, two transactions.
    EXPECT_NE(first->timestamp(), second->timestamp());
    EXPECT_NE(first->hash(), second->hash());
    ASSERT_EQ(rig.network.transactions.size(), 2u);
    EXPECT_EQ(rig.network.transactions[0].hash(), first->hash());
    ASSERT_EQ(rig.events.sended.size(), 2u);
    EXPECT_EQ(rig.events.sended[0], std::make_pair(num(1), first->hash()));

    // Adding the same one again announces it again but keeps one entry: one
    // verdict settles it and a second finds nothing.
    rig.dag->add_sent_transaction(*first);
    EXPECT_EQ(rig.events.sended.size(), 3u);
    rig.dag->network_transaction_result(TransactionResult{first->section(), first->hash(), TransactionProveError::NoError});
    rig.dag->network_transaction_result(TransactionResult{first->section(), first->hash(), TransactionProveError::NoError});
    // The second payment is still waiting, since neither verdict carried its hash.
    EXPECT_EQ(rig.events.approved.size(), 1u);
}

TEST(DagOwnTransactions, ApprovalStoresAndHandsOverToTheHistory) {
    Wallet rig;
    rig.store({make_transaction(TransactionType::Reward, rig.a.id_, rig.a.id_, "1", kToken, 0)});
    const auto sent = rig.dag->send_transaction(rig.payment("1"), rig.a);
    ASSERT_TRUE(sent);
    rig.dag->network_transaction_result(TransactionResult{sent->section(), sent->hash(), TransactionProveError::NoError});

    EXPECT_EQ(rig.events.approved, (std::vector<std::pair<BigNumber, std::string>>{{num(1), sent->hash()}}));
    // Only section 0 was stored above, so section 1 exists because the approval wrote it. The
    // assertion also guards the dereference in the next line.
    ASSERT_TRUE(rig.dag->section(num(1)));
    EXPECT_TRUE(rig.dag->section(num(1))->transactions.contains(*sent));
    // A payment between two of the profile's actors reaches the history once
    // per actor; the history keeps it once.
    ASSERT_EQ(rig.events.self_added.size(), 1u);
    EXPECT_EQ(rig.events.self_added[0].hash(), sent->hash());
}

TEST(DagOwnTransactions, RefusalWinsAndIsNotStored) {
    Wallet rig;
    rig.store({make_transaction(TransactionType::Reward, rig.a.id_, rig.a.id_, "1", kToken, 0)});
    const auto sent = rig.dag->send_transaction(rig.payment("1"), rig.a);
    ASSERT_TRUE(sent);
    // The refusal comes first and removes the waiting entry, so the approval after it finds
    // nothing to settle.
    rig.dag->network_transaction_result(
        TransactionResult{sent->section(), sent->hash(), TransactionProveError::SenderBalanceBelowZero});
    rig.dag->network_transaction_result(TransactionResult{sent->section(), sent->hash(), TransactionProveError::NoError});
    EXPECT_EQ(rig.events.not_approved.size(), 1u);
    EXPECT_TRUE(rig.events.approved.empty());
    EXPECT_FALSE(rig.dag->section(num(1)));
}

TEST(DagOwnTransactions, VerdictsOnOtherTransactionsAreIgnored) {
    Wallet rig;
    // Nothing was sent, so no entry matches this section and hash, and neither kind of event is
    // raised.
    rig.dag->network_transaction_result(TransactionResult{num(1), "unknown", TransactionProveError::NoError});
    EXPECT_TRUE(rig.events.approved.empty());
    EXPECT_TRUE(rig.events.not_approved.empty());
}

TEST(DagOwnTransactions, OwnTokenCreationsAreRegistered) {
    Wallet rig;
    const Transaction init = make_transaction(TransactionType::InitContract, rig.a.id_, rig.b.id_, "5",
                                              ActorId(std::string("00000000000000000000000000000000000000bb")), 3);
    // The section has to be stored before the hand-over, which does nothing for a section the Dag
    // doesn't hold.
    rig.store({init});
    rig.dag->process_own_transaction(init);
    // Both ends belong to the profile: handed over and registered twice.
    EXPECT_EQ(rig.events.registered_tokens.size(), 2u);
    // A token of its own never reaches the native coin's history.
    EXPECT_TRUE(rig.events.self_added.empty());
}

TEST(DagOwnTransactions, NothingIsHandedOverForAMissingSection) {
    Wallet rig;
    // The same kind of token creation as in the test above, but never stored, which is the
    // difference that keeps it from being registered.
    rig.dag->process_own_transaction(make_transaction(TransactionType::InitContract, rig.a.id_, rig.b.id_, "5",
                                                      ActorId(std::string("00000000000000000000000000000000000000bb")), 3));
    EXPECT_TRUE(rig.events.registered_tokens.empty());
}

TEST(DagOwnTransactions, TransfersOfStrangersAreNotHandedOver) {
    Wallet rig;
    const auto c = new_actor();
    const Transaction foreign = make_transaction(TransactionType::Regular, c.id_, c.id_, "5", kToken, 3);
    // The token is the native coin and the section is stored, so the transfer is held back because
    // its actor is outside the profile.
    rig.store({foreign});
    rig.dag->process_own_transaction(foreign);
    EXPECT_TRUE(rig.events.self_added.empty());
}
