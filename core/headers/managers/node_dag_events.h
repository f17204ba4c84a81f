#pragma once

// Turns the DAG's notifications into the node's Qt signals, and answers the
// DAG's questions about the logged-in profile and the node's state. Owned by
// the node; the DAG holds it by pointer.

#include <string>
#include <vector>

#include "chain/dag_events.h"

class OstrelNode;

class NodeDagEvents final : public DagEvents {
public:
    explicit NodeDagEvents(OstrelNode& node);

    void dag_status(DagStatus status) override;
    void dag_sync_start(const BigNumber& from, const BigNumber& to) override;
    void dag_timer_start(int ms) override;
    void dag_timer_stop() override;
    void dag_control_started() override;
    void dag_control_ended() override;
    void dag_control_progress(const BigNumber& section) override;
    void dag_search_control_ended() override;
    void dag_search_control_started() override;
    void dag_sync_progress(const BigNumber& section) override;
    bool founding_node() const override;
    void dag_tx_sended(const BigNumber& section, const std::string& hash) override;
    void dag_tx_approved(const BigNumber& section, const std::string& hash) override;
    void dag_tx_not_approved(const BigNumber& section, const std::string& hash) override;
    void self_tx_added(const Transaction& transaction) override;
    std::vector<ActorId> profile_actor_ids() const override;
    void register_token(const Transaction& transaction) override;
    bool node_enabled() const override;

private:
    OstrelNode& m_node;
};
