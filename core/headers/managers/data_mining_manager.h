#pragma once

// The node's mining side as the VPN connector sees it: the multiplier that
// scales the node's reward requests while it relays VPN traffic for others.
// Set from the connector's threads, read by whoever requests rewards.

#include <mutex>

#include "utils/bignumber_float.h"

class DataMiningManager {
public:
    DataMiningManager();

    void set_reward_multiplier(const BigNumberFloat& multiplier);
    BigNumberFloat reward_multiplier() const;

private:
    mutable std::mutex m_mutex;
    BigNumberFloat m_reward_multiplier;
};
