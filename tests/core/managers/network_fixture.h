#pragma once

// The network actor's published records that the node's services read: the
// collection templates "Renames" and "MyChats" (":CollectionTemplate") and
// the vectors "Pellam" and "Usernames" (":Vector"). The node's own system
// actor stands for the network actor here (it founded the network), so the
// node can write them itself.

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "core/managers/node_harness.h"
#include "dfs/collection_template.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "utils/hash.h"
#include "utils/json_convert.h"

namespace node_test {

// Fields whose values are sealed row by row (the vector itself is not a
// sealed one) hold bytes.
inline Dfs::CollectionTemplate keyed_template(const std::string& name, const std::string& key,
                                              const std::vector<std::string>& fields,
                                              Dfs::FieldType type = Dfs::FieldType{1}) {
    Dfs::CollectionTemplate t = *Dfs::make_template(name);
    if (!key.empty()) {
        Dfs::FieldBuilder primary(key, Dfs::FieldType{1});
        primary.m_unique = true;
        t.primary = primary;
    }
    std::vector<Dfs::FieldBuilder> columns;
    for (const std::string& field : fields) columns.emplace_back(field, type);
    t.append_fields(columns);
    return t;
}

struct NetworkRecords {
    std::optional<Dfs::DirRow> renames_template, my_chats_template, pellam, usernames;
};

// Section 0 with the genesis of the profile's system actor, which becomes
// the network id: the DAG is Ready and has a last section for the node's own
// transactions.
// What this node sent. A node waits for the network id's verdict; the network
// id's own node (the one the fixture makes) gives it at once, so its
// transaction is by then in its section, or among the refused.
inline std::optional<Transaction> sent_by_node(Dag& dag, const BigNumber& section, const std::string& hash) {
    if (auto waiting = dag.sent_transaction(hash)) return waiting;
    if (auto refused = dag.not_approved_transaction(hash)) return refused;
    const auto stored = dag.section(section);
    if (!stored) return std::nullopt;
    for (const Transaction& transaction : stored->transactions)
        if (transaction.hash() == hash) return transaction;
    return std::nullopt;
}

inline bool seed_genesis(OstrelNode& node) {
    Dag& dag = *node.dag();
    const Actor<KeyPrivate> system = node.account_controller()->system_actor();
    node.actor_index()->set_network_id(system.id_);
    Transaction genesis;
    genesis.set_type(TransactionType::Genesis);
    genesis.set_sender(system.id_);
    genesis.set_receiver(system.id_);
    genesis.set_amount(BigNumberFloat(1000));
    genesis.set_timestamp(1700000000000);
    genesis.set_section(BigNumber());
    genesis.sign(system);
    dag.set_mode(DagMode::Full);
    if (!dag.save_transactions({genesis})) return false;
    dag.process_cached(false);
    return dag.status() == DagStatus::Ready;
}

// A node with a seed profile whose system actor is the network actor.
struct NetworkNode {
    explicit NetworkNode(const std::filesystem::path& folder) : started(folder), m_folder(folder) {
        started.accounts().create_profile(Utils::calculate_hash(std::string("user") + "pass"), ActorType::User);
        network = started.accounts().system_actor().id_;
        main = started.accounts().current_profile().main()->get().id_;
        started.node().actor_index()->set_network_id(network);
    }

    OstrelNode& node() { return started.node(); }
    DfsController& dfs() { return *started.node().dfs_controller(); }
    AccountController& accounts() { return started.accounts(); }

    std::optional<Dfs::DirRow> publish_template(const Dfs::CollectionTemplate& t, const std::string& name) {
        const std::filesystem::path source = m_folder / ("template-" + name + ".json");
        write_text(source, json_convert::to_json_string(t));
        auto row = dfs().load_typed_file(network, network, source, 2, name, 0, nullptr);
        if (!row) return std::nullopt;
        return *row;
    }

    std::optional<Dfs::DirRow> publish_vector(const Dfs::CollectionTemplate& t, const std::string& name) {
        auto row = dfs().create_vector(network, network, name, t, Dfs::DataSecurity::None, {});
        if (!row) return std::nullopt;
        return *row;
    }

    bool seed_genesis() { return node_test::seed_genesis(node()); }

    // Every record the services read, as the network actor publishes them.
    NetworkRecords publish_all() {
        NetworkRecords records;
        records.renames_template = publish_template(keyed_template("Renames", "id", {"name"}), "Renames");
        records.my_chats_template =
            publish_template(keyed_template("MyChats", "id", {"chat_key", "chat", "owner_id", "file_id"}), "MyChats");
        records.pellam = publish_vector(
            keyed_template("Pellam", "id", {"owner", "file_id", "os", "token", "custom"}, Dfs::Fields::Bytes), "Pellam");
        records.usernames = publish_vector(keyed_template("Usernames", "", {"name"}), "Usernames");
        return records;
    }

    ConsoleNode started;
    ActorId network;
    ActorId main;

private:
    std::filesystem::path m_folder;
};

} // namespace node_test
