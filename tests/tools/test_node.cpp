// A node of the node library driven by lines on standard input, for tests
// and benchmarks that run several nodes as processes. It starts a node in
// the given data folder on the node port, creates a profile (or, given
// "--seed <64 hex digits>", restores the profile of that seed), optionally
// names a first node, and reports what happens as lines on standard output:
//
//   READY <system actor id> <node identifier>
//   ACTIVE <peer ip> <peer identifier>
//   COUNT <active connections>
//   CUSTOM <creator id> <sent microseconds> <received microseconds> <data>
//   ACTORS <stored actors>
//   SYNCED <stored actors>            (the first actor synchronisation ended)
//   SEEDED <stored actors>
//   DFS_SEEDED <catalogue rows>
//   DFS_ROWS <catalogue rows>
//   DFS_SIZE <bytes held here> <largest size a peer reported>
//   DFS_LOADED <file id> | DFS_LOAD_FAILED <DfsError value>
//   DFS_EXPORTED | DFS_EXPORT_FAILED <ExportFileError value>
//   DFS_STATE <FileState value, -1 without a row>
//   DFS_QUEUED <1 while the file waits in the download queue, else 0>   ("dfs-queued <owner> <file id>")
//   DFS_DOWNLOADED <owner> <file id>
//   DFS_UPLOAD <file id> <progress>
//   DFS_DOWNLOAD <file id> <progress>
//   VEC_CREATED <owner> <file id> | VEC_CREATE_FAILED <DfsError value>
//   VEC_ADDED <1 or 0>
//   VEC_ROW_ADDED <owner> <file id> <key>   (a vector row was added here or by a peer)
//   VEC_ROWS <active rows, -1 when the vector does not read>
//   COLL_CREATED <owner> <file id>
//   COLL_ROWS <history rows> <data rows> (-1 -1 when the collection does not open)
//   COLL_CHANGED <owner> <file id> <history row id>
//   DAG_ACTORS <actors stored of those given>
//   DAG_SEEDED <top section> <cached section> <status>
//   VERDICT <transaction hash> <verdict>   (every transaction the DAG proved,
//                                          whether it came from here or a peer)
//   REFUSED <what>                         (a command's argument did not decode)
//   SENT <message id>                      (answer to "broadcast-id")
//   BALANCE <actor id> <native coin amount, decimal>
//
// Commands: "broadcast <data>", "flood <count> <bytes> [<per turn> [<per
// second>]]" (custom broadcasts of that size, sent at most that many per
// event-loop turn, all in one turn without it, and at that rate when given),
// "count", "actors",
// "seed-actors <count>" (stores that many new random actors at once),
// "dfs-seed <count>" (that many signed catalogue rows of the system actor, one
// chain, stored at once and marked held here), "dfs-rows", "dfs-size",
// "dfs-mode full|light", "dfs-load <path>" (a plain file of the system actor,
// named as the path's last part), "dfs-export <owner> <file id> <folder>",
// "dfs-state <owner> <file id>",
// "vec-create <name>" (a vector of the system actor with the key "wallet"
// and the field "name"), "vec-add <owner> <file id> <key> <name>",
// "vec-rows <owner> <file id>", "coll-create" (a catalogued historical
// collection of the system actor, announced), "coll-request <owner> <file id>"
// (asks the neighbours for it), "coll-change <owner> <file id> <title>" (a
// signed history row, applied here and sent to the neighbours),
// "coll-rows <owner> <file id>",
// "dag-actors <hex>" (public actors, a msgpack list, stored in the index),
// "dag-seed <hex>" (transactions, a msgpack list, stored as a full DAG that
// synchronisation would have brought, which then counts as ready),
// "dag-submit <hex>" (one msgpack transaction, taken in here as if a peer had
// sent it and then sent on to every peer),
// "broadcast-id <data>" (a custom broadcast, answered with its message id),
// "dag-balance <actor id>",
// "forge-light <message id> <hex>" (a light package, a msgpack
// DagLightPackage, sent to every peer as this node's answer to that
// message), answered FORGED light <peers>,
// "forge signature|sections|truncated|short" (forged traffic to every
// peer: a custom message whose envelope names this node's system actor but
// is signed with another key; a file-sections answer nobody asked for; a
// signed message cut to half its length; one cut to 10 bytes, shorter than
// a signature), answered FORGED <kind> <peers>,
// "dfs-corrupt <owner> <file id>" (one byte of each fragment of the stored
// copy changed, its row left Ready: this node then serves other bytes than
// the signed ones; DFS_CORRUPTED <fragments changed>),
// "dfs-forge-row <owner> <file id>" (the row announced again with the
// corrupt copy's hashes and a later time, signed with this node's own key,
// not the owner's; DFS_FORGED_ROW),
// "dfs-hold <owner> <file id> 0|1" (the row marked Known or Ready again here,
// the copy kept: a node that answers it does not hold the file; DFS_HELD),
// "dfs-drop <owner> <file id>" (the local copy removed, the row Known; DFS_DROPPED),
// "dfs-request <owner> <file id>" (asks the neighbours for it; DFS_REQUESTED),
// "dfs-row <owner> <file id>" (DFS_ROW <state> <hash>, -1 - without a row),
// "dfs-marked <owner> <file id> <peer identifier>" (DFS_MARKED 1 when that
// peer's bytes of the file were refused here, else 0),
// "quit".

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QTimer>

#include "support/stdin_lines.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_network.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "encryption/encryption_tools.h"
#include "dfs/dfs_controller.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/file_data.h"
#include "dfs/load_manager.h"
#include "dfs/dfs_utils.h"
#include "dfs/historical_collection.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/custom_message.h"
#include "network/isocket_service.h"
#include "network/message_body.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/encoding.h"
#include "utils/file_io.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace {

std::int64_t now_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// One write per line: the store's signals and the verdicts report from
// other threads too.
void say(const std::string& line) {
    const std::string text = line + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// A msgpack value given as hex on a command line.
template <typename T>
std::optional<T> decode_hex(const std::string& hex) {
    auto value = MessagePack::deserialize<T>(Utils::hex_to_bytes(hex));
    if (!value) return std::nullopt;
    return std::move(*value);
}

// Stands between the DAG and the node's network: reports each verdict the
// DAG broadcasts and passes every call on unchanged.
class VerdictReporter final : public DagNetwork {
public:
    explicit VerdictReporter(DagNetwork& network) : m_network(network) {}

    void broadcast_transaction(const Transaction& transaction) override { m_network.broadcast_transaction(transaction); }
    void broadcast_transaction_result(const TransactionResult& result) override {
        say(fmt::format("VERDICT {} {}", result.hash, result.error));
        m_network.broadcast_transaction_result(result);
    }
    void send_hash_interval(const HashInterval& interval) override { m_network.send_hash_interval(interval); }
    void request_sync_last_info() override { m_network.request_sync_last_info(); }
    Actor<KeyPublic> actor_requesting(const ActorId& id) override { return m_network.actor_requesting(id); }

private:
    DagNetwork& m_network;
};

struct Options {
    std::string data;
    std::string first_node;
    bool custom = true;
    std::size_t dfs_seed = 0; // catalogue rows stored before the network starts
    bool dfs_full = false;    // keep every owner's files, not only the profile's
    bool log_file = false;    // the node's log goes to logs/ in the data folder
    std::string seed;         // 64 hex digits: the profile restored from this seed, not a fresh one
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--data") options.data = value;
        if (name == "--first-node" && value != "-") options.first_node = value;
        if (name == "--custom") options.custom = value != "0";
        if (name == "--dfs-seed") options.dfs_seed = std::stoul(value);
        if (name == "--dfs-mode") options.dfs_full = value == "full";
        if (name == "--log-file") options.log_file = value == "1";
        if (name == "--seed") options.seed = value;
    }
    return options;
}

class Driver {
public:
    Driver(OstrelNode& node) : m_node(node) {}

    // One chain of signed file rows, linked as add_dir_row links them.
    void seed_rows(std::size_t count) {
        const Actor<KeyPrivate>& owner = m_node.account_controller()->system_actor();
        std::vector<Dfs::DirRow> rows;
        rows.reserve(count);
        std::string previous = Dfs::Tables::DirsFile::ActorSpace::read_last_file_id(
            m_node.dfs_controller()->dirs_db(), owner.id_);
        const auto now = static_cast<std::uint64_t>(now_us() / 1000);
        for (std::size_t i = 0; i < count; ++i) {
            Dfs::DirRow row;
            row.actor_id = owner.id_;
            row.owner_id = owner.id_;
            row.file_id = Utils::calculate_hash(owner.id_.text() + "row" + std::to_string(now) + std::to_string(i));
            if (!previous.empty()) row.prev_file_id = previous;
            row.hash = Utils::calculate_hash(row.file_id);
            row.name = "file-" + std::to_string(i) + ".bin";
            row.size = 1000 + i;
            row.created = now + i;
            row.last_modified = now + i;
            row.state = Dfs::FileState::Known;
            const auto sign = owner.key_.sign(row.signing_hash(owner.id_));
            if (sign) row.sign = *sign;
            previous = row.file_id;
            rows.push_back(std::move(row));
        }
        DfsController& dfs = *m_node.dfs_controller();
        (void)Dfs::Tables::DirsFile::ActorSpace::add_dir_rows(dfs.dirs_db(), rows);
        // Counted as held here, so that the size exchange reports them.
        (void)dfs.dirs_db()->query("UPDATE ActorsFiles SET state = 2 WHERE owner_id = '" + owner.id_.text() + "'");
        (void)dfs.update_size();
        dfs.dirs_manager().update_dirs(owner.id_, now + count);
    }

    void run_command(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        NetworkManager* network = m_node.network_manager();
        if (command == "broadcast") {
            std::string data;
            std::getline(in >> std::ws, data);
            send_custom(*network, data);
        } else if (command == "flood") {
            std::size_t count = 0, bytes = 0, per_turn = 0;
            double per_second = 0;
            in >> count >> bytes >> per_turn >> per_second;
            flood(0, count, bytes, per_turn == 0 ? count : per_turn, per_second, std::chrono::steady_clock::now());
        } else if (command == "count") {
            say("COUNT " + std::to_string(network->active_connections_count()));
        } else if (command == "actors") {
            say("ACTORS " + std::to_string(m_node.actor_index()->actors_count()));
        } else if (command == "seed-actors") {
            std::size_t count = 0;
            in >> count;
            std::vector<Actor<KeyPublic>> actors;
            actors.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                Actor<KeyPrivate> made;
                made.create(ActorType::User);
                actors.push_back(made.public_actor());
            }
            m_node.actor_index()->network_actors(actors);
            say("SEEDED " + std::to_string(m_node.actor_index()->actors_count()));
        } else if (command == "dfs-seed") {
            std::size_t count = 0;
            in >> count;
            seed_rows(count);
            say("DFS_SEEDED " + std::to_string(catalogue_rows()));
        } else if (command == "dfs-size") {
            say("DFS_SIZE " + std::to_string(m_node.dfs_controller()->local_size()) + " " +
                std::to_string(NetworkManager::largest_dfs_size()));
        } else if (command == "dfs-mode") {
            std::string mode;
            in >> mode;
            m_node.dfs_controller()->set_mode(mode == "full" ? DfsMode::Full : DfsMode::Light);
            say("DFS_MODE " + mode);
        } else if (command == "dfs-load") {
            std::string path;
            std::getline(in >> std::ws, path);
            const ActorId owner = m_node.account_controller()->system_actor().id_;
            const auto row = m_node.dfs_controller()->load_file(owner, owner, path, "",
                                                                std::filesystem::path(path).filename().string(), 0,
                                                                nullptr);
            say(row ? "DFS_LOADED " + row->file_id
                    : "DFS_LOAD_FAILED " + std::to_string(static_cast<int>(row.error())));
        } else if (command == "dfs-export") {
            std::string owner, file_id, folder;
            in >> owner >> file_id >> folder;
            const auto id = ActorId::from_string(owner);
            const auto done = id ? m_node.dfs_controller()->export_file(*id, file_id, folder, std::nullopt)
                                 : Utils::expected<void, ExportFileError>(Utils::unexpected(ExportFileError::Unknown));
            say(done ? std::string("DFS_EXPORTED")
                     : "DFS_EXPORT_FAILED " + std::to_string(static_cast<int>(done.error())));
        } else if (command == "dfs-state") {
            std::string owner, file_id;
            in >> owner >> file_id;
            const auto id = ActorId::from_string(owner);
            const auto row = id ? Dfs::Tables::DirsFile::ActorSpace::read_row(m_node.dfs_controller()->dirs_db(), *id,
                                                                              file_id, "file_id")
                                : Utils::expected<Dfs::DirRow, Dfs::DfsError>(Utils::unexpected(Dfs::DfsError::Unknown));
            say("DFS_STATE " + std::to_string(row ? static_cast<int>(row->state) : -1));
        } else if (command == "dfs-queued") {
            std::string owner, file_id;
            in >> owner >> file_id;
            const auto id = ActorId::from_string(owner);
            const bool queued =
                id && m_node.dfs_controller()->load_manager().entry(Dfs::FileLink{*id, file_id}).has_value();
            say(std::string("DFS_QUEUED ") + (queued ? "1" : "0"));
        } else if (command == "vec-create") {
            std::string name;
            in >> name;
            const ActorId owner = m_node.account_controller()->system_actor().id_;
            Dfs::CollectionTemplate names = *Dfs::make_template("Names");
            Dfs::FieldBuilder key("wallet", Dfs::FieldType{1});
            key.m_unique = true;
            names.primary = key;
            names.append_fields({Dfs::FieldBuilder("name", Dfs::FieldType{1})});
            const auto row =
                m_node.dfs_controller()->create_vector(owner, owner, name, names, Dfs::DataSecurity::None, {});
            say(row ? "VEC_CREATED " + owner.text() + " " + row->file_id
                    : "VEC_CREATE_FAILED " + std::to_string(static_cast<int>(row.error())));
        } else if (command == "vec-add") {
            std::string owner, file_id, key, name;
            in >> owner >> file_id >> key >> name;
            const auto id = ActorId::from_string(owner);
            const ActorId actor = m_node.account_controller()->system_actor().id_;
            const bool added = id && m_node.dfs_controller()->add_vector_row(*id, file_id, {{"wallet", key}, {"name", name}},
                                                                             actor, nullptr, false);
            say(std::string("VEC_ADDED ") + (added ? "1" : "0"));
        } else if (command == "vec-rows") {
            std::string owner, file_id;
            in >> owner >> file_id;
            const auto id = ActorId::from_string(owner);
            const auto rows = id ? m_node.dfs_controller()->collection_rows(*id, file_id, "", {}, {}, Dfs::FileType::Vector)
                                 : DfsController::RowsResult(Utils::unexpected(DfsVectorError::Unknown));
            say("VEC_ROWS " + std::to_string(rows ? static_cast<long>(rows->size()) : -1L));
        } else if (command == "coll-create") {
            create_collection();
        } else if (command == "coll-request") {
            std::string owner, file_id;
            in >> owner >> file_id;
            const auto id = ActorId::from_string(owner);
            if (!id) return say("REFUSED coll-request");
            (void)network->send(std::pair<ActorId, std::string>{*id, file_id}, MessageType::DfsCollectionRequest,
                                SendMode::Neighbours, MessageStatus::Request, Responder{});
        } else if (command == "coll-change") {
            std::string owner, file_id, title;
            in >> owner >> file_id >> title;
            change_collection(owner, file_id, title);
        } else if (command == "coll-rows") {
            std::string owner, file_id;
            in >> owner >> file_id;
            const auto id = ActorId::from_string(owner);
            const auto opened = id ? HistoricalCollection::open(&m_node, m_node.account_controller()->system_actor(), *id,
                                                                file_id, Dfs::DataSecurity::None, {})
                                   : HistoricalCollection::Result(Utils::unexpected(CollectionError::NoHistory));
            if (!opened) return say("COLL_ROWS -1 -1");
            const auto history = Dfs::history_rows(*opened);
            const auto data = opened->read_rows();
            say("COLL_ROWS " + std::to_string(history ? history->size() : 0) + " " +
                std::to_string(data ? data->size() : 0));
        } else if (command == "dfs-rows") {
            say("DFS_ROWS " + std::to_string(catalogue_rows()));
        } else if (command == "dag-actors") {
            std::string hex;
            in >> hex;
            const auto actors = decode_hex<std::vector<Actor<KeyPublic>>>(hex);
            if (!actors) return say("REFUSED dag-actors");
            std::size_t stored = 0;
            for (const Actor<KeyPublic>& actor : *actors)
                if (m_node.actor_index()->add_actor(actor)) ++stored;
            say("DAG_ACTORS " + std::to_string(stored));
        } else if (command == "dag-seed") {
            std::string hex;
            in >> hex;
            const auto transactions = decode_hex<std::vector<Transaction>>(hex);
            if (!transactions) return say("REFUSED dag-seed");
            seed_dag(std::set<Transaction>(transactions->begin(), transactions->end()));
        } else if (command == "dag-submit") {
            std::string hex;
            in >> hex;
            const auto transaction = decode_hex<Transaction>(hex);
            if (!transaction) return say("REFUSED dag-submit");
            (void)m_node.dag()->network_transaction(*transaction);
            m_node.network_manager()->broadcast_transaction(*transaction);
        } else if (command == "broadcast-id") {
            std::string data;
            in >> data;
            CustomMessage message;
            message.actor = m_node.account_controller()->system_actor().id_;
            message.data = std::to_string(now_us()) + " " + data;
            say("SENT " + network->send(message, MessageType::Custom));
        } else if (command == "dag-balance") {
            std::string text;
            in >> text;
            const auto actor = ActorId::from_string(text);
            if (!actor) return say("REFUSED dag-balance");
            const ActorId token(std::string(chain::kNativeCoinTokenId));
            const BalanceMap balances = m_node.dag()->calculate_balances({*actor}, std::nullopt);
            const auto found = balances.find({*actor, token});
            say("BALANCE " + actor->text() + " " +
                (found == balances.end() ? std::string("0") : found->second.to_string(NumeralBase::Decimal)));
        } else if (command == "forge-light") {
            std::string id;
            std::string hex;
            in >> id >> hex;
            const auto package = decode_hex<DagLightPackage>(hex);
            if (!package) return say("REFUSED forge-light");
            forge_light(*network, id, *package);
        } else if (command == "forge") {
            std::string kind;
            in >> kind;
            forge(*network, kind);
        } else if (command.rfind("dfs-", 0) == 0 && file_command(command, in)) {
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        }
    }

private:
    // A collection "Items" (id, timestamp, title) of the system actor with
    // its catalogue row, announced as a stored file.
    void create_collection() {
        const Actor<KeyPrivate>& owner = m_node.account_controller()->system_actor();
        DfsController& dfs = *m_node.dfs_controller();
        const std::string file_id = DfsController::unique_file_id("collection");
        Dfs::CollectionTemplate items = *Dfs::make_template("Items");
        Dfs::FieldBuilder id("id", Dfs::FieldType{0});
        id.m_is_primary = true;
        id.m_autoincrement = SqlAutoincrement::NoAutoincrement;
        items.append_fields({id, Dfs::FieldBuilder("timestamp", Dfs::FieldType{13}),
                             Dfs::FieldBuilder("title", Dfs::FieldType{1})});
        if (!HistoricalCollection::create(&m_node, owner, owner.id_, file_id, items, Dfs::DataSecurity::None, {}))
            return say("REFUSED coll-create");
        Dfs::DirRow row;
        row.actor_id = owner.id_;
        row.owner_id = owner.id_;
        row.file_id = file_id;
        row.prev_file_id = std::string();
        row.hash = Dfs::stored_database_hash(owner.id_, file_id, "id").first;
        row.folder = std::string(Dfs::collection_folder);
        row.name = "Items";
        row.type = Dfs::FileType::Collection;
        row.state = Dfs::FileState::Ready;
        if (!Dfs::Tables::DirsFile::ActorSpace::add_dir_row(dfs.dirs_db(), owner.id_, row, owner))
            return say("REFUSED coll-create");
        dfs.announce_file(owner.id_, row);
        say("COLL_CREATED " + owner.id_.text() + " " + file_id);
    }

    // A signed row adding a data row titled so, applied here and sent on.
    void change_collection(const std::string& owner, const std::string& file_id, const std::string& title) {
        const auto id = ActorId::from_string(owner);
        const Actor<KeyPrivate>& actor = m_node.account_controller()->system_actor();
        auto collection = id ? HistoricalCollection::open(&m_node, actor, *id, file_id, Dfs::DataSecurity::None, {})
                             : HistoricalCollection::Result(Utils::unexpected(CollectionError::NoHistory));
        if (!collection) return say("REFUSED coll-change");
        HistoricalCollectionRow row;
        row.operation = CollectionOperation{2};
        row.data = "{\"title\":\"" + title + "\"}";
        row.actor_id = actor.id_;
        collection->add_row(row);
        const auto last = collection->last_row();
        if (!last || !collection->apply_row(*last)) return say("REFUSED coll-change");
        (void)m_node.network_manager()->send(std::tuple<ActorId, std::string, HistoricalCollectionRow>{*id, file_id, *last},
                                             MessageType::DfsCollectionRowChange, SendMode::Neighbours,
                                             MessageStatus::NoStatus, Responder{});
    }

    // A full DAG holding these transactions, as a finished synchronisation
    // leaves it: the network id taken from section 0, the state ready.
    void seed_dag(const std::set<Transaction>& transactions) {
        Dag& dag = *m_node.dag();
        dag.set_mode(DagMode::Full);
        (void)dag.save_transactions(transactions);
        BigNumber genesis;
        if (const auto zero = dag.section(genesis); zero && zero->transactions.size() == 1)
            m_node.actor_index()->set_network_id(zero->transactions.begin()->sender());
        dag.process_cached(false);
        say(fmt::format("DAG_SEEDED {} {} {}", dag.current_section().to_string(NumeralBase::Decimal),
                        dag.cache().cached_section().to_string(NumeralBase::Decimal), dag.status()));
    }

    std::int64_t catalogue_rows() { return m_node.dfs_controller()->dirs_db()->count("ActorsFiles"); }

    // Sends messages [next, count) in runs of at most `per_turn`, each run in
    // an event-loop turn of its own, so that a run's frames leave before the
    // next run is signed. With a rate, a run holds the messages due by then
    // (counted from `start`) and the next turn waits a millisecond when none
    // is due.
    void flood(std::size_t next, std::size_t count, std::size_t bytes, std::size_t per_turn, double per_second,
               std::chrono::steady_clock::time_point start) {
        // How many messages the rate allows by now.
        const auto due = [&] {
            if (per_second <= 0) return count;
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            return static_cast<std::size_t>(elapsed.count() * per_second) + 1;
        };
        for (const std::size_t end = std::min({count, next + per_turn, due()}); next < end; ++next)
            send_custom(*m_node.network_manager(), std::to_string(next) + ":" + std::string(bytes, 'f'));
        if (next >= count) return say("FLOODED " + std::to_string(count));
        const auto again = [this, next, count, bytes, per_turn, per_second, start] {
            flood(next, count, bytes, per_turn, per_second, start);
        };
        if (next < due())
            QMetaObject::invokeMethod(&m_node, again, Qt::QueuedConnection);
        else
            QTimer::singleShot(1, Qt::PreciseTimer, &m_node, again);
    }

    void send_custom(NetworkManager& network, const std::string& data) {
        CustomMessage message;
        message.actor = m_node.account_controller()->system_actor().id_;
        message.data = std::to_string(now_us()) + " " + data;
        network.send(message, MessageType::Custom);
    }

    // A light package answering a message this node did not ask about, on
    // every active socket: a relay that passed that message on forwards it.
    void forge_light(NetworkManager& network, const std::string& id, const DagLightPackage& package) {
        const Actor<KeyPrivate>& system = m_node.account_controller()->system_actor();
        auto body = make_init_message(MessagePack::serialize(package), SendMode::Focused, MessageType::DagLightData,
                                      MessageStatus::Response, system.id_, id, network.node_identifier());
        if (!body) return say("REFUSED forge-light");
        const auto wire = body->wire_message(system.key_);
        if (!wire) return say("REFUSED forge-light");
        const QByteArray bytes(wire->data(), static_cast<qsizetype>(wire->size()));
        int peers = 0;
        const auto view = network.connections();
        for (SocketService* socket : *view) {
            if (!socket->isActive()) continue;
            socket->sendMessage(bytes, 1);
            ++peers;
        }
        say("FORGED light " + std::to_string(peers));
    }

    // The commands on one stored file; false for a command that is not one.
    bool file_command(const std::string& command, std::istringstream& in) {
        static const std::set<std::string> commands{"dfs-corrupt", "dfs-forge-row", "dfs-hold", "dfs-drop",
                                                    "dfs-request", "dfs-row",        "dfs-marked"};
        if (!commands.contains(command)) return false;
        std::string owner_text, file_id;
        in >> owner_text >> file_id;
        const auto owner = ActorId::from_string(owner_text);
        if (!owner || !Dfs::is_valid_file_id(file_id)) {
            say("REFUSED " + command);
            return true;
        }
        DfsController& dfs = *m_node.dfs_controller();
        using namespace Dfs::Tables::DirsFile;
        const auto row = ActorSpace::read_row(dfs.dirs_db(), *owner, file_id, "file_id");
        const auto path = Dfs::stored_file_path(*owner, file_id);
        if (command == "dfs-row") {
            say(row ? "DFS_ROW " + std::to_string(static_cast<int>(row->state)) + " " + row->hash : "DFS_ROW -1 -");
        } else if (command == "dfs-marked") {
            std::string peer;
            in >> peer;
            say(std::string("DFS_MARKED ") + (dfs.load_manager().is_marked({*owner, file_id}, peer) ? "1" : "0"));
        } else if (command == "dfs-request") {
            dfs.request_file(*owner, file_id);
            say("DFS_REQUESTED");
        } else if (command == "dfs-drop") {
            dfs.remove_local_copy(*owner, file_id);
            say("DFS_DROPPED");
        } else if (command == "dfs-hold") {
            int held = 0;
            in >> held;
            ActorSpace::update_state(dfs.dirs_db(), *owner, file_id,
                                     held ? Dfs::FileState::Ready : Dfs::FileState::Known);
            say("DFS_HELD");
        } else if (!row || !path) {
            say("REFUSED " + command);
        } else if (command == "dfs-corrupt") {
            std::uint64_t changed = 0;
            for (std::uint64_t offset = 0; offset < row->size; offset += Dfs::fragment_size, ++changed) {
                auto byte = Utils::read_file_part(*path, offset, 1);
                if (!byte || byte->size() != 1) return say("REFUSED dfs-corrupt"), true;
                (*byte)[0] = static_cast<char>((*byte)[0] ^ 0x5a);
                if (!Utils::write_file_at(*path, *byte, offset)) return say("REFUSED dfs-corrupt"), true;
            }
            say("DFS_CORRUPTED " + std::to_string(changed));
        } else if (command == "dfs-forge-row") {
            const auto hashes = Utils::calculate_file_hashes(*path, Dfs::fragment_size);
            if (!hashes) return say("REFUSED dfs-forge-row"), true;
            Dfs::DirRow forged = *row;
            forged.hash = hashes->whole;
            forged.fragment_hashes = hashes->parts;
            forged.last_modified = row->last_modified + 1000;
            const auto sign = m_node.account_controller()->system_actor().key_.sign(forged.signing_hash(*owner));
            if (!sign) return say("REFUSED dfs-forge-row"), true;
            forged.sign = *sign;
            (void)m_node.network_manager()->send(Dfs::FileData{*owner, forged}, MessageType::DfsStoreFile,
                                                 SendMode::Broadcast, MessageStatus::NoStatus, Responder{});
            say("DFS_FORGED_ROW");
        }
        return true;
    }

    // Forged traffic, put on every active socket as it stands: the node's own
    // send path would never build it.
    void forge(NetworkManager& network, const std::string& kind) {
        const Actor<KeyPrivate>& system = m_node.account_controller()->system_actor();
        const bool sections = kind == "sections";
        CustomMessage custom;
        custom.actor = system.id_;
        custom.data = "forged " + kind;
        const std::string packed = sections ? MessagePack::serialize(std::string("forged sections"))
                                            : MessagePack::serialize(custom);
        auto body = make_init_message(packed, SendMode::Neighbours,
                                      sections ? MessageType::DagFileSections : MessageType::Custom,
                                      sections ? MessageStatus::Response : MessageStatus::NoStatus, system.id_, "",
                                      network.node_identifier());
        if (!body) return say("REFUSED forge");
        Actor<KeyPrivate> stranger;
        stranger.create(ActorType::User);
        auto wire = body->wire_message(kind == "signature" ? stranger.key_ : system.key_);
        if (!wire || (kind != "signature" && kind != "sections" && kind != "truncated" && kind != "short"))
            return say("REFUSED forge");
        if (kind == "truncated") wire->resize(wire->size() / 2);
        if (kind == "short") wire->resize(10);
        const QByteArray bytes(wire->data(), static_cast<qsizetype>(wire->size()));
        int peers = 0;
        const auto view = network.connections();
        for (SocketService* socket : *view) {
            if (!socket->isActive()) continue;
            socket->sendMessage(bytes, 1);
            ++peers;
        }
        say("FORGED " + kind + " " + std::to_string(peers));
    }

    OstrelNode& m_node;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parse(argc, argv);
    if (options.data.empty() || ::chdir(options.data.c_str()) != 0) {
        std::fprintf(stderr, "usage: %s --data <folder> [--first-node <ip>] [--custom 0|1]\n", argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(false);
    if (options.log_file) LogsManager::instance().enable_file_output();

    auto wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, options.custom, 17593);
    wrapper->start(false);
    OstrelNode& node = *wrapper->node();
    NetworkManager& network = *node.network_manager();
    if (!options.first_node.empty() && !network.set_first_node(options.first_node)) return 2;
    VerdictReporter verdicts(network);
    node.dag()->set_network(&verdicts);

    QObject::connect(&network, &NetworkManager::newSocketActivatedWithParams,
                     [](const std::string& ip, const std::string& identifier) { say("ACTIVE " + ip + " " + identifier); });
    QObject::connect(&network, &NetworkManager::connectionsCountChanged,
                     [](int count) { say("COUNT " + std::to_string(count)); });
    QObject::connect(&network, &NetworkManager::customMessageReceived,
                     [](const NetworkPackageStorage& package, const CustomMessage& message) {
                         say("CUSTOM " + package.body.init_sender.text() + " " + message.data.substr(0, message.data.find(' ')) +
                             " " + std::to_string(now_us()) + " " + message.data.substr(message.data.find(' ') + 1));
                     });
    QObject::connect(node.actor_index(), &ActorIndex::firstSyncEnded, [&] {
        QTimer::singleShot(0, [&] { say("SYNCED " + std::to_string(node.actor_index()->actors_count())); });
    });
    QObject::connect(&node, &OstrelNode::ready, [&] {
        QTimer::singleShot(0, [&] {
            say("READY " + node.account_controller()->system_actor().id_.text() + " " + node.node_identifier());
        });
    });

    const std::string credentials = Utils::calculate_hash(std::string("test-node"));
    if (options.seed.empty()) {
        node.account_controller()->create_profile(credentials, ActorType::User);
    } else {
        // Nodes given the same seed sign in as one profile, as the devices
        // of one user do.
        const std::string bytes = Utils::hex_to_bytes(options.seed);
        Cryptography::Seed seed{};
        if (bytes.size() != seed.size()) return 2;
        std::copy(bytes.begin(), bytes.end(), seed.begin());
        if (!node.account_controller()->import_from_seed("test-node", "", seed)) return 2;
        if (!node.account_controller()->login(credentials)) return 2;
    }
    DfsController& dfs = *node.dfs_controller();
    QObject::connect(&dfs, &DfsController::downloaded, [](const ActorId& owner, const Dfs::DirRow& row) {
        say("DFS_DOWNLOADED " + owner.text() + " " + row.file_id);
    });
    QObject::connect(&dfs, &DfsController::vectorRowAdded, [](const ActorId& owner, const Dfs::DirRow& row, const DbRow& cells) {
        const auto key = cells.find("wallet");
        say("VEC_ROW_ADDED " + owner.text() + " " + row.file_id + " " + (key == cells.end() ? "-" : key->second));
    });
    QObject::connect(&dfs, &DfsController::collectionChanged,
                     [](const ActorId& owner, const Dfs::DirRow& row, const HistoricalCollectionRow& change) {
                         say("COLL_CHANGED " + owner.text() + " " + row.file_id + " " + std::to_string(change.id));
                     });
    QObject::connect(&dfs, &DfsController::uploadProgress, [](const ActorId&, const std::string& file_id, int progress) {
        say("DFS_UPLOAD " + file_id + " " + std::to_string(progress));
    });
    QObject::connect(&dfs, &DfsController::downloadProgress,
                     [](const ActorId&, const std::string& file_id, int progress) {
                         say("DFS_DOWNLOAD " + file_id + " " + std::to_string(progress));
                     });
    if (options.dfs_full) dfs.set_mode(DfsMode::Full);
    Driver driver(node);
    if (options.dfs_seed > 0) driver.seed_rows(options.dfs_seed);
    node.post_login();
    // The login's jobs move the system actor's plain files: they end before
    // the commands add any.
    node.wait_for_file_jobs();

    const auto input = test_support::read_stdin_lines([&](const std::string& line) { driver.run_command(line); });
    const int status = QCoreApplication::exec();
    wrapper.reset();
    return status;
}
