#pragma once

// What the DAG and its history cache tell the node, and the little they ask
// of the logged-in profile. The node turns the notifications into its Qt
// signals (dagStatus, dagTxApproved, selfTxAdded, ...); every operation has
// a neutral default so that a listener overrides only what it uses.

#include <string>
#include <vector>

#include "chain/actor_id.h"
#include "chain/dag_types.h"

class BigNumber;
class Transaction;

class DagEvents {
public:
    virtual ~DagEvents() = default;

    virtual void dag_status(DagStatus /*status*/) {}
    virtual void dag_sync_start(const BigNumber& /*from*/, const BigNumber& /*to*/) {}
    virtual void dag_timer_start(int /*ms*/) {}
    virtual void dag_timer_stop() {}
    virtual void dag_control_started() {}
    virtual void dag_control_ended() {}
    virtual void dag_control_progress(const BigNumber& /*section*/) {}
    virtual void dag_search_control_ended() {}
    virtual void dag_search_control_started() {}
    // A batch of a download has arrived up to this section.
    virtual void dag_sync_progress(const BigNumber& /*section*/) {}
    // True on the node whose system actor signed section 0: its sections
    // are the network's own, so it has nobody to catch up with.
    virtual bool founding_node() const { return false; }

    // An own transaction went out, was approved or was refused.
    virtual void dag_tx_sended(const BigNumber& /*section*/, const std::string& /*hash*/) {}
    virtual void dag_tx_approved(const BigNumber& /*section*/, const std::string& /*hash*/) {}
    virtual void dag_tx_not_approved(const BigNumber& /*section*/, const std::string& /*hash*/) {}

    // The history cache stored an own transaction for the first time.
    virtual void self_tx_added(const Transaction& /*transaction*/) {}

    // The actors of the logged-in profile, in the profile's order.
    virtual std::vector<ActorId> profile_actor_ids() const { return {}; }
    // Has the token manager record an own InitContract's token.
    virtual void register_token(const Transaction& /*transaction*/) {}
    // False once the node is shutting down; long walks stop then.
    virtual bool node_enabled() const { return true; }
};
