#include "chain/actor_index.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "chain/chain_constants.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/db_connector.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"

namespace {

std::string store_file(const std::string& actors_folder) { return actors_folder + "actors"; }

} // namespace

ActorIndex::ActorIndex(OstrelNode* node) : node_(node), actors_folder_(fmt::format("{}/", chain::kActorsFolder)) {
    DbConnector db(store_file(actors_folder_));
    const bool opened = db.open();
    const bool created = opened && db.query_compacted(std::string(chain::kCreateTablePrefix) +
                                                      std::string(chain::kActorsTable) +
                                                      std::string(chain::kActorsColumns));
    if (!opened || !created) LOG_FATAL("db for actors (open: {}, create: {})", opened, created);
    actor_count_ = db.count(std::string(chain::kActorsTable));
    LOG_MESSAGE(LogLevel::None, "[ActorIndex] Count: {}", actor_count_);
    db.close();
    if (actor_count_ != 0) {
        for (auto& id : actor_ids()) known_ids_.insert(std::move(id));
    }
}

long long ActorIndex::actors_count() const {
    std::lock_guard lock(mutex_);
    return actor_count_;
}

ActorId ActorIndex::network_id() const {
    std::lock_guard lock(mutex_);
    return network_id_;
}

void ActorIndex::set_network_id(const ActorId& id) {
    std::lock_guard lock(mutex_);
    if (network_id_.is_empty()) {
        LOG_MESSAGE(LogLevel::None, "[ActorIndex] Save network id: {}", id);
        network_id_ = id;
    } else if (!(id == network_id_)) {
        LOG_MESSAGE(LogLevel::None, "Another network id: {} != {}", network_id_, id);
    }
}

std::string ActorIndex::actor_file_path(const ActorId& id) const {
    const std::string& text = id.text();
    const auto shard = static_cast<std::size_t>(shard_length_);
    return actors_folder_ + text.substr(text.size() - shard) + "/" + text;
}

std::string ActorIndex::read_actor_data(const ActorId& id) const {
    std::ifstream file(actor_file_path(id), std::ios::binary | std::ios::ate);
    if (!file.is_open()) return {};
    const std::streamoff size = file.tellg();
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

bool ActorIndex::exists(const ActorId& id) const {
    if (id.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Error: try get actor with id: {}", id);
        return false;
    }
    const std::string bytes = read_actor_data(id);
    if (bytes.empty()) return false;
    // A stored file that does not read as an actor counts as missing.
    try {
        return Actor<KeyPublic>::fromJson(bytes).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<ActorId> ActorIndex::actor_ids() const {
    std::vector<ActorId> ids;
    DbConnector db(store_file(actors_folder_));
    if (!db.open()) return ids;
    for (const auto& row : db.select("SELECT id FROM Actors ORDER by id")) {
        const auto cell = row.find("id");
        if (cell == row.end()) continue;
        // A row that is not an id must not stop the start.
        auto id = ActorId::from_string(cell->second);
        if (id) ids.push_back(std::move(*id));
    }
    db.close();
    return ids;
}

Utils::expected<void, ActorIndexError> ActorIndex::save_actor_file(const Actor<KeyPublic>& actor,
                                                                   const std::string& json) {
    const std::string path = actor_file_path(actor.id_);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::exists(path, ec)) return Utils::unexpected(static_cast<ActorIndexError>(2));
    std::ofstream file(path, std::ios::binary);
    if (!file.is_open()) {
        LOG_MESSAGE(LogLevel::None, "[ActorIndex] Can't save file {}: not opened", path);
        return Utils::unexpected(static_cast<ActorIndexError>(3));
    }
    file.write(json.data(), static_cast<std::streamsize>(json.size()));
    file.flush();
    file.close();
    return {};
}

bool ActorIndex::insert_actor_row(const Actor<KeyPublic>& actor) {
    {
        std::lock_guard lock(mutex_);
        ++actor_count_;
    }
    DbConnector db(store_file(actors_folder_));
    if (!db.open()) return false;
    const DbRow row{{"id", actor.id_.text()}, {"type", std::to_string(static_cast<int>(actor.type_))}};
    if (!db.insert(std::string(chain::kActorsTable), row)) {
        LOG_MESSAGE(LogLevel::Critical, "db actor insert error");
        return false;
    }
    return true;
}

Utils::expected<void, ActorIndexError> ActorIndex::add_actor(const Actor<KeyPublic>& actor) {
    // The file form is not defined for an empty actor; such an actor is refused.
    if (actor.id_.is_empty()) return Utils::unexpected(ActorIndexError::ZeroActor);
    if (Utils::is_zero32(actor.key_.public_key_)) return Utils::unexpected(ActorIndexError::Unknown);
    if (auto saved = save_actor_file(actor, actor.toJsonArray()); !saved) return saved;
    if (!insert_actor_row(actor)) return Utils::unexpected(ActorIndexError::Unknown);
    std::lock_guard lock(mutex_);
    known_ids_.insert(actor.id_);
    return {};
}

Utils::expected<void, ActorIndexError> ActorIndex::add_and_announce_actor(const Actor<KeyPublic>& actor) {
    if (auto added = add_actor(actor); !added) return added;
    // No peer connection exists yet: the node announces the actor when the
    // next peer synchronisation starts.
    if (node_) node_->queue_actor_announcement(actor);
    return {};
}

Utils::expected<Actor<KeyPublic>, ActorIndexError> ActorIndex::get_actor(const ActorId& id, bool request) const {
    if (id.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Error: try get actor with id: {}", id);
        return Utils::unexpected(ActorIndexError::ZeroActor);
    }
    const std::string bytes = read_actor_data(id);
    if (bytes.empty()) {
        if (request) send_get_actor_message(id);
        return Utils::unexpected(ActorIndexError::NoActor);
    }
    // A stored file that does not read as an actor counts as missing.
    try {
        auto actor = Actor<KeyPublic>::fromJson(bytes);
        if (actor) return std::move(*actor);
    } catch (const std::exception&) {
    }
    return Utils::unexpected(ActorIndexError::NoActor);
}

Actor<KeyPublic> ActorIndex::get_actor_requesting(const ActorId& id) const {
    if (id.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Error: try get actor with id: {}", id);
        return {};
    }
    auto actor = get_actor(id, true);
    if (actor) return std::move(*actor);
    LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] There no actor with id: {}", id);
    return {};
}

void ActorIndex::send_get_actor_message(const ActorId& id) const {
    if (id.is_empty()) LOG_FATAL("Can't get actor by zero id");
    NetworkManager* network = node_ ? node_->network_manager() : nullptr;
    if (!network) return;
    network->send(id.text(), MessageType::Actor, SendMode::Neighbours, MessageStatus::Request, Responder{});
}

Utils::expected<void, ActorIndexError> ActorIndex::network_new_actor(const Actor<KeyPublic>& actor) {
    return add_actor(actor);
}

void ActorIndex::network_actors(const std::vector<Actor<KeyPublic>>& actors) {
    for (const auto& actor : actors) (void)add_actor(actor);
}

void ActorIndex::network_actors_hash(std::uint64_t, const std::vector<std::uint8_t>&, const Responder&) {}

void ActorIndex::start_sync(const Responder&) {}

void ActorIndex::send_profile_actors(const Responder& peer) const {
    if (!peer.network_manager || !node_) return;
    AccountController* accounts = node_->account_controller();
    if (!accounts || accounts->empty()) return;
    for (const auto& actor : accounts->current_profile().actors()) {
        Actor<KeyPublic> open;
        open.id_ = actor.id_;
        open.type_ = actor.type_;
        open.key_ = KeyPublic(actor.key_.public_key());
        peer.send_packed(MessagePack::serialize(open), MessageType::Actor, SendMode::Focused, MessageStatus::Response);
    }
}
