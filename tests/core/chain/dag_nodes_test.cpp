// Three nodes as processes, each in a network namespace of its own, linked in
// a line 0 - 1 - 2 and holding the same DAG. Forged transactions are handed
// to node 0, which takes each in and sends it on; nodes 1 and 2 receive it
// over the network (node 2 through node 1's relay). Every node must give
// every transaction the same verdict, and that verdict the expected one.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "dag_test_support.h"
#include "chain/section_sync.h"
#include "support/file_text.h"
#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/message_pack.h"

using namespace dag_test;
using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));
const ActorId kIssued(std::string("00000000000000000000000000000000000000bb"));
constexpr std::uint64_t kTime = 1700000000000;

template <typename T>
std::string hex_of(const T& value) {
    const std::string bytes = MessagePack::serialize(value);
    return Utils::to_hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

class DagNode {
public:
    // A node that takes custom messages reports them and relays none; one
    // with a log file writes its log below its data folder.
    DagNode(const std::string& ns, const std::string& first_node, bool custom = false, bool log_file = false)
        : m_process({"ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", m_folder.path().string(), "--first-node",
                     first_node.empty() ? std::string("-") : first_node, "--custom", custom ? "1" : "0",
                     "--log-file", log_file ? "1" : "0"}) {}

    bool wait_ready() { return m_process.wait_line("READY ").has_value(); }
    LineProcess& process() { return m_process; }

    // The rest of the answer line that starts with `prefix`, empty when none came.
    std::string ask(const std::string& command, const std::string& prefix, int limit_ms = 30000) {
        m_process.send(command);
        const auto line = m_process.wait_line(prefix, limit_ms);
        return line ? line->substr(prefix.size()) : std::string();
    }
    // The first verdict this node gave the transaction, or "none".
    std::string verdict(const std::string& hash, int limit_ms) {
        const auto line = m_process.wait_line("VERDICT " + hash + " ", limit_ms);
        return line ? line->substr(line->rfind(' ') + 1) : std::string("none");
    }

    // Waits until the node's log holds the text.
    bool wait_log(const std::string& text, int limit_ms) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
        do {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(m_folder.path() / "logs", ec)) {
                if (test_support::file_text(entry.path()).find(text) != std::string::npos) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // The lines of the node's log that hold the text.
    std::string log_lines_with(const std::string& text) {
        std::string found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path() / "logs", ec)) {
            std::istringstream lines(test_support::file_text(entry.path()));
            for (std::string line; std::getline(lines, line);)
                if (line.find(text) != std::string::npos) found += line + "\n";
        }
        return found;
    }

private:
    test_support::TempDir m_folder;
    LineProcess m_process;
};

// The actors and the sections every node holds: section 0 names the network,
// section 1 mints coins, section 2 issues a token of c, sections 3 to 35
// carry e's payments to f and section 30 also d's whole 100 to b. The cache
// has folded up to section 20; the top is 35.
struct Ledger {
    Actor<KeyPrivate> network = new_actor();
    Actor<KeyPrivate> a = new_actor();
    Actor<KeyPrivate> b = new_actor();
    Actor<KeyPrivate> c = new_actor();
    Actor<KeyPrivate> d = new_actor();
    Actor<KeyPrivate> e = new_actor();
    Actor<KeyPrivate> f = new_actor();
    Actor<KeyPrivate> stranger = new_actor();
    Actor<KeyPrivate> unknown = new_actor(); // known to no node
    // Senders of one signed transfer each, 10 coins each: the intake takes
    // one transfer per sender within its rate interval.
    std::vector<Actor<KeyPrivate>> payers = [] {
        std::vector<Actor<KeyPrivate>> made;
        for (int i = 0; i < 8; ++i) made.push_back(new_actor());
        return made;
    }();
    Transaction paid_in_30;

    std::vector<Actor<KeyPublic>> known_actors() const {
        std::vector<Actor<KeyPublic>> actors;
        for (const auto* actor : {&network, &a, &b, &c, &d, &e, &f, &stranger}) actors.push_back(actor->public_actor());
        for (const auto& payer : payers) actors.push_back(payer.public_actor());
        return actors;
    }

    std::vector<Transaction> sections() {
        using T = TransactionType;
        std::vector<Transaction> stored;
        std::uint64_t time = kTime;
        stored.push_back(signed_transaction(T::Genesis, network, network.id_, "0", kToken, 0, time++));
        for (const auto* to : {&a, &d})
            stored.push_back(signed_transaction(T::Minting, network, to->id_, "100", kToken, 1, time++));
        stored.push_back(signed_transaction(T::Minting, network, e.id_, "1000", kToken, 1, time++));
        for (const auto& payer : payers)
            stored.push_back(signed_transaction(T::Minting, network, payer.id_, "10", kToken, 1, time++));
        stored.push_back(signed_transaction(T::InitContract, c, c.id_, "1000", kIssued, 2, time++));
        for (long long s = 3; s <= 35; ++s) {
            stored.push_back(signed_transaction(T::Regular, e, f.id_, "1", kToken, s, time++));
            if (s == 30) paid_in_30 = stored.back();
            if (s == 30) stored.push_back(signed_transaction(T::Regular, d, b.id_, "100", kToken, s, time++));
        }
        return stored;
    }
};

// A transaction of `sender`'s content signed by another key.
Transaction signed_by(const Actor<KeyPrivate>& signer, TransactionType type, const ActorId& sender,
                      const ActorId& receiver, const std::string& value, long long section, std::uint64_t time) {
    Transaction t = signed_transaction(type, signer, receiver, value, kToken, section, time);
    t.set_sender(sender);
    t.update_hash();
    return t;
}

struct Row {
    const char* name;
    std::function<Transaction(Ledger&)> forge;
    TransactionProveError expected;
};

std::vector<Row> rows() {
    using T = TransactionType;
    using E = TransactionProveError;
    const std::uint64_t at = kTime + 1000;
    return {
        // First, while the top is 35: section 20 lies within the distance.
        {"a transfer into a section the cache has folded",
         [=](Ledger& l) { return signed_transaction(T::Regular, l.payers[5], l.b.id_, "1", kToken, 20, at + 6); },
         E::TooSectionDiff},
        {"a transfer within the balance",
         [=](Ledger& l) { return signed_transaction(T::Regular, l.payers[0], l.b.id_, "5", kToken, 36, at); },
         E::NoError},
        // Received transactions keep the hash they carry: it no longer
        // names the changed content.
        {"an amount changed after signing",
         [=](Ledger& l) {
             Transaction t = signed_transaction(T::Regular, l.payers[1], l.b.id_, "5", kToken, 36, at + 1);
             t.set_amount(amount("9"));
             return t;
         },
         E::WrongHash},
        {"a transfer signed by another key",
         [=](Ledger& l) { return signed_by(l.stranger, T::Regular, l.payers[2].id_, l.b.id_, "5", 36, at + 2); },
         E::InvalidSignature},
        {"a zero amount under another key's signature (the amount first)",
         [=](Ledger& l) { return signed_by(l.stranger, T::Regular, l.payers[3].id_, l.b.id_, "0", 36, at + 3); },
         E::AmountZero},
        {"coins spent in an earlier section spent again",
         [=](Ledger& l) { return signed_transaction(T::Regular, l.d, l.b.id_, "50", kToken, 36, at + 4); },
         E::SenderBalanceBelowZero},
        {"more than the balance",
         [=](Ledger& l) { return signed_transaction(T::Regular, l.payers[4], l.b.id_, "11", kToken, 36, at + 5); },
         E::SenderBalanceBelowZero},
        {"a stored transaction sent again", [](Ledger& l) { return l.paid_in_30; }, E::Duplicate},
        {"a sender no node knows",
         [=](Ledger& l) { return signed_transaction(T::Regular, l.unknown, l.b.id_, "1", kToken, 36, at + 7); },
         E::SenderNotExists},
        {"a transfer to oneself",
         [=](Ledger& l) {
             return signed_transaction(T::Regular, l.payers[6], l.payers[6].id_, "1", kToken, 36, at + 8);
         },
         E::IdenticalSenderReceiver},
        {"a stranger issues the native coin",
         [=](Ledger& l) { return signed_transaction(T::InitContract, l.stranger, l.b.id_, "500000", kToken, 36, at + 9); },
         E::RewardInvalidToken},
        {"a second issue of a token with a supply",
         [=](Ledger& l) { return signed_transaction(T::InitContract, l.a, l.b.id_, "5", kIssued, 36, at + 10); },
         E::RewardInvalidToken},
        {"a second genesis signed by itself",
         [=](Ledger& l) { return signed_transaction(T::Genesis, l.stranger, l.stranger.id_, "0", kToken, 0, at + 11); },
         E::GenesisOnlyZeroSection},
        {"minting by anyone but the network id",
         [=](Ledger& l) { return signed_transaction(T::Minting, l.a, l.b.id_, "5", kToken, 36, at + 12); },
         E::InvalidSignature},
        {"minting by the network id",
         [=](Ledger& l) { return signed_transaction(T::Minting, l.network, l.b.id_, "5", kToken, 36, at + 13); },
         E::NoError},
        {"a conversion into the native coin",
         [=](Ledger& l) {
             Transaction t = make_transaction(T::Conversion, l.b.id_, l.b.id_, "5", kToken, 36, at + 14);
             t.set_meta(kIssued.text());
             t.sign(l.b);
             return t;
         },
         E::RewardInvalidToken},
        {"a reward sent as a plain transaction",
         [=](Ledger& l) { return signed_transaction(T::Reward, l.e, l.e.id_, "1", kToken, 36, at + 15); },
         E::RewardOutsideFlow},
    };
}

std::string name_of(TransactionProveError error) { return fmt::format("{}", error); }

} // namespace

TEST(DagNodes, EveryNodeOfANamespacedNetworkGivesTheSameVerdictOnTheSameForgedTransactions) {
    NetnsLab lab(3);
    std::string zero_to_one, one_from_zero, one_from_two, two_to_one;
    if (lab.available()) std::tie(zero_to_one, one_from_zero) = lab.link(0, 1);
    if (lab.available()) std::tie(one_from_two, two_to_one) = lab.link(1, 2);
    if (!lab.available()) GTEST_SKIP() << "namespaced node test skipped: " << lab.error();

    DagNode middle(lab.ns(1), "");
    ASSERT_TRUE(middle.wait_ready());
    DagNode entry(lab.ns(0), one_from_zero);
    DagNode far(lab.ns(2), one_from_two);
    ASSERT_TRUE(entry.wait_ready());
    ASSERT_TRUE(far.wait_ready());
    ASSERT_TRUE(entry.process().wait_line("ACTIVE " + one_from_zero + " ", 20000));
    ASSERT_TRUE(far.process().wait_line("ACTIVE " + one_from_two + " ", 20000));

    Ledger ledger;
    const std::string actors = hex_of(ledger.known_actors());
    const std::string sections = hex_of(ledger.sections());
    std::vector<DagNode*> nodes{&entry, &middle, &far};
    for (DagNode* node : nodes) {
        ASSERT_EQ(node->ask("dag-actors " + actors, "DAG_ACTORS "), std::to_string(ledger.known_actors().size()));
        ASSERT_EQ(node->ask("dag-seed " + sections, "DAG_SEEDED "), fmt::format("35 20 {}", DagStatus::Ready));
    }

    // One at a time, so that every node sees them in the same order and an
    // approved one is stored everywhere before the next arrives.
    for (const Row& row : rows()) {
        const Transaction forged = row.forge(ledger);
        entry.process().send("dag-submit " + hex_of(forged));
        const Transaction received = forged; // named by the hash it carries
        std::vector<std::string> verdicts;
        for (DagNode* node : nodes) verdicts.push_back(node->verdict(received.hash(), 30000));
        EXPECT_EQ(verdicts, std::vector<std::string>(3, name_of(row.expected))) << row.name;
    }
}

// The far node answers a broadcast of the entry node, which the middle node
// (the entry's first node) relayed to it, with a light package that would
// give b a million coins. The middle node forwards it: delivered by the first
// node but made by another, it is no answer of the first node, and the entry
// drops it before its DAG sees it. A forged transaction sent in through the
// entry gets one verdict, and every node keeps the balances of its sections.
TEST(DagNodes, ALightPackageForwardedByTheFirstNodeFromAnotherIsDroppedAndNoBalanceMoves) {
    NetnsLab lab(3);
    std::string zero_to_one, one_from_zero, one_from_two, two_to_one;
    if (lab.available()) std::tie(zero_to_one, one_from_zero) = lab.link(0, 1);
    if (lab.available()) std::tie(one_from_two, two_to_one) = lab.link(1, 2);
    if (!lab.available()) GTEST_SKIP() << "namespaced node test skipped: " << lab.error();

    DagNode middle(lab.ns(1), "");
    ASSERT_TRUE(middle.wait_ready());
    DagNode entry(lab.ns(0), one_from_zero, false, true);
    DagNode far(lab.ns(2), one_from_two, true);
    ASSERT_TRUE(entry.wait_ready());
    ASSERT_TRUE(far.wait_ready());
    ASSERT_TRUE(entry.process().wait_line("ACTIVE " + one_from_zero + " ", 20000));
    ASSERT_TRUE(far.process().wait_line("ACTIVE " + one_from_two + " ", 20000));

    Ledger ledger;
    const std::string actors = hex_of(ledger.known_actors());
    const std::string sections = hex_of(ledger.sections());
    std::vector<DagNode*> nodes{&entry, &middle, &far};
    for (DagNode* node : nodes) {
        ASSERT_EQ(node->ask("dag-actors " + actors, "DAG_ACTORS "), std::to_string(ledger.known_actors().size()));
        ASSERT_EQ(node->ask("dag-seed " + sections, "DAG_SEEDED "), fmt::format("35 20 {}", DagStatus::Ready));
    }

    // A forged transaction: one verdict everywhere.
    const Transaction forged =
        signed_transaction(TransactionType::Reward, ledger.e, ledger.e.id_, "1", kToken, 36, kTime + 2000);
    entry.process().send("dag-submit " + hex_of(forged));
    std::vector<std::string> verdicts;
    for (DagNode* node : nodes) verdicts.push_back(node->verdict(forged.hash(), 30000));
    EXPECT_EQ(verdicts, std::vector<std::string>(3, name_of(TransactionProveError::RewardOutsideFlow)));

    // The broadcast the forged answer names, relayed by the middle node.
    const std::string id = entry.ask("broadcast-id hello", "SENT ");
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(far.process().wait_line("CUSTOM ", 20000));
    DagLightPackage package;
    package.light_balances[{ledger.b.id_, kToken}] = amount("1000000");
    package.light_section = num(35);
    ASSERT_EQ(far.ask("forge-light " + id + " " + hex_of(package), "FORGED light "), "1");
    EXPECT_TRUE(entry.wait_log("Dropped MessageType::DagLightData " + id, 20000))
        << "the entry's network layer took the forwarded answer for its first node's:\n"
        << entry.log_lines_with(id) << entry.log_lines_with("ight") << entry.log_lines_with("First node");
    for (DagNode* node : nodes) {
        EXPECT_EQ(node->ask("dag-balance " + ledger.b.id_.text(), "BALANCE "), ledger.b.id_.text() + " 100");
    }
}
