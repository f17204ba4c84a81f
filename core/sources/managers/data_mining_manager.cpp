#include "managers/data_mining_manager.h"

DataMiningManager::DataMiningManager() : m_reward_multiplier(1) {}

void DataMiningManager::set_reward_multiplier(const BigNumberFloat& multiplier) {
    std::lock_guard lock(m_mutex);
    m_reward_multiplier = multiplier;
}

BigNumberFloat DataMiningManager::reward_multiplier() const {
    std::lock_guard lock(m_mutex);
    return m_reward_multiplier;
}
