// Mining rewards: the own amount, the request on a ready DAG, and the
// judging of other nodes' requests with its rate limits.

#include "managers/data_mining_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "core/managers/network_fixture.h"
#include "dfs/dfs_controller.h"
#include "network/responder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using test_support::LogCapture;
using test_support::TempDir;

BigNumberFloat decimal(const char* text) { return BigNumberFloat(text, NumeralBase::Decimal); }
BigNumber section(long long n) {
    BigNumber b;
    b = n;
    return b;
}

TEST(MiningRewards, OwnAmountsFollowTheModesAndTheMultiplier) {
    DataMiningManager mining(nullptr, nullptr);
    using In = DataMiningManager::RewardInputs;
    struct Case {
        In in;
        const char* multiplier;
        const char* reward;  // before the cut
        const char* request; // what a request carries
    };
    const std::vector<Case> cases = {
        {{0, 1000, section(5), DfsMode::Full, true}, "1", "1.717", "1.717"},
        {{0, 1000, section(5), DfsMode::Full, true}, "1.25", "2.14625", "2"},
        {{0, 1000, section(5), DfsMode::Light, true}, "1.25", "0.00189375", "0.001"},
        {{0, 1000, section(5), DfsMode::Light, false}, "1", "0.6363", "0.636"},
        // Before the first section the section term is 0.
        {{500, 1000, section(0), DfsMode::Full, true}, "1", "0.0255", "0.025"},
        // Nothing catalogued counts as one byte.
        {{0, 0, section(0), DfsMode::Light, true}, "1", "0.000015", "0.0011"},
    };
    for (const Case& c : cases) {
        mining.set_reward_multiplier(decimal(c.multiplier));
        const BigNumberFloat reward = mining.reward_for(c.in);
        EXPECT_TRUE(reward == decimal(c.reward)) << reward.to_string(NumeralBase::Decimal) << " != " << c.reward;
        const BigNumberFloat request = DataMiningManager::request_amount(reward);
        EXPECT_TRUE(request == decimal(c.request)) << request.to_string(NumeralBase::Decimal) << " != " << c.request;
    }
}

struct Claim {
    Dfs::Reward::RequestReward request;
    Responder responder;
};

Claim claim(const Actor<KeyPrivate>& sender, const char* amount, const std::string& node) {
    Claim c;
    Transaction& t = c.request.transaction;
    t.set_type(TransactionType::Reward);
    t.set_sender(sender.id_);
    t.set_receiver(sender.id_);
    t.set_token(ActorId(std::string(chain::kNativeCoinTokenId)));
    t.set_amount(decimal(amount));
    t.set_timestamp(1700000000000);
    t.sign(sender);
    c.responder.init_sender = sender.id_;
    c.responder.init_identifier = node;
    return c;
}

TEST(MiningRewards, ReceivedRequestsAreJudgedAndRateLimited) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        started.accounts().create_profile(Utils::calculate_hash(std::string("u") + "p"), ActorType::User);
        DataMiningManager& mining = *started.node().data_mining_manager();
        std::uint64_t now = 1'000'000'000;
        mining.set_clock([&] { return now; });
        Actor<KeyPrivate> a;
        a.create(ActorType::User);
        Actor<KeyPrivate> b;
        b.create(ActorType::User);
        const auto judge = [&](const Claim& c) { return mining.network_coin_reward(c.request, c.responder); };

        // No traffic: nothing is expected, yet 2 passes the amount check.
        Claim fair = claim(a, "2", "n1");
        EXPECT_TRUE(mining.expected_reward(fair.request) == 0);
        // An oversized claim is refused however far above the expected one.
        EXPECT_FALSE(judge(claim(a, "3", "n1")));
        EXPECT_FALSE(judge(claim(a, "1000000", "n1")));
        {
            LogCapture log;
            Claim crossed = claim(a, "1", "n1");
            crossed.request.transaction.set_receiver(b.id_);
            EXPECT_FALSE(judge(crossed));
            Claim relayed = claim(a, "1", "n1");
            relayed.responder.init_sender = b.id_;
            EXPECT_FALSE(judge(relayed));
            EXPECT_NE(log.text().find("Ignore reward, because tx sender != tx receiver"), std::string::npos);
            EXPECT_NE(log.text().find("Ignore reward, because tx sender != message sender"), std::string::npos);
        }

        EXPECT_TRUE(judge(fair));
        now += DataMiningManager::kRequestIntervalMs - 1;
        EXPECT_FALSE(judge(claim(a, "1", "n1"))); // within 50 s from that node
        now += 1;
        EXPECT_TRUE(judge(claim(a, "1", "n1")));

        // Five nodes within 90 s: a sixth is refused until one entry is stale.
        for (const char* node : {"n2", "n3", "n4", "n5"}) EXPECT_TRUE(judge(claim(a, "1", node))) << node;
        EXPECT_FALSE(judge(claim(a, "1", "n6")));
        EXPECT_TRUE(judge(claim(b, "1", "n6"))); // another sender has its own table
        now += DataMiningManager::kStaleEntryMs; // n1 is 90 s old: not yet above
        EXPECT_FALSE(judge(claim(a, "1", "n6")));
        now += 1;
        EXPECT_TRUE(judge(claim(a, "1", "n6")));
    });
}

TEST(MiningRewards, AReadyNodeRequestsItsRewardAndALightOneDoesNot) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::NetworkNode n(dir.path());
        ASSERT_TRUE(n.seed_genesis());
        DataMiningManager& mining = *n.node().data_mining_manager();
        std::vector<std::pair<SectionId, std::string>> sended;
        QObject::connect(&n.node(), &OstrelNode::dagTxSended,
                         [&](SectionId section, std::string hash) { sended.emplace_back(section, hash); });

        // DAG and store light, multiplier 1: no request.
        n.node().dag()->set_mode(DagMode::Light);
        mining.request_reward();
        EXPECT_TRUE(sended.empty());

        n.dfs().set_mode(DfsMode::Full);
        // Taken before the request: the founding node approves its reward at
        // once, and the amount follows what the chain then holds.
        const auto expected_amount = DataMiningManager::request_amount(mining.reward_amount());
        {
            LogCapture log;
            mining.request_reward();
            EXPECT_NE(log.text().find("[Reward] Sended Dfs::Reward::RequestReward"), std::string::npos);
        }
        ASSERT_EQ(sended.size(), 1u);
        const auto reward = node_test::sent_by_node(*n.node().dag(), sended[0].first, sended[0].second);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->type(), TransactionType::Reward);
        EXPECT_EQ(reward->sender(), n.network);
        EXPECT_EQ(reward->receiver(), n.network);
        EXPECT_EQ(reward->token().text(), std::string(chain::kNativeCoinTokenId));
        EXPECT_TRUE(reward->amount() == expected_amount);
        EXPECT_TRUE(reward->verify(n.accounts().system_actor().public_actor()));
    });
}

} // namespace
