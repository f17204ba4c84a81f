// The console's reports of node events and the commands on wallets that
// hold coins, against a real node in this process (one per child process).

#include <string>
#include <vector>

#include <QMetaType>

#include <gtest/gtest.h>

#include "SRC/Helper.h"
#include "SRC/console/console_reports.h"
#include "SRC/consolecommandprocessor.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_packets.h"
#include "chain/transaction.h"
#include "core/managers/node_harness.h"
#include "managers/account_controller.h"
#include "network/network_manager.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/bignumber_float.h"
#include "utils/hash.h"

using test_support::LogCapture;

namespace {

// Checks the console's output first as plain text made from given values, then as log lines caused
// by a running node. The small helpers build numbers and transactions for both parts and count how
// often a line was logged. In the node test the reports are connected before the events they
// print, and the steps build on each other: a minted balance pays for a transfer, the hash of the
// sent transfer is used to approve it, and the approval leads to the debit line. A fresh log
// capture per step keeps earlier lines out of its checks.
BigNumber number(long long value) {
    BigNumber n;
    n = value;
    return n;
}

// The amount is read as decimal, so "16" means sixteen, unlike the hexadecimal amount of the
// wallet command. Token and timestamp are fixed; the section is 0 unless given.
Transaction transaction(TransactionType type, const ActorId& sender, const ActorId& receiver, const std::string& amount,
                        long long section = 0) {
    Transaction t;
    t.set_type(type);
    t.set_sender(sender);
    t.set_receiver(receiver);
    t.set_amount(BigNumberFloat(amount, NumeralBase::Decimal));
    t.set_token(ActorId(std::string(chain::kNativeCoinTokenId)));
    t.set_timestamp(1700000000000);
    t.set_section(number(section));
    return t;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after a match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

} // namespace

TEST(ConsoleReports, ProgressLine) {
    struct Case {
        long long current;
        long long target;
        std::string line;
    };
    // The percentage is a whole number with the fraction cut: 1 × 100 / 3 gives 33. A target of 0
    // must give 0% instead of a division by zero.
    const std::vector<Case> cases = {
        {50, 200, "Progress: 50 / 200 sections (25%)"},
        {1, 3, "Progress: 1 / 3 sections (33%)"},
        {7, 0, "Progress: 7 / 0 sections (0%)"},
        // current × 100 beyond an int: 0.
        {100000000000LL, 1, "Progress: 100000000000 / 1 sections (0%)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleReports::progressText(number(c.current), number(c.target)), c.line) << c.current;
}

TEST(ConsoleReports, TransactionLines) {
    const ActorId own(std::string(40, 'a'));
    const ActorId other(std::string(40, 'b'));
    const std::string a = own.text();
    const std::string b = other.text();
    struct Case {
        Transaction tx;
        std::string line;
    };
    // The minus sign needs both a sender from the profile and the type Regular or Repeatable. A
    // reward has a line of its own that names neither side.
    const std::vector<Case> cases = {
        {transaction(TransactionType::Reward, other, own, "5"), "\u2714 Mining reward: 5 KELT"},
        {transaction(TransactionType::Regular, own, other, "16"),
         "\u2714 Transaction. Sender: " + a + ", receiver: " + b + ", amount: -16"},
        {transaction(TransactionType::Repeatable, own, other, "2"),
         "\u2714 Transaction. Sender: " + a + ", receiver: " + b + ", amount: -2"},
        // Received, and sent by the profile but not as a transfer: no sign.
        {transaction(TransactionType::Regular, other, own, "3"),
         "\u2714 Transaction. Sender: " + b + ", receiver: " + a + ", amount: 3"},
        {transaction(TransactionType::Minting, own, other, "4"),
         "\u2714 Transaction. Sender: " + a + ", receiver: " + b + ", amount: 4"},
    };
    // The profile has two ids and the matching one comes second, so comparing with the first alone
    // would lose the minus signs.
    for (const Case& c : cases) EXPECT_EQ(ConsoleReports::transactionText(c.tx, {ActorId(std::string(40, 'e')), own}), c.line);
}

TEST(ConsoleReports, NetworkStatusOnlyOnChange) {
    ConsoleReports reports;
    LogCapture log;
    // Traced through: the first true prints online, the second is a repeat, the next false prints
    // offline, its repeat is silent, and the last true prints online again. That makes two online
    // lines and one offline.
    for (const bool online : {false, true, true, false, false, true}) reports.reportNetworkStatus(online);
    const std::string& text = log.text();
    // A first "offline" is no change.
    EXPECT_EQ(count_of(text, "Ostrel decentralized network is online"), 2u) << text;
    EXPECT_EQ(count_of(text, "Ostrel decentralized network is offline"), 1u) << text;
    EXPECT_LT(text.find("is online"), text.find("is offline"));
}

TEST(ConsoleReports, ResponderIsAQueuedType) {
    registerConsoleMetaTypes();
    // fromName finds a type by its registered name, so a name that was not registered would give
    // an invalid type here.
    EXPECT_TRUE(QMetaType::fromName("Responder").isValid());
    EXPECT_TRUE(QMetaType::fromName("Network::Protocol").isValid());
}

TEST(ConsoleReports, WalletsWithCoinsTransfersAndTheReportsOfANode) {
    // The body runs in a child process, so the node it starts does not share a process with other
    // tests.
    node_test::run_isolated([] {
        test_support::TempDir dir;
        node_test::ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        started.accounts().create_profile(Utils::calculate_hash("console" "reports"), ActorType::User);
        const std::vector<ActorId> ids = started.accounts().actor_ids();
        ASSERT_EQ(ids.size(), 2u);
        const ActorId wallet = ids[1];
        const ActorId minter(std::string(40, 'c'));
        const ActorId receiver(std::string(40, 'd'));
        // Section 0 gives the wallet 12.3456789 coins.
        ASSERT_TRUE(node.dag()->add_transaction(transaction(TransactionType::Minting, minter, wallet, "12.3456789")));

        ConsoleReports reports;
        reports.connectDag(&node);
        reports.connectNetworkAndTransactions(&node);
        ConsoleCommandProcessor processor(&node);
        int stored = 0;
        // Connected after the minting above, so stored starts at 0 and the wait below cannot be
        // satisfied by that earlier transaction.
        QObject::connect(&node, &OstrelNode::selfTxAdded, [&] { ++stored; });
        std::vector<std::string> sent;
        // Keeps the hash of the outgoing transfer, which the approval further down has to name.
        QObject::connect(&node, &OstrelNode::dagTxSended, [&](const SectionId&, const std::string& hash) {
            sent.push_back(hash);
        });

        {
            LogCapture log;
            // At most four decimals, cut rather than rounded.
            processor.execute("wallet list");
            // The amount is hexadecimal: 10 is sixteen units.
            processor.execute("wallet transfer " + wallet.text() + " " + receiver.text() + " 10");
            const std::string& text = log.text();
            EXPECT_NE(text.find(wallet.text() + " 12.3456 KELT"), std::string::npos) << text;
            // Complements the check above: 12.3456789 must appear as 12.3456, neither with a fifth
            // decimal nor rounded to 12.3457.
            EXPECT_EQ(text.find("12.34567"), std::string::npos) << text;
            EXPECT_NE(text.find("Transaction sent"), std::string::npos) << text;
        }
        // Must stop the test on failure, because sent[0] is read in the next step.
        ASSERT_EQ(sent.size(), 1u);

        // The network approves it: stored, and reported as the profile's debit.
        {
            LogCapture log;
            TransactionResult approved;
            approved.section = number(1);
            // Ties the result to the transfer just sent; the section is 1, after the minting in
            // section 0.
            approved.hash = sent[0];
            node.dag()->network_transaction_result(approved);
            const std::string line = "\u2714 Transaction. Sender: " + wallet.text() + ", receiver: " + receiver.text() +
                                     ", amount: -16";
            // The signal need not arrive during the call above, so the test waits for it before
            // reading the log. The wait's outcome is checked afterwards, with the log text at
            // hand.
            const bool reported = node_test::spin_until([&] { return stored > 0; });
            const std::string& text = log.text();
            EXPECT_TRUE(reported);
            EXPECT_NE(text.find(line), std::string::npos) << text;
        }

        // Synchronisation progress against the target its start gave.
        {
            LogCapture log;
            // The progress signal carries the current section alone, so the report has to remember
            // the 200 from the start signal: 50 × 100 / 200 gives 25%. The log is read right after
            // the emits without waiting, so these reports must be printed during the emit.
            emit node.dagSyncStart(number(0), number(200));
            emit node.dagSyncProgress(number(50));
            emit node.dagStatus(DagStatus::Ready);
            const std::string& text = log.text();
            EXPECT_NE(text.find("Progress: 50 / 200 sections (25%)"), std::string::npos) << text;
            EXPECT_NE(text.find("Veltrine ready - mining is active"), std::string::npos) << text;
        }

        // The network's status, as its manager reports it.
        {
            LogCapture log;
            NetworkManager* network = node.network_manager();
            // The leading false prints nothing, since no online state was reported before it, and
            // the second true is a repeat. One line of each kind remains.
            for (const bool online : {false, true, true, false}) emit network->connectionStatusChanged(online);
            const std::string& text = log.text();
            EXPECT_EQ(count_of(text, "network is online"), 1u) << text;
            EXPECT_EQ(count_of(text, "network is offline"), 1u) << text;
        }
    });
}
