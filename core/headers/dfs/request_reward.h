#pragma once

// A node's reward request with the statistics it is judged by; payload of
// CoinReward, a record list of 5.

#include <cstdint>

#include "chain/transaction.h"
#include "utils/bignumber.h"
#include "utils/ostrel_magic.h"

namespace Dfs::Reward {

struct RequestReward {
    std::uint64_t data_stored_size = 0; // bytes of file-store content held
    std::uint64_t bytes_sent = 0;
    std::uint64_t bytes_received = 0;
    BigNumber sections_stored; // the DAG's current section
    Transaction transaction;   // the signed reward transaction

    OSTREL_REFLECT(RequestReward, data_stored_size, bytes_sent, bytes_received, sections_stored, transaction)
};

} // namespace Dfs::Reward
