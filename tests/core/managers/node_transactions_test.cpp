// The node's transaction operations and the wallet names of a seed profile
// kept in the main actor's sealed "Renames" vector.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/dag.h"
#include "core/managers/network_fixture.h"
#include "dfs/dirs_file.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using node_test::NetworkNode;
using test_support::LogCapture;
using test_support::TempDir;

// Names the base outright, so a text such as "2.5" is read as decimal.
BigNumberFloat amount(const char* text) { return BigNumberFloat(text, NumeralBase::Decimal); }

// Verifies with the public half of the actor, so it tells whether this very actor signed; a record
// signed by someone else or by nobody gives false.
bool signed_by(const Transaction& t, const Actor<KeyPrivate>& actor) { return t.verify(actor.public_actor()); }

// Fixes the exact text of each listed error. NoSender has an empty text, and so has 42, which is
// none of the named values here and stands for an error without a text of its own.
TEST(NodeTransactions, ErrorTextsOfEveryValue) {
    const std::vector<std::pair<TransactionError, std::string>> table = {
        {TransactionError::Unknown, "Unknown error"},
        {TransactionError::NoSender, ""},
        {TransactionError::EmptyTransaction, "Can not create transaction. Transaction is empty."},
        {TransactionError::NoLastSection, "There is no last block in blockchain."},
        {TransactionError::InsufficientFunds, "Can not create transaction. There is not enough coins/tokens in wallet."},
        {TransactionError::NoCurrentUser, "Can not create transaction. There no current user."},
        {TransactionError::ZeroAmount, "Can not create transaction without amount."},
        {static_cast<TransactionError>(42), ""},
    };
    for (const auto& [error, text] : table) {
        // The message function takes the whole result rather than the bare error, so each error is
        // wrapped first. A result that holds a transaction gives an empty text too.
        const Utils::expected<Transaction, TransactionError> result = Utils::unexpected(error);
        EXPECT_EQ(OstrelNode::transaction_error_message(result), text) << static_cast<int>(error);
    }
    EXPECT_EQ(OstrelNode::transaction_error_message(Utils::expected<Transaction, TransactionError>(Transaction())), "");
    // Formatting the error itself gives the qualified name of the value, not the sentence from the
    // table.
    EXPECT_EQ(fmt::format("{}", TransactionError::ZeroAmount), "TransactionError::ZeroAmount");
}

// Follows one finished record through create_transaction: without a login it is refused, with a
// zero amount it is refused and logged, and otherwise it comes back, signed only if the sender is
// the current actor.
TEST(NodeTransactions, RecordsAreCheckedAndSignedByTheCurrentActor) {
    // An ASSERT that fails inside the lambda leaves just the lambda. run_isolated then prints the
    // recorded failures and exits with 1, which fails the test in the parent.
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        Transaction record;
        record.set_amount(amount("1"));
        // Nobody logged in.
        EXPECT_EQ(node.create_transaction(record).error(), TransactionError::NoCurrentUser);

        started.accounts().create_profile(Utils::calculate_hash(std::string("u") + "p"), ActorType::User);
        // Copied before the wallet is made. The signature check on the sender's own record
        // therefore also needs create_wallet to leave the current actor as it was.
        const Actor<KeyPrivate> current = started.accounts().current_actor();
        const Actor<KeyPrivate> wallet = started.accounts().create_wallet(ActorId(), "w");
        {
            LogCapture log;
            Transaction zero;
            zero.set_sender(current.id_);
            EXPECT_EQ(node.create_transaction(zero).error(), TransactionError::ZeroAmount);
            EXPECT_NE(log.text().find("Can not create tx without amount"), std::string::npos);
        }
        Transaction own = record;
        own.set_sender(current.id_);
        const auto signed_own = node.create_transaction(own);
        ASSERT_TRUE(signed_own);
        EXPECT_TRUE(signed_by(*signed_own, current));
        // Another sender's record stays unsigned.
        Transaction other = record;
        // The wallet belongs to the same profile, yet its record is returned as a success without
        // a signature, so callers cannot take a returned record as signed.
        other.set_sender(wallet.id_);
        const auto unsigned_other = node.create_transaction(other);
        ASSERT_TRUE(unsigned_other);
        EXPECT_FALSE(signed_by(*unsigned_other, wallet));
        // Equality with the signature of an empty transaction shows that nobody signed, which is
        // more than the wallet's failed verification above can show.
        EXPECT_EQ(unsigned_other->signature(), Transaction().signature());
    });
}

// Covers the overload that builds the transaction from sender, receiver, amount and token, and in
// particular which actor's key ends up signing it.
TEST(NodeTransactions, PartsFindTheSenderFirstAndSignAsThePartSays) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        started.accounts().create_profile(Utils::calculate_hash(std::string("u") + "p"), ActorType::User);
        const Actor<KeyPrivate> current = started.accounts().current_actor();
        const Actor<KeyPrivate> wallet = started.accounts().create_wallet(ActorId(), "w");
        // Forty hex digits make a well-formed id, but no actor with this id is created here, so
        // the lookup of the sender has to fail.
        const ActorId stranger(std::string(40, 'a'));
        const ActorId token(std::string(40, 'b'));

        // The sender is looked up before the amount.
        EXPECT_EQ(node.create_transaction(stranger, current.id_, amount("0"), token).error(), TransactionError::NoSender);
        EXPECT_EQ(node.create_transaction(current.id_, wallet.id_, amount("0"), token).error(),
                  TransactionError::ZeroAmount);

        // The zero id stands for the current actor.
        const auto from_current = node.create_transaction(ActorId(), wallet.id_, amount("2.5"), token);
        ASSERT_TRUE(from_current);
        EXPECT_EQ(from_current->sender(), current.id_);
        EXPECT_EQ(from_current->receiver(), wallet.id_);
        EXPECT_EQ(from_current->token(), token);
        EXPECT_TRUE(from_current->amount() == amount("2.5"));
        EXPECT_EQ(from_current->type(), TransactionType::Regular);
        EXPECT_TRUE(signed_by(*from_current, current));

        // With a receiver only the current actor signs; without one the
        // sender itself signs first.
        const auto to_someone = node.create_transaction(wallet.id_, current.id_, amount("1"), token);
        ASSERT_TRUE(to_someone);
        EXPECT_FALSE(signed_by(*to_someone, wallet));
        // The default id as receiver means no receiver. This is the case in which the wallet's own
        // signature is expected, although the wallet is not the current actor.
        const auto to_nobody = node.create_transaction(wallet.id_, ActorId(), amount("1"), token);
        ASSERT_TRUE(to_nobody);
        EXPECT_TRUE(signed_by(*to_nobody, wallet));
    });
}

// Sends one transaction twice. Before the genesis there is no section to build on, so the first
// try is refused; after it the same record goes out with its section set, signed by the system
// actor and announced once.
TEST(NodeTransactions, SendingNeedsALastSectionAndThenGoesOutPrepared) {
    node_test::run_isolated([] {
        TempDir dir;
        NetworkNode n(dir.path());
        const Actor<KeyPrivate> system = n.accounts().system_actor();
        const auto created = n.node().create_transaction(ActorId(), n.main, amount("1"), ActorId());
        ASSERT_TRUE(created);
        EXPECT_EQ(n.node().send_transaction(*created, system).error(), TransactionError::NoLastSection);
        ASSERT_TRUE(n.seed_genesis());
        std::vector<std::string> sended;
        // A connection without a receiver object calls the lambda directly from the emit, so the
        // list is already filled when send_transaction returns and no event loop is needed.
        QObject::connect(&n.node(), &OstrelNode::dagTxSended,
                         [&](SectionId, std::string hash) { sended.push_back(hash); });
        const auto sent = n.node().send_transaction(*created, system);
        ASSERT_TRUE(sent);
        // The genesis took section 0, so the transaction is placed in the next one.
        EXPECT_TRUE(sent->section() == 1);
        EXPECT_TRUE(signed_by(*sent, system));
        ASSERT_EQ(sended.size(), 1u);
        EXPECT_EQ(sended[0], sent->hash());
        // The helper looks among the waiting transactions, then the refused ones, then in the
        // section itself, so this shows that the DAG knows the transaction and not that it was
        // approved.
        EXPECT_TRUE(node_test::sent_by_node(*n.node().dag(), sent->section(), sent->hash()));
    });
}

TEST(WalletNames, WithoutTheNetworksTemplateNothingIsStored) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        started.accounts().create_profile(Utils::calculate_hash(std::string("u") + "p"), ActorType::User);
        const ActorId wallet = started.accounts().create_wallet(ActorId(), "w").id_;
        OstrelNode& node = started.node();
        // The results of create_renames differ by case: 2 here, where nothing can be made, 0 when
        // the vector is newly made and 1 when it already exists, as the next two tests show.
        EXPECT_EQ(node.create_renames(), 2); // no network id
        EXPECT_FALSE(node.rename_wallet(wallet, "Savings"));
        EXPECT_TRUE(node.renames().empty());
        // A network id without a published template changes nothing either.
        node.actor_index()->set_network_id(started.accounts().system_actor().id_);
        EXPECT_FALSE(node.rename_wallet(wallet, "Savings"));
        // A refused rename must not leave an empty vector behind in the catalogue.
        EXPECT_FALSE(node.dfs_controller()->own_file_by_name("Renames"));
    });
}

// Follows wallet names from the first rename, which creates the vector out of the published
// template, to reading them back, including rows that do not form a usable name.
TEST(WalletNames, TheFirstNameCreatesTheSealedVectorThenRowsAreNames) {
    node_test::run_isolated([] {
        TempDir dir;
        NetworkNode n(dir.path());
        ASSERT_TRUE(n.publish_all().renames_template);
        const ActorId wallet = n.accounts().create_wallet(ActorId(), "w").id_;
        std::vector<std::pair<ActorId, std::string>> renamed;
        QObject::connect(&n.node(), &OstrelNode::actorRenamed,
                         [&](ActorId id, std::string name) { renamed.emplace_back(id, name); });

        ASSERT_TRUE(n.node().rename_wallet(wallet, "Savings"));
        // The lookup takes the plain name and still finds the file, although the name in the
        // returned row is a different, sealed one.
        const auto file = n.dfs().own_file_by_name("Renames");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->owner_id, n.main);
        EXPECT_TRUE(file->encryption);
        EXPECT_NE(file->name, "Renames"); // the catalogue holds the sealed name
        EXPECT_EQ(n.node().create_renames(), 1);
        ASSERT_EQ(renamed.size(), 1u);
        EXPECT_EQ(renamed[0], std::make_pair(wallet, std::string("Savings")));
        auto names = n.node().renames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0], std::make_pair(wallet, std::string("Savings")));

        // An empty name is refused: nothing told, nothing stored, the old name stays.
        EXPECT_FALSE(n.node().rename_wallet(wallet, ""));
        EXPECT_EQ(renamed.size(), 1u);
        names = n.node().renames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0], std::make_pair(wallet, std::string("Savings")));

        // Rows without a usable id or name are left out; a short id is padded.
        const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{n.main};
        DfsController& dfs = n.dfs();
        ASSERT_TRUE(dfs.add_vector_row(n.main, file->file_id, {{"id", "abc"}, {"name", "Short"}}, n.main, &self, false));
        ASSERT_TRUE(dfs.add_vector_row(n.main, file->file_id, {{"id", "not-an-id"}, {"name", "Bad"}}, n.main, &self,
                                       false));
        ASSERT_TRUE(dfs.add_vector_row(n.main, file->file_id, {{"id", "ABCDEF"}, {"name", "Upper"}}, n.main, &self,
                                       false));
        names = n.node().renames();
        std::vector<std::string> read;
        for (const auto& [id, name] : names) read.push_back(id.text() + " " + name);
        EXPECT_NE(std::find(read.begin(), read.end(), wallet.text() + " Savings"), read.end());
        EXPECT_NE(std::find(read.begin(), read.end(), std::string(37, '0') + "abc Short"), read.end());
        // Four rows are stored by now. Two remain: "Savings", and "Short", whose "abc" gets 37
        // zeros in front to reach 40 digits. "not-an-id" is dropped, and so is "ABCDEF" with its
        // capital letters.
        EXPECT_EQ(read.size(), 2u) << ::testing::PrintToString(read);
    });
}

TEST(WalletNames, ANotYetDownloadedVectorIsAwaitedAndItsArrivalTold) {
    node_test::run_isolated([] {
        TempDir dir;
        NetworkNode n(dir.path());
        ASSERT_TRUE(n.publish_all().renames_template);
        ASSERT_EQ(n.node().create_renames(), 0);
        // Found by name, not yet by the cache: make its copy a Known one.
        const auto rows = Dfs::Tables::DirsFile::ActorSpace::read_rows_since(n.dfs().dirs_db(), n.main, 0, "");
        ASSERT_TRUE(rows && rows->size() == 1u);
        Dfs::DirRow row = rows->front();
        Dfs::Tables::DirsFile::ActorSpace::update_state(n.dfs().dirs_db(), n.main, row.file_id, Dfs::FileState::Known);
        int loaded = 0;
        QObject::connect(&n.node(), &OstrelNode::actorRenamedLoaded, [&] { ++loaded; });

        // Reading the names is what starts the wait: the call returns nothing, remembers the file
        // id and enters the file among those the DFS awaits, so it has to come before the two
        // checks below.
        EXPECT_TRUE(n.node().renames().empty());
        EXPECT_EQ(n.node().awaited_renames_file(), row.file_id);
        EXPECT_TRUE(n.dfs().awaited_files().contains({n.main, row.file_id}));
        // Another file's arrival changes nothing; the awaited one is told.
        Dfs::DirRow other = row;
        // Only the file id differs from the awaited row, so a handler that compared the owner
        // alone would count this one too.
        other.file_id = std::string(64, 'e');
        emit n.dfs().waitDownloaded(n.main, other);
        EXPECT_EQ(loaded, 0);
        // Emitting the signal by hand takes the place of a real download. The counter is read
        // straight after it, so the news has to pass through without the event loop.
        emit n.dfs().waitDownloaded(n.main, row);
        EXPECT_EQ(loaded, 1);
    });
}

} // namespace
