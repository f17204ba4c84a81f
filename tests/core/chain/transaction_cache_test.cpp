// The wallet's history of own native-coin transactions: stored once, paged
// by time, newest first.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/transaction_cache.h"
#include "dag_test_support.h"
#include "support/isolated.h"
#include "utils/db_connector.h"

#include <QCoreApplication>

using namespace dag_test;

namespace {

// Checks how the wallet's own transactions are stored in a small database and handed out in pages.
// Tests work through History, which sends the cache's add and request signals and collects what
// comes back: announcements in a recording events object, pages in a list of responses. On one
// thread the signals act as direct calls, so a result is there as soon as the emit returns. The
// last test breaks this on purpose by adding from another thread.
const ActorId kToken(std::string(chain::kNativeCoinTokenId));
// Any valid id other than the native coin's will do. It stands for a token whose transactions the
// cache must ignore.
const ActorId kOtherToken(std::string("00000000000000000000000000000000000000bb"));

// Builds a full id of 40 equal characters, so id('a') is forty times a. The character must be a
// hex digit.
ActorId id(char c) { return ActorId(std::string(40, c)); }

// The members are built in the order in which they are declared, so the data folder is ready
// before the cache creates its database in it, and the events object outlives the cache that
// points to it. The connection captures this, so a History must stay where it was built.
struct History {
    History() : folder(std::nullopt), cache(nullptr) {
        cache.set_events(&events);
        QObject::connect(&cache, &TransactionCache::response,
                         [this](ActorId actor, TokenId token, int offset, std::vector<TransactionInfo> txs) {
                             responses.push_back({actor, token, offset, std::move(txs)});
                         });
    }
    // One page for `actor`, or nothing when no response came.
    std::optional<std::vector<TransactionInfo>> page(const ActorId& actor, bool reward_hidden = false,
                                                     std::uint64_t from_time = 0, const ActorId& token = kToken) {
        // The count before and after the request tells whether a response came, which lets a test
        // tell no answer from an empty page.
        const std::size_t before = responses.size();
        Q_EMIT cache.request(actor, token, reward_hidden, from_time);
        if (responses.size() == before) return std::nullopt;
        EXPECT_EQ(responses.back().actor, actor);
        EXPECT_EQ(responses.back().offset, 0);
        return responses.back().txs;
    }
    void add(const Transaction& t) { Q_EMIT cache.add(t); }

    struct Response {
        ActorId actor;
        TokenId token;
        int offset;
        std::vector<TransactionInfo> txs;
    };
    DataFolder folder;
    RecordingEvents events;
    TransactionCache cache;
    std::vector<Response> responses;
};

Transaction tx(TransactionType type, const ActorId& sender, const ActorId& receiver, std::uint64_t timestamp,
               const ActorId& token = kToken) {
    Transaction t = make_transaction(type, sender, receiver, "1.5", token, 7, timestamp);
    // make_transaction has already filled the other fields, so the hash is computed again after
    // the earlier hashes are set. Having some here lets a later test show that the cache drops
    // them.
    t.set_prev_hashs({"aa", "bb"});
    t.update_hash();
    return t;
}

} // namespace

TEST(TransactionCache, CreatesItsTableOnce) {
    // Constructing the cache is enough to create the database and its table; no transaction has to
    // be added.
    History history;
    ASSERT_TRUE(std::filesystem::exists("dag/cache/SelfTransactions.db"));
    DbConnector db(std::string("dag/cache/SelfTransactions.db"));
    ASSERT_TRUE(db.open());
    std::vector<std::string> names;
    for (const auto& column : db.table_columns("Transactions")) names.push_back(column.name);
    EXPECT_EQ(names, (std::vector<std::string>{"type", "sender", "receiver", "amount", "meta", "token", "timestamp",
                                               "section", "hash", "signature"}));
}

TEST(TransactionCache, AnOwnTransactionIsStoredAndAnnouncedOnce) {
    History history;
    const Transaction t = tx(TransactionType::Regular, id('a'), id('b'), 1700000000000);
    history.add(t);
    history.add(t);
    ASSERT_EQ(history.events.self_added.size(), 1u);
    EXPECT_EQ(history.events.self_added[0].hash(), t.hash());
    // The row is stored once but found from both sides, as the sender's and as the receiver's. An
    // actor outside the transfer gets an empty page.
    EXPECT_EQ(history.page(id('a'))->size(), 1u);
    EXPECT_EQ(history.page(id('b'))->size(), 1u);
    EXPECT_TRUE(history.page(id('c'))->empty());
}

TEST(TransactionCache, OtherTokensAreNeverStored) {
    History history;
    history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000000, kOtherToken));
    EXPECT_TRUE(history.events.self_added.empty());
    // Asking for the other token as well shows that the transaction was never stored, and not
    // merely filtered out of the native coin's page.
    EXPECT_TRUE(history.page(id('a'), false, 0, kOtherToken)->empty());
    EXPECT_TRUE(history.page(id('a'))->empty());
}

TEST(TransactionCache, EntriesReadBackWithTheStoredHash) {
    History history;
    const Transaction t = tx(TransactionType::Regular, id('a'), id('b'), 1700000000000);
    history.add(t);
    const auto page = history.page(id('a'));
    ASSERT_EQ(page->size(), 1u);
    const TransactionInfo& info = page->front();
    EXPECT_EQ(info.hash, t.hash());
    EXPECT_FALSE(info.transaction.meta());
    // Earlier hashes are not kept.
    EXPECT_TRUE(info.transaction.prev_hashs().empty());
    EXPECT_EQ(info.transaction.sender(), t.sender());
    EXPECT_EQ(info.transaction.receiver(), t.receiver());
    EXPECT_TRUE(info.transaction.amount() == t.amount());
    EXPECT_EQ(info.transaction.section(), t.section());
    EXPECT_EQ(info.transaction.timestamp(), t.timestamp());
    EXPECT_EQ(info.transaction.signature(), t.signature());
}

TEST(TransactionCache, TextsAreStoredAsValuesNeverAsStatementText) {
    History history;
    Transaction t = tx(TransactionType::Regular, id('a'), id('b'), 1700000000000);
    // If this were pasted into the statement, the quote would end the text and the rest would run
    // as SQL. The second add then proves that the table is still there, and the text must come
    // back unchanged on the older entry.
    t.set_meta("x'); DROP TABLE Transactions; --");
    t.update_hash();
    history.add(t);
    history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000001));
    const auto page = history.page(id('a'));
    ASSERT_EQ(page->size(), 2u);
    EXPECT_EQ(page->back().transaction.meta(), std::optional<std::string>("x'); DROP TABLE Transactions; --"));
}

TEST(TransactionCache, OutgoingOnlyForTransfersTheActorSent) {
    History history;
    struct Case {
        TransactionType type;
        ActorId sender;
        ActorId receiver;
        bool outgoing;
    };
    // Outgoing needs both a transfer type, Regular or Repeatable, and the actor as sender. A burn
    // or a contract sent by the actor does not count, nor does a reward it sent to itself.
    const std::vector<Case> cases = {
        {TransactionType::Regular, id('a'), id('b'), true},   {TransactionType::Repeatable, id('a'), id('b'), true},
        {TransactionType::Regular, id('b'), id('a'), false},  {TransactionType::Burn, id('a'), id('b'), false},
        {TransactionType::Reward, id('a'), id('a'), false},   {TransactionType::Minting, id('c'), id('a'), false},
        {TransactionType::InitContract, id('a'), id('b'), false},
    };
    std::uint64_t time = 1700000000000;
    // Each case gets a later time than the one before, which fixes the order of the page.
    for (const Case& c : cases) history.add(tx(c.type, c.sender, c.receiver, ++time));
    const auto page = history.page(id('a'));
    ASSERT_EQ(page->size(), cases.size());
    // Newest first: the page runs backwards through the cases.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // With 7 cases, entry 0 of the page is case 6 and entry 6 is case 0.
        const Case& c = cases[cases.size() - 1 - i];
        EXPECT_EQ((*page)[i].transaction.type(), c.type);
        EXPECT_EQ((*page)[i].outgoing, c.outgoing) << i;
    }
}

TEST(TransactionCache, RewardsAndConversionsCanBeHidden) {
    History history;
    // A conversion is a native-coin transaction that names the other token in its meta, so the
    // cache stores it. Its time is the latest of the three, which puts it at the front of the
    // unfiltered page.
    Transaction conversion = tx(TransactionType::Conversion, id('a'), id('a'), 1700000000003);
    conversion.set_meta(kOtherToken.text());
    conversion.update_hash();
    history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000001));
    history.add(tx(TransactionType::Reward, id('a'), id('a'), 1700000000002));
    history.add(conversion);
    EXPECT_EQ(history.page(id('a'), false)->size(), 3u);
    const auto hidden = history.page(id('a'), true);
    ASSERT_EQ(hidden->size(), 1u);
    EXPECT_EQ(hidden->front().transaction.type(), TransactionType::Regular);
    // Meta is kept when present.
    EXPECT_EQ(history.page(id('a'))->front().transaction.meta(), std::optional<std::string>(kOtherToken.text()));
}

TEST(TransactionCache, PagesOfFiftyOlderThanTheGivenTime) {
    History history;
    // The times end in 0 to 119. The pages hold 119 to 70, 69 to 20 and 19 to 0, and the fourth is
    // empty because nothing is older than the first transaction.
    for (std::uint64_t i = 0; i < 120; ++i) history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000000 + i));
    std::vector<std::size_t> sizes;
    std::uint64_t from = 0;
    for (int request = 0; request < 4; ++request) {
        const auto page = history.page(id('a'), false, from);
        ASSERT_TRUE(page);
        sizes.push_back(page->size());
        for (std::size_t i = 1; i < page->size(); ++i)
            EXPECT_GT((*page)[i - 1].transaction.timestamp(), (*page)[i].transaction.timestamp());
        // The next request starts from the oldest time shown and returns strictly older entries,
        // so nothing is repeated. A start of 0 means no limit. The check matters because back() on
        // an empty page is undefined.
        if (!page->empty()) from = page->back().transaction.timestamp();
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 50, 20, 0}));
}

TEST(TransactionCache, EqualTimesAcrossAPageBoundarySkipTheOneLeftOver) {
    History history;
    // This adds 49 transactions ending in 101 to 149. With the two at 100 there are 51, one more
    // than a page holds.
    for (std::uint64_t i = 1; i < 50; ++i) history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000100 + i));
    // Two at the time that ends the first page: only one of them fits on it.
    history.add(tx(TransactionType::Regular, id('a'), id('b'), 1700000000100));
    // An exact copy would be dropped as a duplicate, so another type makes this a transaction of
    // its own. The second page asks for times below 100 and therefore finds neither of the two.
    history.add(tx(TransactionType::Repeatable, id('a'), id('b'), 1700000000100));
    const auto first = history.page(id('a'));
    ASSERT_EQ(first->size(), 50u);
    const auto second = history.page(id('a'), false, first->back().transaction.timestamp());
    EXPECT_TRUE(second->empty());
}

TEST(TransactionCache, AnEmptyActorGetsNoResponse) {
    History history;
    // No response at all is expected here, unlike the empty page that a valid but unknown actor
    // gets.
    EXPECT_FALSE(history.page(ActorId()));
}

TEST(TransactionCache, AnnouncementsFromOtherThreadsArriveOnTheCachesThread) {
    // The cache lives on the main thread, so a signal from another thread is queued as an event.
    // After join the event is waiting but not handled, and processEvents delivers it. A process
    // can hold one QCoreApplication at a time, hence the separate process.
    RUN_ISOLATED({
        int argc = 0;
        QCoreApplication app(argc, nullptr);
        History history;
        const Transaction t = tx(TransactionType::Regular, id('a'), id('b'), 1700000000000);
        std::thread([&] { Q_EMIT history.cache.add(t); }).join();
        EXPECT_TRUE(history.events.self_added.empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(history.events.self_added.size(), 1u);
    });
}
