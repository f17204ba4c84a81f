#pragma once

// Founds a chain on a node that has none, for the test programs that found
// the network their peers join: section 0 with the single genesis
// transaction signed by the node's system actor (which thereby is the
// network id), then one signed reward per further section.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/json_convert.h"

namespace test_tools {

// The section's file written as the DAG writes it, but without its fsync,
// range file or cache move; the DAG's top is raised to it. The caller
// writes the range file and moves the cache once at the end.
inline bool write_section_file(Dag& dag, const Section& section) {
    std::error_code ec;
    std::filesystem::create_directories(Dag::section_folder(section.number), ec);
    std::ofstream file(Dag::section_path(section.number), std::ios::binary | std::ios::trunc);
    file << json_convert::to_json_string(section);
    if (!file.good()) return false;
    file.close();
    dag.raise_current_section(section.number);
    return true;
}

// Section 0 with the genesis transaction, then one reward per section. The
// raw way writes the later sections' files without the per-section fsyncs
// and cache moves of the intake, then folds the cache once: the same files,
// made fast enough for a benchmark chain.
inline bool found_chain(OstrelNode& node, long long sections, bool raw) {
    Dag& dag = *node.dag();
    const Actor<KeyPrivate>& system = node.account_controller()->system_actor();
    const ActorId token(std::string(chain::kNativeCoinTokenId));
    // One sender's Rewards lie a reward interval apart by their own times:
    // the chain is founded on a clock that starts that far in the past, and
    // the Dag goes back to the system clock afterwards.
    std::uint64_t time = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count()) -
                         static_cast<std::uint64_t>(sections + 1) * Dag::kRewardIntervalMs;
    dag.set_clock([&time] { return time; });
    struct SystemClock {
        Dag& dag;
        ~SystemClock() { dag.set_clock({}); }
    } restore{dag};
    Transaction genesis;
    genesis.set_type(TransactionType::Genesis);
    genesis.set_sender(system.id_);
    genesis.set_receiver(system.id_);
    genesis.set_token(token);
    const auto first = dag.prepare_transaction(genesis, system, true);
    if (!first || !dag.add_transaction(*first)) return false;
    node.actor_index()->set_network_id(system.id_);
    for (long long s = 1; s <= sections; ++s) {
        time += Dag::kRewardIntervalMs;
        Transaction reward;
        reward.set_type(TransactionType::Reward);
        reward.set_sender(system.id_);
        reward.set_receiver(system.id_);
        reward.set_token(token);
        reward.set_amount(BigNumberFloat("1", NumeralBase::Decimal));
        const auto prepared = dag.prepare_transaction(reward, system, false);
        if (!prepared) return false;
        if (!raw) {
            if (!dag.add_transaction(*prepared)) return false;
            continue;
        }
        if (!write_section_file(dag, Section{prepared->section(), {*prepared}, std::nullopt})) return false;
    }
    if (raw) {
        dag.update_range();
        dag.cache().update_and_announce();
    }
    return true;
}

} // namespace test_tools
