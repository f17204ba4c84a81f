#pragma once

// A chain of the node's own, Ready without any peer, and transfers signed
// for its transaction cache: what the wallet's real-window cases show.

#include <cstdint>
#include <string>

#include "chain/actor.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "managers/ostrel_node.h"

namespace gui_test {

// A genesis of a network actor, which moves no coins. Until the chain is
// Ready the estimate stays unknown and the wallet page, which counts that as
// syncing, shows no rows. Node thread; true once Ready.
inline bool makeChainReady(OstrelNode* node) {
    Actor<KeyPrivate> network;
    network.create(ActorType::User);
    if (!node->actor_index()->add_actor(network.public_actor())) return false;
    node->actor_index()->set_network_id(network.id_);
    Dag* dag = node->dag();
    dag->set_mode(DagMode::Full);
    Transaction genesis;
    genesis.set_type(TransactionType::Genesis);
    genesis.set_sender(network.id_);
    genesis.set_receiver(network.id_);
    genesis.set_amount(BigNumberFloat(1000));
    genesis.set_token(TokenId{std::string(chain::kNativeCoinTokenId)});
    genesis.set_timestamp(1700000000000);
    genesis.set_section(BigNumber());
    genesis.sign(network);
    if (!dag->save_transactions({genesis})) return false;
    dag->process_cached(false);
    return dag->status() == DagStatus::Ready;
}

// A coin transfer signed by `from`, at `at` milliseconds since the epoch.
inline Transaction transfer(const Actor<KeyPrivate>& from, const ActorId& to, const char* amount, std::uint64_t at) {
    Transaction t;
    t.set_type(TransactionType::Regular);
    t.set_sender(from.id_);
    t.set_receiver(to);
    t.set_amount(BigNumberFloat(amount, NumeralBase::Decimal));
    t.set_token(TokenId{std::string(chain::kNativeCoinTokenId)});
    t.set_timestamp(at);
    t.set_section(BigNumber(std::string("1"), NumeralBase::Decimal));
    t.sign(from);
    return t;
}

} // namespace gui_test
