#pragma once

// Mining rewards. The node's 60 s timer asks request_reward for one signed
// reward transaction, sized by the file-store share and the DAG the node
// keeps and scaled by the VPN multiplier, and broadcasts it as a CoinReward
// request; network_coin_reward judges the requests of other nodes before
// their transactions reach the DAG.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include <QObject>

#include "chain/actor_id.h"
#include "dfs/dfs_mode.h"
#include "dfs/request_reward.h"
#include "utils/bignumber_float.h"

class OstrelNode;
class Responder;

class DataMiningManager : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxReward = 2;
    // A sender's requests from one node: at most one per this interval.
    static constexpr std::uint64_t kRequestIntervalMs = 50000;
    // Entries of this age no longer count against the node limit.
    static constexpr std::uint64_t kStaleEntryMs = 90000;
    static constexpr std::size_t kMaxNodesPerSender = 5;

    // What the own reward is computed from.
    struct RewardInputs {
        std::uint64_t stored = 0; // bytes held locally
        std::uint64_t total = 0;  // bytes of all catalogued files
        BigNumber section;        // the DAG's current section
        DfsMode dfs_mode = DfsMode::Light;
        bool dag_light = true;
    };

    DataMiningManager(OstrelNode* node, QObject* parent);

    void set_reward_multiplier(const BigNumberFloat& multiplier);
    BigNumberFloat reward_multiplier() const;

    void request_reward();
    bool network_coin_reward(const Dfs::Reward::RequestReward& request, const Responder& responder);
    BigNumberFloat reward_amount() const;
    BigNumberFloat expected_reward(const Dfs::Reward::RequestReward& request) const;

    // The reward before the cut, from its inputs.
    BigNumberFloat reward_for(const RewardInputs& inputs) const;
    // The amount a request carries: cut to 3 places, 0.0011 when not above
    // 0, max_reward when above it.
    static BigNumberFloat request_amount(const BigNumberFloat& reward);

    // Tests step the wall clock of the rate limits.
    void set_clock(std::function<std::uint64_t()> clock);

private:
    RewardInputs inputs() const;
    std::uint64_t now() const;

    const BigNumberFloat m_rate_full_dfs;
    const BigNumberFloat m_rate_full_dag;
    const BigNumberFloat m_rate_light;
    OstrelNode* m_node;
    // Set from the VPN connector's thread, read on the node thread.
    mutable std::mutex m_multiplier_mutex;
    BigNumberFloat m_reward_multiplier;
    // Received requests are judged on the network's threads.
    std::mutex m_times_mutex;
    std::unordered_map<ActorId, std::unordered_map<std::string, std::uint64_t>> m_reward_times;
    std::function<std::uint64_t()> m_clock;
};
