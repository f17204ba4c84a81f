// The proof of a received transaction: every verdict of the table, in the
// order of the checks, and the duplicate search.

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

using namespace dag_test;

namespace {

// Checks the verdicts of Dag::prove_transaction against a small chain of known balances. World
// stores the chain and fills the actor index and the allocation dictionary; verdict_cases() then
// derives a table of transactions from it, and prove() hands each one to the Dag along with what
// its section already holds. The table needs World::build() to have run, a fixed clock and a
// network id, so it runs inside an isolated node. The later tests use a DagRig without a node and
// build smaller chains for single rules: founding, exact balances, actor requests and the
// duplicate search.
const ActorId kToken(std::string(chain::kNativeCoinTokenId));
// World founds no token under this id, so it serves both for a valid first issue and as a token
// nobody holds.
const ActorId kOtherToken(std::string("00000000000000000000000000000000000000bb"));
// A token founded by `a`, and one an actor without coins issued itself.
const ActorId kUserToken(std::string("00000000000000000000000000000000000000cc"));
const ActorId kIssuedToken(std::string("00000000000000000000000000000000000000dd"));
// 2^128 and 1e-60, the ends of what amounts carry.
const std::string kTwoTo128 = "340282366920938463463374607431768211456";
// 59 zeros and a 1 put the last digit at the 60th decimal place. Next to 2^128, which has 39
// digits before the point, an exact result would need 99 digits, while the table accepts 60 and
// refuses 61.
const std::string kOneE60 = "0." + std::string(59, '0') + "1";
// The clock of the verdicts.
constexpr std::uint64_t kNow = 1800000000000;
// Stands for "no actor": a burn must name it as receiver, while a transfer from it or to it is
// refused.
const ActorId kZero;

// An actor carrying `id` but another actor's key: its signatures do not verify.
Actor<KeyPrivate> impostor(const ActorId& id) {
    Actor<KeyPrivate> actor = new_actor();
    // Replaced after the key pair was made, so sign() works with the new key while the transaction
    // names somebody else.
    actor.id_ = id;
    return actor;
}

TransactionProveError prove(Dag& dag, const Transaction& t) {
    // A section that is not stored yet, such as 21 above World's top of 20, counts as one without
    // transactions.
    const auto stored = dag.section(t.section());
    return dag.prove_transaction(t, stored ? stored->transactions : std::set<Transaction>());
}

// Each actor has one trait that decides a verdict, so a case can reach the check it is meant for.
// After build(), `a` holds 99 native coins (100 minted, 1 sent) and 50 of kUserToken, `b` holds 2
// (1 received, 1 rewarded), and `issuer` holds only kIssuedToken.
struct World {
    Actor<KeyPrivate> network = new_actor();
    Actor<KeyPrivate> authority = new_actor();
    Actor<KeyPrivate> a = new_actor(); // 100 coins
    Actor<KeyPrivate> b = new_actor();
    Actor<KeyPrivate> locked = new_actor();   // 100 coins, 95 allocated
    Actor<KeyPrivate> unlocked = new_actor(); // 100 coins, 90 allocated
    Actor<KeyPrivate> blank = new_actor();    // 100 coins, an empty allocation value
    Actor<KeyPrivate> stranger = new_actor(); // unknown to the actor index
    Actor<KeyPrivate> issuer = new_actor();   // no coins, a token of its own
    Actor<KeyPrivate> rich = new_actor();     // 2^128 coins
    Actor<KeyPrivate> tiny = new_actor();     // 1e-60 coins
    Transaction stored_transfer;
    MemoryDictionary dictionary;

    // Sections 0 (genesis), 1 (mints), 5 (a transfer), 6 and 7 (two user
    // tokens founded) and 20 (the top).
    void build(Dag& dag, RecordingNetwork& net) {
        // `stranger` is left out on purpose, so looking it up fails both as sender and as
        // receiver.
        for (const auto* actor : {&network, &authority, &a, &b, &locked, &unlocked, &blank, &issuer, &rich, &tiny})
            net.know(*actor);
        dag.set_minting_authority(authority.id_);
        dag.add_transaction(signed_transaction(TransactionType::Genesis, network, network.id_, "0", kToken, 0));
        // The network gets 100 coins as well, which the Balance cases draw on: 5 passes and 101 is
        // refused.
        for (const auto* owner : {&a, &locked, &unlocked, &blank, &network})
            dag.add_transaction(signed_transaction(TransactionType::Minting, authority, owner->id_, "100", kToken, 1));
        dag.add_transaction(signed_transaction(TransactionType::Minting, authority, rich.id_, kTwoTo128, kToken, 1));
        dag.add_transaction(signed_transaction(TransactionType::Minting, authority, tiny.id_, kOneE60, kToken, 1));
        // Kept so that the table can offer the very same transaction again. Section 5 is 15 below
        // the top of 20, still inside the allowed distance, so the answer is Duplicate and not
        // TooSectionDiff.
        stored_transfer = signed_transaction(TransactionType::Regular, a, b.id_, "1", kToken, 5);
        dag.add_transaction(stored_transfer);
        dag.add_transaction(signed_transaction(TransactionType::InitContract, a, a.id_, "50", kUserToken, 6));
        dag.add_transaction(
            signed_transaction(TransactionType::InitContract, issuer, issuer.id_, "999999999999", kIssuedToken, 7));
        // This sets the top to 20, from which the section distances are measured. It is also the
        // previous Reward of `b`, at 1700000000000, against which later ones are timed: 49999 ms
        // after it is too soon, 50000 ms is enough.
        dag.add_transaction(signed_transaction(TransactionType::Reward, b, b.id_, "1", kToken, 20));
        for (const auto& [actor, value] : std::vector<std::pair<const Actor<KeyPrivate>*, std::string>>{
                 {&locked, "95"}, {&unlocked, "90"}, {&blank, ""}}) {
            // The key has the form "actor:token", under the network's own actor. An allocation is
            // withheld from a Regular transfer: `locked` can send 100 - 95 = 5, so 10 fails, while
            // `unlocked` can send exactly 10. An empty value withholds nothing, so `blank` can
            // send all 100.
            dictionary.values[{network.id_.text(), ":Dictionary", "token_allocations",
                               fmt::format("{}:{}", actor->id_, kToken)}] = value;
        }
        dag.set_dictionary_lookup(&dictionary);
    }
};

// Held by pointer: every copy of a transaction recomputes its hash, which
// would mend the stale hash of one case.
struct Case {
    // For transactions whose hash matches their fields, where recomputing it changes nothing.
    Case(const char* n, Transaction t, TransactionProveError e)
        : name(n), transaction(std::make_shared<Transaction>(std::move(t))), expected(e) {}
    // For transactions changed after signing. Sharing the pointer lets the outdated hash reach
    // prove() as it is.
    Case(const char* n, std::shared_ptr<Transaction> t, TransactionProveError e)
        : name(n), transaction(std::move(t)), expected(e) {}
    const char* name;
    std::shared_ptr<Transaction> transaction;
    TransactionProveError expected;
};

// Call it after World::build(), which sets `stored_transfer`. Many cases change one property of a
// transfer that would pass. Where several rules are broken, the expected verdict is that of the
// check that comes first, so reordering the checks in the Dag shows up here.
std::vector<Case> verdict_cases(World& w) {
    using T = TransactionType;
    using E = TransactionProveError;
    // The default time is 123 ms later than that of World's transactions, so a case does not
    // repeat a stored one by accident.
    const auto tx = [](T type, const Actor<KeyPrivate>& sender, const ActorId& receiver, const std::string& value,
                       const ActorId& token, long long section, std::uint64_t time = 1700000000123) {
        return signed_transaction(type, sender, receiver, value, token, section, time);
    };
    auto stale_hash = std::make_shared<Transaction>(tx(T::Regular, w.a, w.b.id_, "10", kToken, 21));
    // Changing the amount after signing leaves the hash of 10 coins in place. 11 is within the
    // balance of `a`, so only the hash can be at fault.
    stale_hash->set_amount(amount("11"));
    // Names `a` but carries the signature of another key, so it fails against the public key the
    // index holds for `a`.
    Transaction forged = make_transaction(T::Regular, w.a.id_, w.b.id_, "10", kToken, 21);
    forged.sign(impostor(w.a.id_));
    // Breaks two rules, the signature and the single genesis. The expected verdict is the genesis
    // one, so that check must come before the signature.
    Transaction forged_genesis = make_transaction(T::Genesis, w.network.id_, w.network.id_, "0", kToken, 0);
    forged_genesis.sign(impostor(w.network.id_));
    // Stays unsigned, as no key belongs to this sender; the sender check has to answer before any
    // signature is looked at.
    Transaction unsigned_from_zero = make_transaction(T::Regular, kZero, w.b.id_, "10", kToken, 21);
    const auto convert = [&](const Actor<KeyPrivate>& sender, std::optional<std::string> meta, const ActorId& into,
                             const std::string& value) {
        Transaction t = make_transaction(T::Conversion, sender.id_, sender.id_, value, into, 21);
        // The meta text names the source token and the token field the target. It is set before
        // signing so that the transaction is signed in its final form; without a value it is not
        // set at all.
        if (meta) t.set_meta(*meta);
        t.sign(sender);
        return t;
    };
    const auto conversion = [&](std::optional<std::string> meta) { return convert(w.a, meta, kUserToken, "5"); };
    // A signed transfer of 0x32 at 1800000000123 that a relay re-spelled as
    // 0x321 at 800000000123: a hash text without field bounds reads both as
    // one string.
    const Transaction honest = tx(T::Regular, w.a, w.b.id_, "50", kToken, 21, 1800000000123);
    auto respelled = std::make_shared<Transaction>(honest);
    // 50 is 0x32 and 801 is 0x321. Joined without a separator, "32" with "1800000000123" and "321"
    // with "800000000123" both give "321800000000123". The verdict WrongHash shows that the hash
    // keeps the two fields apart.
    respelled->set_amount(amount("801"));
    respelled->set_timestamp(800000000123);

    // Distances count from the top section 20: 35 and 5 are 15 away and pass, 36 and 4 are 16 away
    // and fail. The exact-amount cases turn on 60 digits: taking 1e-21 from 2^128 needs 39 + 21 =
    // 60 and passes, 1e-22 needs 61 and fails. The same limit holds for the receiving balance, so
    // 1 paid to a balance of 1e-60 fails too.
    return {
        {"regular transfer", tx(T::Regular, w.a, w.b.id_, "10", kToken, 21), E::NoError},
        {"15 sections ahead", tx(T::Regular, w.a, w.b.id_, "10", kToken, 35), E::NoError},
        {"16 sections ahead", tx(T::Regular, w.a, w.b.id_, "10", kToken, 36), E::TooSectionDiff},
        {"15 sections behind", tx(T::Regular, w.a, w.b.id_, "10", kToken, 5), E::NoError},
        {"16 sections behind", tx(T::Regular, w.a, w.b.id_, "10", kToken, 4), E::TooSectionDiff},
        {"zero amount", tx(T::Regular, w.a, w.b.id_, "0", kToken, 21), E::AmountZero},
        {"negative amount", tx(T::Regular, w.a, w.b.id_, "-1", kToken, 21), E::AmountLessZero},
        {"stale hash with a valid signature", stale_hash, E::WrongHash},
        {"already stored", w.stored_transfer, E::Duplicate},
        {"zero sender", unsigned_from_zero, E::SenderZero},
        {"unknown sender", tx(T::Regular, w.stranger, w.b.id_, "10", kToken, 21), E::SenderNotExists},
        {"burn to a receiver", tx(T::Burn, w.a, w.b.id_, "10", kToken, 21), E::BurnIncorrectReceiver},
        {"burn beyond the balance", tx(T::Burn, w.a, kZero, "1000", kToken, 21), E::SenderBalanceBelowZero},
        {"burn within the balance", tx(T::Burn, w.a, kZero, "99", kToken, 21), E::NoError},
        {"zero receiver", tx(T::Regular, w.a, kZero, "10", kToken, 21), E::ReceiverZero},
        {"unknown receiver", tx(T::Regular, w.a, w.stranger.id_, "10", kToken, 21), E::ReceiverNotExists},
        {"minting by anyone else", tx(T::Minting, w.a, w.b.id_, "10", kToken, 21), E::InvalidSignature},
        {"minting another token", tx(T::Minting, w.authority, w.b.id_, "10", kOtherToken, 21), E::RewardInvalidToken},
        {"minting to itself", tx(T::Minting, w.authority, w.authority.id_, "10", kToken, 21),
         E::IdenticalSenderReceiver},
        {"minting", tx(T::Minting, w.authority, w.b.id_, "10", kToken, 21), E::NoError},
        {"reward to another", tx(T::Reward, w.a, w.b.id_, "1", kToken, 21), E::NotIdenticalSenderReceiver},
        {"transfer to itself", tx(T::Regular, w.a, w.a.id_, "1", kToken, 21), E::IdenticalSenderReceiver},
        {"forged signature", forged, E::InvalidSignature},
        {"reward of 2", tx(T::Reward, w.a, w.a.id_, "2", kToken, 21), E::NoError},
        {"reward above 2", tx(T::Reward, w.a, w.a.id_, "2.000001", kToken, 21), E::BigReward},
        {"reward of 3 native coins", tx(T::Reward, w.a, w.a.id_, "3", kToken, 21), E::BigReward},
        {"reward in another issuer's token", tx(T::Reward, w.a, w.a.id_, "1", kIssuedToken, 21),
         E::RewardInvalidToken},
        {"a second reward of its sender in one section", tx(T::Reward, w.b, w.b.id_, "1", kToken, 20, 1800000000000),
         E::TooOften},
        {"a reward 49999 ms after the sender's previous one", tx(T::Reward, w.b, w.b.id_, "1", kToken, 21,
                                                                 1700000000000 + 49999),
         E::TooOften},
        {"a reward 50000 ms after the sender's previous one", tx(T::Reward, w.b, w.b.id_, "1", kToken, 21,
                                                                 1700000000000 + 50000),
         E::NoError},
        // Judged against the previous Reward, not a window of times around it.
        {"a reward timed before the sender's previous one", tx(T::Reward, w.b, w.b.id_, "1", kToken, 21,
                                                               1700000000000 - 100000),
         E::TooOften},
        // Exact amounts: what leaves a balance arrives digit for digit.
        {"1e-60 out of a balance of 2^128", tx(T::Regular, w.rich, w.b.id_, kOneE60, kToken, 21), E::InexactAmount},
        {"1e-21 out of a balance of 2^128 (60 digits)",
         tx(T::Regular, w.rich, w.b.id_, "0." + std::string(20, '0') + "1", kToken, 21), E::NoError},
        {"1e-22 out of a balance of 2^128 (61 digits)",
         tx(T::Regular, w.rich, w.b.id_, "0." + std::string(21, '0') + "1", kToken, 21), E::InexactAmount},
        {"1 out of a balance of 2^128", tx(T::Regular, w.rich, w.b.id_, "1", kToken, 21), E::NoError},
        {"1 to a balance of 1e-60", tx(T::Regular, w.a, w.tiny.id_, "1", kToken, 21), E::InexactAmount},
        {"1e-60 to a balance of 100", tx(T::Regular, w.tiny, w.a.id_, kOneE60, kToken, 21), E::InexactAmount},
        {"1e-60 burnt from a balance of 2^128", tx(T::Burn, w.rich, kZero, kOneE60, kToken, 21), E::InexactAmount},
        {"1e-60 minted to a balance of 2^128", tx(T::Minting, w.authority, w.rich.id_, kOneE60, kToken, 21),
         E::InexactAmount},
        {"all of 1e-60 paid to an empty balance", tx(T::Regular, w.tiny, w.issuer.id_, kOneE60, kToken, 21),
         E::NoError},
        {"token issue at the limit", tx(T::InitContract, w.a, w.b.id_, "1000000000000", kOtherToken, 21),
         E::InvalidTokenCount},
        {"token issue below the limit", tx(T::InitContract, w.a, w.b.id_, "999999999999", kOtherToken, 21),
         E::NoError},
        {"token issue of the native coin", tx(T::InitContract, w.a, w.b.id_, "5", kToken, 21),
         E::RewardInvalidToken},
        {"a second issue of a founded token", tx(T::InitContract, w.b, w.a.id_, "5", kUserToken, 21),
         E::RewardInvalidToken},
        {"conversion without source", conversion(std::nullopt), E::ConversionIncorrectFromToken},
        {"conversion from a bad id", conversion("ABC"), E::ConversionIncorrectFromToken},
        {"conversion from the same token", conversion(kUserToken.text()), E::ConversionEqualToken},
        {"conversion from a token never held", conversion(kOtherToken.text()), E::SenderBalanceBelowZero},
        {"conversion by the ruling address", conversion(kToken.text()), E::NoError},
        {"conversion into a token by another than its ruler", convert(w.b, kToken.text(), kUserToken, "1"),
         E::RewardInvalidToken},
        {"conversion of a self-issued token into the native coin",
         convert(w.issuer, kIssuedToken.text(), kToken, "999999999999"), E::RewardInvalidToken},
        {"native coins paid by an actor holding only its own token",
         tx(T::Regular, w.issuer, w.b.id_, "500000", kToken, 21), E::SenderBalanceBelowZero},
        {"its own token paid out by the issuer", tx(T::Regular, w.issuer, w.b.id_, "500000", kIssuedToken, 21),
         E::NoError},
        {"a re-spelled amount and time under the signed hash", respelled, E::WrongHash},
        {"the honest transfer the re-spelled one was made from", honest, E::NoError},
        {"timed ten minutes ahead", tx(T::Regular, w.a, w.b.id_, "1", kToken, 21, kNow + 600000), E::NoError},
        {"timed more than ten minutes ahead", tx(T::Regular, w.a, w.b.id_, "1", kToken, 21, kNow + 600001),
         E::TimeInFuture},
        {"transfer beyond the balance", tx(T::Regular, w.a, w.b.id_, "1000", kToken, 21),
         E::SenderBalanceBelowZero},
        {"transfer into the allocation", tx(T::Regular, w.locked, w.b.id_, "10", kToken, 21),
         E::SenderBalanceBelowZero},
        {"repeatable ignores allocations", tx(T::Repeatable, w.locked, w.b.id_, "10", kToken, 21), E::NoError},
        {"transfer up to the allocation", tx(T::Regular, w.unlocked, w.b.id_, "10", kToken, 21), E::NoError},
        {"empty allocation value", tx(T::Regular, w.blank, w.b.id_, "100", kToken, 21), E::NoError},
        {"a second genesis", tx(T::Genesis, w.network, w.b.id_, "0", kToken, 0), E::GenesisOnlyZeroSection},
        {"a second genesis to itself", tx(T::Genesis, w.a, w.a.id_, "0", kToken, 0), E::GenesisOnlyZeroSection},
        {"genesis by another", tx(T::Genesis, w.a, w.b.id_, "0", kToken, 0), E::GenesisOnlyZeroSection},
        {"genesis above section 0", tx(T::Genesis, w.network, w.b.id_, "0", kToken, 3), E::GenesisOnlyZeroSection},
        {"genesis with an amount", tx(T::Genesis, w.network, w.b.id_, "1", kToken, 0), E::GenesisOnlyZeroSection},
        {"forged second genesis", forged_genesis, E::GenesisOnlyZeroSection},
        {"balance", tx(T::Balance, w.network, w.b.id_, "5", kToken, 1), E::NoError},
        {"balance beyond the network's coins", tx(T::Balance, w.network, w.b.id_, "101", kToken, 1),
         E::SenderBalanceBelowZero},
        {"balance above section 1", tx(T::Balance, w.network, w.b.id_, "5", kToken, 2), E::BalanceOnlyFirstSection},
        {"balance by another", tx(T::Balance, w.a, w.b.id_, "5", kToken, 1), E::GenesisOnlyZeroSection},
        {"self-signed balance", tx(T::Balance, w.a, w.a.id_, "5", kToken, 1), E::GenesisOnlyZeroSection},
    };
}

// The verdicts no check produces.
const std::set<TransactionProveError> kNeverProduced = {
    TransactionProveError::Unknown,           TransactionProveError::EmptyChain,
    TransactionProveError::SelfPleasure,      TransactionProveError::MissingSignature,
    TransactionProveError::ConversionIncorrectBalance, TransactionProveError::SectionTooBig,
};

} // namespace

TEST(DagVerification, EveryVerdictInTheOrderOfTheChecks) {
    RUN_ISOLATED({
        DataFolder folder(DagMode::Full);
        OstrelNode node(false, false, 17593);
        node.process();
        Dag& dag = *node.dag();
        RecordingNetwork net;
        dag.set_network(&net);
        World world;
        world.build(dag, net);
        node.actor_index()->set_network_id(world.network.id_);
        ASSERT_EQ(dag.current_section(), num(20));
        dag.set_clock([] { return kNow; });

        std::set<TransactionProveError> seen;
        for (const Case& c : verdict_cases(world)) {
            // The transaction goes through by reference, because a copy would recompute the hash.
            // Comparing enum names makes a failure readable.
            EXPECT_EQ(enum_to_string(prove(dag, *c.transaction)), enum_to_string(c.expected)) << c.name;
            seen.insert(c.expected);
        }
        // Produced by the intake: a too frequent sender, an unstorable
        // section and a Reward sent as a plain transaction message.
        dag.process_cached(false);
        // The node writes in groups; a failed write is answered to the
        // caller itself only when each transaction is written alone.
        dag.set_intake_group(1);
        const auto outside = dag.network_transaction(
            signed_transaction(TransactionType::Reward, world.a, world.a.id_, "1", kToken, 21, kNow - 100000));
        ASSERT_FALSE(outside);
        EXPECT_EQ(outside.error(), TransactionProveError::RewardOutsideFlow);
        seen.insert(outside.error());
        const Transaction first =
            signed_transaction(TransactionType::Regular, world.a, world.b.id_, "1", kToken, 21, 1800000000000);
        std::filesystem::create_directories(Dag::section_path(num(21)));
        const auto unstored = dag.network_transaction(first);
        ASSERT_FALSE(unstored);
        EXPECT_EQ(unstored.error(), TransactionProveError::NoSectionAdded);
        seen.insert(unstored.error());
        const Transaction second = signed_transaction(TransactionType::Regular, world.a, world.b.id_, "2", kToken, 21,
                                                      first.timestamp() + 1);
        const auto often = dag.network_transaction(second);
        ASSERT_FALSE(often);
        EXPECT_EQ(often.error(), TransactionProveError::TooOften);
        seen.insert(often.error());

        for (TransactionProveError e : kNeverProduced) seen.insert(e);
        EXPECT_EQ(seen.size(), 33u);
        dag.set_network(nullptr);
    });
}

TEST(DagVerification, WithoutANetworkIdAnyoneMayFoundTheChain) {
    DagRig rig;
    const auto a = new_actor();
    const auto b = new_actor();
    // `b` stays unknown to the index, and the genesis passes all the same.
    rig.network.know(a);
    const Transaction genesis = signed_transaction(TransactionType::Genesis, a, b.id_, "0", kToken, 0);
    EXPECT_EQ(rig.dag->prove_transaction(genesis, {}), TransactionProveError::NoError);
    Transaction forged = make_transaction(TransactionType::Genesis, a.id_, b.id_, "0", kToken, 0);
    forged.sign(impostor(a.id_));
    // Section 0 is still empty here, so the signature check is reached; in the table, the forged
    // genesis already fails because section 0 is taken.
    EXPECT_EQ(rig.dag->prove_transaction(forged, {}), TransactionProveError::InvalidSignature);
    // Once section 0 holds it, no second one.
    rig.dag->add_transaction(genesis);
    // The set passed in is empty although section 0 is stored, so the refusal rests on what the
    // Dag itself holds. The receiver differs from that of the stored genesis, so this is not just
    // a repeated transaction.
    EXPECT_EQ(rig.dag->prove_transaction(signed_transaction(TransactionType::Genesis, a, a.id_, "0", kToken, 0), {}),
              TransactionProveError::GenesisOnlyZeroSection);
}

// A change is held digit for digit by the balance at the transaction's
// place and at every later point of the fold, not only at the top: a reward
// placed before a transfer of the whole balance away meets the balance
// still there, and the sum of the two would be rounded.
TEST(DagVerification, AChangeABalanceAtALaterPointCannotHoldIsInexact) {
    using T = TransactionType;
    using E = TransactionProveError;
    DagRig rig;
    const Actor<KeyPrivate> network = new_actor();
    const Actor<KeyPrivate> user = new_actor();
    const Actor<KeyPrivate> other = new_actor();
    const Actor<KeyPrivate> giver = new_actor();
    for (const auto* actor : {&network, &user, &other, &giver}) rig.network.know(*actor);
    rig.dag->set_minting_authority(network.id_);
    // 39 digits before the point and 19 after; sent away whole in section 3.
    const std::string held = "336648100762815390390123822295304634864.7842903136501426013";
    // 200000 ms after the default time of the helpers, which leaves room for cases 100000 ms
    // before and after the transfer.
    constexpr std::uint64_t kSentAt = 1700000200000;
    ASSERT_TRUE(rig.dag->add_transaction(signed_transaction(T::Genesis, network, network.id_, "0", kToken, 0)));
    ASSERT_TRUE(rig.dag->add_transaction(signed_transaction(T::Minting, network, user.id_, held, kToken, 1)));
    ASSERT_TRUE(rig.dag->add_transaction(signed_transaction(T::Minting, network, giver.id_, "1", kToken, 1)));
    // This leaves `user` with exactly 0, so from here on a tiny amount fits; before it, the
    // balance has 58 digits. The ASSERTs stop the test if any of this is not stored, since the
    // verdicts below depend on it.
    ASSERT_TRUE(rig.dag->add_transaction(signed_transaction(T::Regular, user, other.id_, held, kToken, 3, kSentAt)));
    rig.dag->process_cached(false);
    // 60 digits, and still below the Reward limit of 2. Added to `held` it needs 39 digits before
    // the point and 59 after, 98 in all; added to a balance of 0 it fits.
    const std::string nearly_two = "1." + std::string(59, '9');
    // The value is 1e-59, which also makes 98 digits with `held`. `giver` pays it out of 1 coin,
    // and the 59 nines that remain are exact, so only the receiving side can fail.
    const std::string tenth_of_smallest = "0." + std::string(58, '0') + "1";
    // Hides the Case above and holds its transaction by value, which does no harm here: each one
    // is signed in its final form.
    struct Case {
        const char* name;
        Transaction transaction;
        E expected;
    };
    // Whether a transaction comes before or after the transfer depends on its section, and within
    // section 3 on its timestamp. Each one credits `user`, whose balance at the top is 0, so a
    // check of the top alone would let all five through.
    const std::vector<Case> cases = {
        {"a reward placed before the transfer in its section",
         signed_transaction(T::Reward, user, user.id_, nearly_two, kToken, 3, kSentAt - 100000), E::InexactAmount},
        {"a reward in the section below the transfer",
         signed_transaction(T::Reward, user, user.id_, nearly_two, kToken, 2, kSentAt - 100000), E::InexactAmount},
        {"a reward placed after the transfer",
         signed_transaction(T::Reward, user, user.id_, nearly_two, kToken, 3, kSentAt + 100000), E::NoError},
        {"a transfer to the sender placed before its transfer away",
         signed_transaction(T::Regular, giver, user.id_, tenth_of_smallest, kToken, 3, kSentAt - 1), E::InexactAmount},
        {"a transfer to the sender placed after its transfer away",
         signed_transaction(T::Regular, giver, user.id_, tenth_of_smallest, kToken, 3, kSentAt + 1), E::NoError},
    };
    for (const Case& c : cases) EXPECT_EQ(prove(*rig.dag, c.transaction), c.expected) << c.name;
}

TEST(DagVerification, UnknownActorsAreRequestedFromPeers) {
    DagRig rig;
    const auto a = new_actor();
    const auto stranger = new_actor();
    rig.network.know(a);
    // Gives `a` exactly the one coin it sends below, so the balance cannot be what refuses the
    // transfer.
    rig.dag->add_transaction(signed_transaction(TransactionType::Reward, a, a.id_, "1", kToken, 0));
    const Transaction t = signed_transaction(TransactionType::Regular, a, stranger.id_, "1", kToken, 1);
    EXPECT_EQ(rig.dag->prove_transaction(t, {}), TransactionProveError::ReceiverNotExists);
    // The fake network notes an id only when it does not know the actor, so a single entry shows
    // that `stranger` was asked for once.
    ASSERT_EQ(rig.network.requested.size(), 1u);
    EXPECT_EQ(rig.network.requested.front(), stranger.id_);
    // Once the index holds it, a later copy passes.
    rig.network.know(stranger);
    EXPECT_EQ(rig.dag->prove_transaction(t, {}), TransactionProveError::NoError);
}

TEST(DagVerification, BalanceCountsTheStoredTransactionsOfTheSectionOnce) {
    DagRig rig;
    const auto a = new_actor();
    const auto b = new_actor();
    rig.network.know(a);
    rig.network.know(b);
    // 3 is above the limit for a Reward, but add_transaction() stores it without that proof.
    const Transaction reward = signed_transaction(TransactionType::Reward, a, a.id_, "3", kToken, 2);
    rig.dag->add_transaction(reward);
    const auto stored = rig.dag->section(num(2))->transactions;
    const auto transfer = [&](const std::string& value) {
        // 1 ms after the reward, so that the transfer finds the 3 coins already there.
        return signed_transaction(TransactionType::Regular, a, b.id_, value, kToken, 2, reward.timestamp() + 1);
    };
    EXPECT_EQ(rig.dag->prove_transaction(transfer("3"), stored), TransactionProveError::NoError);
    // The reward is reachable twice, in the Dag and in the set passed in. Counted twice it would
    // make 6, and both 3.5 and 6 would pass; counted once, 3 is the most that can be sent.
    EXPECT_EQ(rig.dag->prove_transaction(transfer("3.5"), stored), TransactionProveError::SenderBalanceBelowZero);
    EXPECT_EQ(rig.dag->prove_transaction(transfer("6"), stored), TransactionProveError::SenderBalanceBelowZero);
}

TEST(DagVerification, DuplicateSearchCoversTheLast101SectionsWithTransactions) {
    DagRig rig;
    const auto a = new_actor();
    const Transaction deep = make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 0);
    rig.dag->add_transaction(deep);
    // 101 sections with transactions above it, and some empty ones between.
    for (long long s = 1; s <= 101; ++s)
        rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, s * 2));
    // An empty section on top must not use up any of the search depth.
    ASSERT_TRUE(rig.dag->save_section(Section{num(203), {}, std::string("c")}));
    // Built from the same values as the transaction stored in section 2, so it has the same hash
    // without being read back.
    const Transaction second = make_transaction(TransactionType::Reward, a.id_, a.id_, "1", kToken, 2);
    // A limit of 100 reaches 101 sections with transactions, here 202 down to 2, so this one is
    // the last to be found. `deep` in section 0 is the 102nd and needs a limit of 101; a limit of
    // 0 searches without a bound.
    EXPECT_TRUE(rig.dag->find_transaction(second.hash(), 100));
    EXPECT_FALSE(rig.dag->find_transaction(deep.hash(), 100));
    EXPECT_TRUE(rig.dag->find_transaction(deep.hash(), 0));
    EXPECT_TRUE(rig.dag->find_transaction(deep.hash(), 101));
}
