#pragma once

// Helpers of the DAG tests: a data folder of its own, recording fakes of the
// network side and of the node's listener, actors with real keys, and
// transactions built, signed and stored the way the node does.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/dag.h"
#include "chain/dag_events.h"
#include "chain/dag_network.h"
#include "chain/dag_packets.h"
#include "chain/dag_records.h"
#include "chain/section.h"
#include "chain/transaction.h"
#include "dfs/dictionary_lookup.h"
#include "support/dag_folders.h"
#include "support/temp_dir.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/ostrel_settings.h"

namespace dag_test {

inline BigNumber num(long long value) {
    BigNumber n;
    n = value;
    return n;
}

inline BigNumberFloat amount(const std::string& decimal) { return BigNumberFloat(decimal, NumeralBase::Decimal); }

inline Actor<KeyPrivate> new_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor;
}

// One message the DAG sent through the network.
struct Sent {
    std::string packed;
    MessageType type = MessageType::Unknown;
    SendMode mode = SendMode::Broadcast;
    MessageStatus status = MessageStatus::NoStatus;
    Responder responder;
};

// Records every message the DAG sends and serves the actors it was given.
class RecordingNetwork : public DagNetwork {
public:
    void broadcast_transaction(const Transaction& transaction) override {
        std::lock_guard lock(mutex);
        transactions.push_back(transaction);
    }
    void broadcast_transaction_result(const TransactionResult& result) override {
        std::lock_guard lock(mutex);
        results.push_back(result);
    }
    void send_hash_interval(const HashInterval& interval) override {
        std::lock_guard lock(mutex);
        intervals.push_back(interval);
    }
    void request_sync_last_info() override {
        std::lock_guard lock(mutex);
        ++sync_requests;
    }
    Actor<KeyPublic> actor_requesting(const ActorId& id) override {
        std::lock_guard lock(mutex);
        const auto it = actors.find(id);
        if (it != actors.end()) return it->second;
        requested.push_back(id);
        return {};
    }

    ActorId first_node_actor() const override {
        std::lock_guard lock(mutex);
        return first_actor;
    }
    std::string first_node_address() const override {
        std::lock_guard lock(mutex);
        return first_address;
    }

    std::string send_packed(const std::string& packed, MessageType type, SendMode mode, MessageStatus status,
                            const Responder& responder) override {
        std::lock_guard lock(mutex);
        sent.push_back(Sent{packed, type, mode, status, responder});
        // A message goes out under the id its responder names, as on the
        // node network; an answer carries that id back.
        return responder.message_id.empty() ? "sent" + std::to_string(sent.size()) : responder.message_id;
    }
    // The packed payloads of the sends of one type.
    std::vector<Sent> sent_of(MessageType type) {
        std::lock_guard lock(mutex);
        std::vector<Sent> found;
        for (const Sent& s : sent)
            if (s.type == type) found.push_back(s);
        return found;
    }

    void know(const Actor<KeyPrivate>& actor) {
        std::lock_guard lock(mutex);
        actors[actor.id_] = actor.public_actor();
    }

    mutable std::mutex mutex;
    std::map<ActorId, Actor<KeyPublic>> actors;
    // The node this one joined through, as the network manager names it.
    ActorId first_actor;
    std::string first_address;
    std::vector<ActorId> requested;
    std::vector<Transaction> transactions;
    std::vector<TransactionResult> results;
    std::vector<HashInterval> intervals;
    std::vector<Sent> sent;
    int sync_requests = 0;
};

// The context in which the answer to a request arrives: on the connection
// the request went to, with its id, from the actor `from`.
inline Responder answer_to(const Sent& request, const ActorId& from, int luminance = 10) {
    Responder responder = request.responder;
    responder.init_sender = from;
    responder.luminance = luminance;
    return responder;
}

// Records the notifications the node would turn into signals.
class RecordingEvents : public DagEvents {
public:
    void dag_status(DagStatus status) override { statuses.push_back(status); }
    void dag_sync_start(const BigNumber& from, const BigNumber& to) override { sync_starts.emplace_back(from, to); }
    void dag_timer_start(int ms) override { timer_starts.push_back(ms); }
    void dag_timer_stop() override { ++timer_stops; }
    void dag_sync_progress(const BigNumber& section) override { progress.push_back(section); }
    void dag_search_control_started() override { ++searches_started; }
    void dag_search_control_ended() override { ++searches_ended; }
    bool founding_node() const override { return founder; }
    void dag_tx_sended(const BigNumber& section, const std::string& hash) override { sended.emplace_back(section, hash); }
    void dag_tx_approved(const BigNumber& section, const std::string& hash) override {
        approved.emplace_back(section, hash);
    }
    void dag_tx_not_approved(const BigNumber& section, const std::string& hash) override {
        not_approved.emplace_back(section, hash);
    }
    void self_tx_added(const Transaction& transaction) override { self_added.push_back(transaction); }
    std::vector<ActorId> profile_actor_ids() const override { return profile; }
    void register_token(const Transaction& transaction) override { registered_tokens.push_back(transaction); }

    std::vector<DagStatus> statuses;
    std::vector<std::pair<BigNumber, BigNumber>> sync_starts;
    std::vector<int> timer_starts;
    int timer_stops = 0;
    std::vector<BigNumber> progress;
    int searches_started = 0;
    int searches_ended = 0;
    bool founder = false;
    std::vector<std::pair<BigNumber, std::string>> sended;
    std::vector<std::pair<BigNumber, std::string>> approved;
    std::vector<std::pair<BigNumber, std::string>> not_approved;
    std::vector<Transaction> self_added;
    std::vector<ActorId> profile;
    std::vector<Transaction> registered_tokens;
};

// A dictionary of the file store held in memory.
class MemoryDictionary : public Dfs::DictionaryLookup {
public:
    std::optional<std::string> dictionary_value(const ActorId& owner, const std::string& folder,
                                                const std::string& name, const std::string& key) const override {
        const auto it = values.find({owner.text(), folder, name, key});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string> values;
};

inline Transaction make_transaction(TransactionType type, const ActorId& sender, const ActorId& receiver,
                                    const std::string& value, const ActorId& token, long long section,
                                    std::uint64_t timestamp = 1700000000000) {
    Transaction t;
    t.set_type(type);
    t.set_sender(sender);
    t.set_receiver(receiver);
    t.set_amount(amount(value));
    t.set_token(token);
    t.set_timestamp(timestamp);
    t.set_section(num(section));
    return t;
}

inline Transaction signed_transaction(TransactionType type, const Actor<KeyPrivate>& sender, const ActorId& receiver,
                                      const std::string& value, const ActorId& token, long long section,
                                      std::uint64_t timestamp = 1700000000000) {
    Transaction t = make_transaction(type, sender.id_, receiver, value, token, section, timestamp);
    t.sign(sender);
    return t;
}

// A data folder that is the current directory, with the DAG mode set in
// its settings before a Dag is built there.
class DataFolder {
public:
    explicit DataFolder(std::optional<DagMode> mode = DagMode::Full) : m_guard(m_dir.path()) {
        if (mode) {
            OstrelSettings settings;
            settings.dag_mode = mode;
            Utils::save_settings(settings);
        }
    }
    ~DataFolder() { test_support::wait_for_background_removals(); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    test_support::TempDir m_dir;
    test_support::CurrentDirGuard m_guard;
};

// A Dag without a node, wired to the recording fakes.
struct DagRig {
    explicit DagRig(DagMode mode = DagMode::Full) : folder(mode), dag(std::make_unique<Dag>(nullptr)) {
        dag->set_network(&network);
        dag->set_events(&events);
    }
    ~DagRig() {
        dag->set_events(nullptr);
        dag.reset();
    }
    // Stores the transactions as they are, section by section.
    void store(const std::vector<Transaction>& transactions) {
        for (const Transaction& t : transactions) dag->add_transaction(t);
    }
    void make_ready() { dag->process_cached(false); }
    // A new Dag on the same folder, as after a stop and a start.
    void restart() {
        dag.reset();
        dag = std::make_unique<Dag>(nullptr);
        dag->set_network(&network);
        dag->set_events(&events);
    }

    DataFolder folder;
    RecordingNetwork network;
    RecordingEvents events;
    std::unique_ptr<Dag> dag;
};

} // namespace dag_test
