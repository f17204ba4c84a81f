/*
 * Connects the ledger to the node: event calls from the ledger leave as Qt signals of OstrelNode,
 * and its questions about the profile and the running state are answered from the account
 * controller and a global flag. The object keeps a reference to the node and so must not outlive
 * it. Signals are emitted on the calling thread, and each connection decides where its slot runs.
 */
#include "managers/node_dag_events.h"

#include "chain/transaction.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/bignumber.h"

NodeDagEvents::NodeDagEvents(OstrelNode& node) : m_node(node) {}

void NodeDagEvents::dag_status(DagStatus status) { emit m_node.dagStatus(status); }

void NodeDagEvents::dag_sync_start(const BigNumber& from, const BigNumber& to) { emit m_node.dagSyncStart(from, to); }

void NodeDagEvents::dag_timer_start(int ms) { emit m_node.dagTimerStart(ms); }

void NodeDagEvents::dag_timer_stop() { emit m_node.dagTimerStop(); }

void NodeDagEvents::dag_control_started() { emit m_node.dagControlStarted(); }

void NodeDagEvents::dag_control_ended() { emit m_node.dagControlEnded(); }

void NodeDagEvents::dag_control_progress(const BigNumber& section) { emit m_node.dagControlProgress(section); }

void NodeDagEvents::dag_search_control_ended() { emit m_node.dagSearchControlEnded(); }

void NodeDagEvents::dag_search_control_started() { emit m_node.dagSearchControlStarted(); }

void NodeDagEvents::dag_sync_progress(const BigNumber& section) { emit m_node.dagSyncProgress(section); }

// True when the open profile's system actor is the network's own actor. The empty id is ruled out
// first, so two empty ids cannot count as a match.
bool NodeDagEvents::founding_node() const {
    const AccountController* accounts = m_node.account_controller();
    if (!accounts || !accounts->has_current_profile()) return false;
    const ActorId network = m_node.network_id();
    return !network.is_empty() && accounts->system_actor().id_ == network;
}

void NodeDagEvents::dag_tx_sended(const BigNumber& section, const std::string& hash) {
    emit m_node.dagTxSended(section, hash);
}

void NodeDagEvents::dag_tx_approved(const BigNumber& section, const std::string& hash) {
    emit m_node.dagTxApproved(section, hash);
}

void NodeDagEvents::dag_tx_not_approved(const BigNumber& section, const std::string& hash) {
    emit m_node.dagTxNotApproved(section, hash);
}

// A newly stored own transaction is an approved one.
void NodeDagEvents::self_tx_added(const Transaction& transaction) { emit m_node.selfTxAdded(transaction, 0); }

std::vector<ActorId> NodeDagEvents::profile_actor_ids() const {
    const AccountController* accounts = m_node.account_controller();
    // Without an open profile the list is empty, which callers cannot tell from a profile without
    // actors.
    if (!accounts || !accounts->has_current_profile()) return {};
    return accounts->actor_ids();
}

void NodeDagEvents::register_token(const Transaction& transaction) { m_node.register_token(transaction); }

// The leading :: selects the global atomic; without it the name would mean this method.
bool NodeDagEvents::node_enabled() const { return ::node_enabled.load(); }
