// Tokens: the request's checks in their order, the issuing transaction and
// the description stored once the DAG registers it.

#include "managers/token_manager.h"

#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "chain/dag.h"
#include "core/managers/network_fixture.h"
#include "core/network/manager_harness.h"
#include "dfs/dfs_utils.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using manager_test::TestNode;
using manager_test::TestPeer;
using test_support::LogCapture;
using test_support::TempDir;

// Amounts are given as decimal text, so a value such as 999999999999.9 reaches the request without
// being rounded through a double.
BigNumberFloat decimal(const char* text) { return BigNumberFloat(text, NumeralBase::Decimal); }

// The two rules are checked independently on every row, so a row may pass one and fail the other.
// A failure prints the offending name or ticker, which identifies the row.
TEST(TokenRules, NamesAndTickers) {
    struct Case {
        std::string name, ticker;
        bool name_ok, ticker_ok;
    };
    // The rows sit on both sides of each limit. Names of 3 and 20 characters pass while 2 and 21
    // fail; tickers of 2 and 5 pass while 1 and 6 fail. A digit is accepted in a ticker after the
    // first place, as in A1, but not in front, as in 1AB.
    const std::vector<Case> cases = {
        {"Gold", "GLD", true, true},
        {"ab", "AB", false, true},                    // 2 characters
        {std::string(21, 'a'), "ABCDE", false, true}, // 21 characters
        {std::string(20, 'a'), "A", true, false},     // ticker of 1
        {"My token-1_x", "ABCDEF", true, false},      // ticker of 6
        {"dot.name", "Gl", false, false},             // '.' and a lower-case letter
        {"abc", "1AB", true, false},                  // starts with a digit
        {"abc", "A1", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TokenManager::valid_name(c.name), c.name_ok) << c.name;
        EXPECT_EQ(TokenManager::valid_ticker(c.ticker), c.ticker_ok) << c.ticker;
    }
}

// A round trip followed by refusals: the text is built by hand from a fresh actor, so the expected
// layout is fixed here and not borrowed from a writer in the manager.
TEST(TokenRules, TheTokenActorTextIsAPrivateActorOrNothing) {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::Service);
    // The layout is a JSON array of four entries: id, type as a number, public key and secret key,
    // both keys in base64url. The 2 has to come back as ActorType::Service below.
    const std::string text = fmt::format("[\"{}\",2,\"{}\",\"{}\"]", actor.id_.text(),
                                         Utils::to_base64url(std::string(actor.key_.public_key_.begin(),
                                                                         actor.key_.public_key_.end())),
                                         Utils::to_base64url(std::string(actor.key_.secret_key_.begin(),
                                                                         actor.key_.secret_key_.end())));
    const auto read = TokenManager::read_private_actor(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id_, actor.id_);
    EXPECT_EQ(read->type_, ActorType::Service);
    EXPECT_EQ(read->key_.secret_key_, actor.key_.secret_key_);
    Actor<KeyPrivate> other;
    other.create(ActorType::User);
    // The first three texts fail on their form or their values. The last one is well formed and
    // differs from the accepted text only in its id, which belongs to another actor, so an id that
    // does not go with the keys must be refused.
    for (const std::string& bad : {std::string("[]"), std::string("not json"), std::string("[\"x\",0,\"\",\"\"]"),
                                   fmt::format("[\"{}\",2,\"{}\",\"{}\"]", other.id_.text(),
                                               Utils::to_base64url(std::string(actor.key_.public_key_.begin(),
                                                                               actor.key_.public_key_.end())),
                                               Utils::to_base64url(std::string(actor.key_.secret_key_.begin(),
                                                                               actor.key_.secret_key_.end())))})
        EXPECT_FALSE(TokenManager::read_private_actor(bad)) << bad;
}

TEST(TokenManager, WithoutPeerConnectionsNothingHappens) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        started.accounts().create_profile(Utils::calculate_hash(std::string("u") + "p"), ActorType::User);
        // Counted after the profile exists, so that a difference at the end could only come from
        // the token request.
        const auto before = started.accounts().actor_ids().size();
        const ActorId owner = started.accounts().system_actor().id_;
        LogCapture log;
        // Name, ticker and count are all acceptable here, which leaves the missing connections as
        // the reason for the refusal.
        EXPECT_EQ(started.node().token_manager()->create_token(owner, "Gold", "GLD", decimal("5"), "#fff", "").error(),
                  TokenCreateError::NoConnections);
        EXPECT_NE(log.text().find("[TokenManager] No connections"), std::string::npos);
        EXPECT_EQ(started.accounts().actor_ids().size(), before);
    });
}

// Each request gets one step further than the last: count, form of name and ticker, names already
// taken, creation of the token actor, owner, sending. Moving a check changes which error a request
// with several faults reports. The joined peer is needed to get past the connection check.
TEST(TokenManager, RequestsAreCheckedInThePartsOrder) {
    node_test::run_isolated([] {
        TestNode node;
        TestPeer peer(manager_test::peer_identifier('1'));
        ASSERT_TRUE(manager_test::join_all(node, {&peer}));
        TokenManager& tokens = *node.node().token_manager();
        // The signal is raised for badly formed names and for taken ones alike; its first argument
        // tells them apart. The spy accumulates, so the sizes below are running totals.
        QSignalSpy names(&tokens, &TokenManager::errorNameTokenExist);
        const ActorId owner = node.system().id_;
        AccountController& accounts = *node.node().account_controller();
        const auto actors = [&] { return accounts.actor_ids().size(); };
        const std::size_t before = actors();

        // The upper limit lies between 999999999999.9, which passes further down, and this value.
        EXPECT_EQ(tokens.create_token(owner, "Gold", "GLD", decimal("1000000000000"), "c", "").error(),
                  TokenCreateError::IncorrectCount);
        EXPECT_EQ(tokens.create_token(owner, "Gold", "GLD", decimal("-1"), "c", "").error(),
                  TokenCreateError::IncorrectCount);
        // 999999999999.9 and 0 pass the count; the names are looked at next.
        EXPECT_EQ(tokens.create_token(owner, "G.", "GLD", decimal("999999999999.9"), "c", "").error(),
                  TokenCreateError::IncorrectName);
        EXPECT_EQ(tokens.create_token(owner, "Gold", "gld", decimal("0"), "c", "").error(),
                  TokenCreateError::IncorrectName);
        // Two, not four: the refusals over the count raised no signal. The assertion also guards
        // the indexed access that follows.
        ASSERT_EQ(names.size(), 2);
        EXPECT_EQ(names.at(0).at(0).toString(), "name");
        // A name or a ticker alone is enough for a clash: here the name is taken and the ticker
        // free, in the next request it is the other way round. No token has been issued on this
        // node, so both are reserved from the start.
        EXPECT_EQ(tokens.create_token(owner, "ostrelCoin", "GLD", decimal("1"), "c", "").error(),
                  TokenCreateError::NameExists);
        EXPECT_EQ(tokens.create_token(owner, "Gold", "KELT", decimal("1"), "c", "").error(),
                  TokenCreateError::NameExists);
        ASSERT_EQ(names.size(), 4);
        EXPECT_EQ(names.at(3).at(0).toString(), "exists");
        EXPECT_EQ(actors(), before); // no actor before the checks pass

        // The token actor is made even when a later step fails.
        EXPECT_EQ(tokens.create_token(ActorId(std::string(40, 'd')), "Gold", "GLD", decimal("1"), "c", "").error(),
                  TokenCreateError::NoOwnerActor);
        // The failed request has still left one new actor in the account list, so callers can't
        // take an error to mean that nothing changed.
        EXPECT_EQ(actors(), before + 1);
        EXPECT_EQ(tokens.create_token(owner, "Gold", "GLD", decimal("1"), "c", "").error(),
                  TokenCreateError::SendFailed); // a fresh chain has no last section
        // Both late failures leave no pending entry, so a later registration finds nothing to
        // match them with.
        EXPECT_EQ(tokens.pending_count(), 0u);
    });
}

// Follows one token through its whole path: create_token sends the issue and keeps it pending,
// register_token recognises it and writes the description to the owner's files. The test calls
// register_token itself, which lets it choose the transaction and the moment.
TEST(TokenManager, TheRegisteredIssueStoresItsDescriptionOnce) {
    node_test::run_isolated([] {
        TestNode node;
        TestPeer peer(manager_test::peer_identifier('1'));
        ASSERT_TRUE(manager_test::join_all(node, {&peer}));
        // Gives the chain a section to build on; without one the request would end in SendFailed,
        // as in the test above.
        ASSERT_TRUE(node_test::seed_genesis(node.node()));
        OstrelNode& n = node.node();
        const ActorId owner = n.account_controller()->current_profile().main()->get().id_;
        // One entry per sent transaction, in order: index 0 is the gold issue and index 1 the
        // silver one. Section and hash together are what the lookup in the DAG needs.
        std::vector<std::pair<SectionId, std::string>> sended;
        QObject::connect(&n, &OstrelNode::dagTxSended,
                         [&](SectionId section, std::string hash) { sended.emplace_back(section, hash); });

        const auto token = n.token_manager()->create_token(owner, "Gold coin", "GLD", decimal("12.5"), "#ffcc00", "");
        ASSERT_TRUE(token) << static_cast<int>(token.error());
        ASSERT_EQ(sended.size(), 1u);
        const auto issued = node_test::sent_by_node(*n.dag(), sended[0].first, sended[0].second);
        ASSERT_TRUE(issued);
        EXPECT_EQ(issued->type(), TransactionType::InitContract);
        EXPECT_EQ(issued->sender(), owner);
        // The issue runs from the owner to the token's own actor, and that same id also names the
        // token being moved.
        EXPECT_EQ(issued->receiver(), *token);
        EXPECT_EQ(issued->token(), *token);
        // Compared as exact text, so the order of the keys matters as well as their values.
        EXPECT_EQ(issued->meta().value_or(""), R"({"name":"Gold coin","ticker":"GLD","color":"#ffcc00"})");
        EXPECT_TRUE(issued->verify(n.account_controller()->current_profile().main()->get().public_actor()));

        // A registration of an issue this node did not make is ignored.
        Transaction stranger = *issued;
        // Works on a copy, so the real issue stays intact for its own registration below. The new
        // hash makes the copy a different transaction from the one that was sent.
        stranger.set_meta("{}");
        stranger.update_hash();
        n.register_token(stranger);
        EXPECT_FALSE(n.dfs_controller()->find_by_name(owner, TokenManager::kDescriptionFile, ":Contracts"));

        n.register_token(*issued);
        const auto row = n.dfs_controller()->find_by_name(owner, TokenManager::kDescriptionFile, ":Contracts");
        ASSERT_TRUE(row);
        const auto content = Dfs::read_stored_file(owner, row->file_id);
        ASSERT_TRUE(content);
        const std::string json(content->begin(), content->end());
        // Doubled braces are fmt's escape for a literal brace. The count and the section are
        // stored in hexadecimal, so 12.5 does not appear in the file as it was typed.
        const std::string expected =
            fmt::format(R"({{"token_id":"{}","owner_id":"{}","count":"{}","name":"Gold coin","ticker":"GLD",)"
                        R"("color":"#ffcc00","smart":"","section_id":"{}","tx_hash":"{}"}})",
                        token->text(), owner.text(), to_hex(decimal("12.5")),
                        issued->section().to_string(NumeralBase::Hexadecimal), issued->hash());
        EXPECT_EQ(json, expected);

        // A second token of the same wallet finds the name taken.
        const auto second = n.token_manager()->create_token(owner, "Silver", "SLV", decimal("1"), "#ccc", "");
        // Creation succeeds although the file name is already in use; the clash only shows when
        // the description is stored at registration.
        ASSERT_TRUE(second);
        ASSERT_EQ(sended.size(), 2u);
        const auto silver = node_test::sent_by_node(*n.dag(), sended[1].first, sended[1].second);
        ASSERT_TRUE(silver);
        LogCapture log;
        n.register_token(*silver);
        EXPECT_NE(log.text().find("[TokenManager] Error save file to dfs"), std::string::npos);
        // Registering does not lower the count: the gold issue, which was stored, and the silver
        // one, which was not, are both still in it.
        EXPECT_EQ(n.token_manager()->pending_count(), 2u);
    });
}

} // namespace
