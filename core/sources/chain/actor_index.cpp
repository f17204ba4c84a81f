#include "chain/actor_index.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <fmt/format.h>

#include "chain/chain_constants.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/db_connector.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"
#include "utils/thread_pool_boost.h"

// Answer tasks outlive nothing: the index waits for the running ones when it
// stops, and the queued ones find it stopped and do nothing.
struct ActorIndex::SendTasks {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    bool closing = false;
};

// Rows of announced actors written in one open transaction, committed
// together. Each actor's file is on disk before its row is written.
struct ActorIndex::RowGroup {
    struct Row {
        ActorId id;
        bool inserted = false; // false: the row was in place already
    };
    explicit RowGroup(const std::string& file) : db(file) {}
    DbConnector db;
    std::vector<Row> rows;
    bool commit_queued = false;
};

namespace {

// The node asks for four threads; the first user sizes the shared pool.
constexpr std::size_t kChainPoolThreads = 4;

std::string store_file(const std::string& actors_folder) { return actors_folder + "actors"; }

// FNV-1a 64 with each byte taken as a signed value widened to 64 bits, as
// both ends of the digest compute it.
std::uint64_t fnv1a_signed(std::uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(c)));
        hash *= 1099511628211ull;
    }
    return hash;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

enum class RowResult { Inserted, Present, Failed };

// INSERT OR IGNORE reports false for a row left in place as for a failure;
// a look at the table tells them apart.
RowResult write_row(DbConnector& db, const Actor<KeyPublic>& actor) {
    const std::string table(chain::kActorsTable);
    const DbRow row{{"id", actor.id_.text()}, {"type", std::to_string(static_cast<int>(actor.type_))}};
    if (db.insert(table, row)) return RowResult::Inserted;
    const auto found = db.select("SELECT id FROM Actors WHERE id = ?", table, DbRow{{"id", actor.id_.text()}});
    return found.empty() ? RowResult::Failed : RowResult::Present;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t as_count(long long count) { return count < 0 ? 0 : static_cast<std::uint64_t>(count); }

// Ids reach the index from peers unchecked; only a whole id names a file.
bool is_file_name(const ActorId& id) {
    const std::string& text = id.text();
    return text.size() == ActorId::kLength && Utils::is_lower_hex(text);
}

// Device, inode, size and change time of a regular file; nothing when it
// cannot be looked at.
std::optional<std::array<std::int64_t, 5>> file_identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return std::array<std::int64_t, 5>{static_cast<std::int64_t>(info.st_dev), static_cast<std::int64_t>(info.st_ino),
                                       static_cast<std::int64_t>(info.st_size),
                                       static_cast<std::int64_t>(info.st_ctim.tv_sec),
                                       static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

// Any later change of a file whose change time lies this far back gives it
// another change time.
bool settled(const std::array<std::int64_t, 5>& file) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const std::int64_t changed_ns = file[3] * 1000000000LL + file[4];
    const std::int64_t now_ns = static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return now_ns - changed_ns > 1000000000LL;
}

} // namespace

ActorIndex::ActorIndex(OstrelNode* node)
    : node_(node), actors_folder_(fmt::format("{}/", chain::kActorsFolder)), send_tasks_(std::make_shared<SendTasks>()) {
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

ActorIndex::~ActorIndex() {
    stop_sending();
    (void)commit_grouped_rows();
}

void ActorIndex::stop_sending() {
    std::unique_lock lock(send_tasks_->mutex);
    send_tasks_->closing = true;
    send_tasks_->idle.wait(lock, [this] { return send_tasks_->running == 0; });
}

bool ActorIndex::stopping() const {
    std::lock_guard lock(send_tasks_->mutex);
    return send_tasks_->closing;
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
        LOG_MESSAGE(LogLevel::Warning, "Another network id: {} != {}", network_id_, id);
    }
}

bool ActorIndex::first_sync_done() const {
    std::lock_guard lock(mutex_);
    return first_sync_done_;
}

std::size_t ActorIndex::pending_count() const {
    std::lock_guard lock(mutex_);
    return pending_actors_.size();
}

std::uint64_t ActorIndex::largest_announced_count() const {
    std::lock_guard lock(mutex_);
    return largest_announced_count_;
}

std::string ActorIndex::actor_file_path(const ActorId& id) const {
    const std::string& text = id.text();
    const auto shard = static_cast<std::size_t>(shard_length_);
    return actors_folder_ + text.substr(text.size() - shard) + "/" + text;
}

std::string ActorIndex::read_actor_data(const ActorId& id) const {
    if (!is_file_name(id)) return {};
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
    const auto read = [&ids](DbConnector& db) {
        for (const auto& row : db.select("SELECT id FROM Actors ORDER by id")) {
            const auto cell = row.find("id");
            if (cell == row.end()) continue;
            // A row that is not an id must not stop the start.
            auto id = ActorId::from_string(cell->second);
            if (id) ids.push_back(std::move(*id));
        }
    };
    std::lock_guard store(store_mutex_);
    // Rows still waiting in their group are seen on the group's connection.
    if (row_group_) {
        read(row_group_->db);
        return ids;
    }
    DbConnector db(store_file(actors_folder_));
    if (!db.open()) return ids;
    read(db);
    db.close();
    return ids;
}

namespace {

// Writes the whole file beside its place, flushes it to the disk and renames
// it over the place: a crash leaves the old state or the new file, never a
// part of it.
bool write_whole_file(const std::string& path, const std::string& bytes,
                      const std::function<void(std::string_view)>& step) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && step) step("temporary");
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// The file holds this actor whole: it parses and names the same id.
bool whole_actor_file(const std::string& bytes, const ActorId& id) {
    if (bytes.empty()) return false;
    try {
        const auto actor = Actor<KeyPublic>::fromJson(bytes);
        return actor && actor->id_ == id && !Utils::is_zero32(actor->key_.public_key_);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Utils::expected<void, ActorIndexError> ActorIndex::save_actor_file(const Actor<KeyPublic>& actor,
                                                                   const std::string& json) {
    if (!is_file_name(actor.id_)) return Utils::unexpected(ActorIndexError::Unknown);
    std::lock_guard store(store_mutex_);
    const std::string path = actor_file_path(actor.id_);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A stored actor stays; a cut or unreadable file is replaced by the
    // next verified copy.
    if (std::filesystem::exists(path, ec) && whole_actor_file(read_actor_data(actor.id_), actor.id_))
        return Utils::unexpected(static_cast<ActorIndexError>(2));
    if (!write_whole_file(path, json, step_hook_)) {
        LOG_MESSAGE(LogLevel::None, "[ActorIndex] Can't save file {}: not opened", path);
        return Utils::unexpected(static_cast<ActorIndexError>(3));
    }
    if (step_hook_) step_hook_("file");
    return {};
}

void ActorIndex::set_pending_limit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    pending_limit_ = limit;
}

void ActorIndex::remove_actor_file(const ActorId& id) {
    std::error_code ec;
    std::filesystem::remove(actor_file_path(id), ec);
}

bool ActorIndex::insert_actor_row(const Actor<KeyPublic>& actor) {
    std::lock_guard store(store_mutex_);
    // The group's open transaction would keep this connection from writing.
    (void)commit_grouped_rows();
    DbConnector db(store_file(actors_folder_));
    if (!db.open()) return false;
    const RowResult result = write_row(db, actor);
    if (result == RowResult::Failed) {
        LOG_MESSAGE(LogLevel::Critical, "db actor insert error");
        return false;
    }
    // A row found in place was counted when the store opened.
    if (result == RowResult::Inserted) {
        std::lock_guard lock(mutex_);
        ++actor_count_;
    }
    return true;
}

Utils::expected<void, ActorIndexError> ActorIndex::add_actor(const Actor<KeyPublic>& actor) {
    return store_actor(actor, RowWrite::Now);
}

Utils::expected<void, ActorIndexError> ActorIndex::store_actor(const Actor<KeyPublic>& actor, RowWrite write) {
    // The file form is not defined for an empty actor; such an actor is refused.
    if (actor.id_.is_empty()) return Utils::unexpected(ActorIndexError::ZeroActor);
    if (Utils::is_zero32(actor.key_.public_key_)) return Utils::unexpected(ActorIndexError::Unknown);
    const auto insert_row = [&] { return write == RowWrite::Grouped ? insert_grouped_row(actor) : insert_actor_row(actor); };
    {
        std::lock_guard store(store_mutex_);
        if (auto saved = save_actor_file(actor, actor.toJsonArray()); !saved) {
            bool known = true;
            {
                std::lock_guard lock(mutex_);
                known = known_ids_.contains(actor.id_);
            }
            // A file without its row (the process ended between the two):
            // the row is written now, so the actor is whole again.
            if (known || saved.error() != static_cast<ActorIndexError>(2) || !insert_row()) return saved;
            std::lock_guard lock(mutex_);
            known_ids_.insert(actor.id_);
            return saved;
        }
        if (!insert_row()) {
            // Without its row the actor would stay unknown for good, since
            // its file marks it as stored; taking the file back lets a later
            // add store it whole.
            remove_actor_file(actor.id_);
            return Utils::unexpected(ActorIndexError::Unknown);
        }
        if (step_hook_) step_hook_("row");
        std::lock_guard lock(mutex_);
        known_ids_.insert(actor.id_);
    }
    emit actorSaved(actor.id_);
    return {};
}

bool ActorIndex::insert_grouped_row(const Actor<KeyPublic>& actor) {
    std::lock_guard store(store_mutex_);
    if (!row_group_) {
        auto group = std::make_unique<RowGroup>(store_file(actors_folder_));
        if (!group->db.open() || !group->db.query("BEGIN TRANSACTION")) return false;
        row_group_ = std::move(group);
    }
    const RowResult result = write_row(row_group_->db, actor);
    if (result == RowResult::Failed) {
        LOG_MESSAGE(LogLevel::Critical, "db actor insert error");
        return false;
    }
    row_group_->rows.push_back({actor.id_, result == RowResult::Inserted});
    if (result == RowResult::Inserted) {
        std::lock_guard lock(mutex_);
        ++actor_count_;
    }
    if (row_group_->rows.size() >= group_rows) {
        (void)commit_grouped_rows();
    } else if (!row_group_->commit_queued) {
        // Every row written until the event loop turns shares the commit.
        row_group_->commit_queued = true;
        QMetaObject::invokeMethod(this, [this] { (void)commit_grouped_rows(); }, Qt::QueuedConnection);
    }
    return true;
}

bool ActorIndex::commit_grouped_rows() {
    std::lock_guard store(store_mutex_);
    if (!row_group_) return true;
    const std::unique_ptr<RowGroup> group = std::move(row_group_);
    if (group->db.query("COMMIT")) return true;
    // The rows are gone. Each is written again on its own; an actor whose row
    // still cannot be written leaves the store, file and all, so that a later
    // announcement stores it whole.
    group->db.query("ROLLBACK");
    group->db.close();
    bool all = true;
    for (const auto& row : group->rows) {
        if (row.inserted) {
            std::lock_guard lock(mutex_);
            --actor_count_;
        }
        const auto stored = get_actor(row.id, false);
        if (stored && insert_actor_row(*stored)) continue;
        all = false;
        remove_actor_file(row.id);
        std::lock_guard lock(mutex_);
        known_ids_.erase(row.id);
    }
    return all;
}

Utils::expected<void, ActorIndexError> ActorIndex::add_and_announce_actor(const Actor<KeyPublic>& actor) {
    if (auto added = add_actor(actor); !added) return added;
    emit newActorSaved(actor.id_);
    NetworkManager* network = node_ ? node_->network_manager() : nullptr;
    if (network && network->has_active_connection()) {
        network->send(actor, MessageType::NewActor);
    } else if (node_) {
        // The node announces it when the next peer synchronisation starts.
        node_->queue_actor_announcement(actor);
    }
    return {};
}

Utils::expected<Actor<KeyPublic>, ActorIndexError> ActorIndex::get_actor(const ActorId& id, bool request) const {
    if (id.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Error: try get actor with id: {}", id);
        return Utils::unexpected(ActorIndexError::ZeroActor);
    }
    const auto file = is_file_name(id) ? file_identity(actor_file_path(id)) : std::nullopt;
    if (file) {
        std::lock_guard lock(read_mutex_);
        if (const auto it = read_actors_.find(id); it != read_actors_.end() && it->second.file == *file)
            return it->second.actor;
    }
    const std::string bytes = read_actor_data(id);
    if (bytes.empty()) {
        if (request) send_get_actor_message(id);
        return Utils::unexpected(ActorIndexError::NoActor);
    }
    // A stored file that does not read as an actor counts as missing.
    try {
        auto actor = Actor<KeyPublic>::fromJson(bytes);
        if (actor) {
            // Kept only when the file is still the one looked at before the
            // read, so a write in between is never hidden, and when it was
            // last changed a while ago: change times are coarse, so a file
            // changed again within the same tick could look the same.
            if (file && settled(*file) && file == file_identity(actor_file_path(id))) {
                std::lock_guard lock(read_mutex_);
                if (read_actors_.size() >= kMaxReadActors) read_actors_.clear();
                read_actors_.insert_or_assign(id, ReadActor{*file, *actor});
            }
            return std::move(*actor);
        }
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

Utils::expected<void, ActorIndexError> ActorIndex::check_peer_actor(const Actor<KeyPublic>& actor) {
    if (actor.id_.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Refused an actor from a peer: zero id");
        return Utils::unexpected(ActorIndexError::ZeroActor);
    }
    if (Utils::is_zero32(actor.key_.public_key_)) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Refused actor {} from a peer: zero key", actor.id_);
        return Utils::unexpected(ActorIndexError::Unknown);
    }
    // The id is a function of the key; any other pairing would let a peer
    // put its own key behind somebody else's id.
    const ActorId derived = actor_id_from_public_key(actor.key_.public_key_);
    if (!(derived == actor.id_)) {
        LOG_MESSAGE(LogLevel::Warning, "[ActorIndex] Refused actor {} from a peer: its key belongs to {}", actor.id_,
                    derived);
        return Utils::unexpected(ActorIndexError::Unknown);
    }
    return {};
}

Utils::expected<void, ActorIndexError> ActorIndex::network_new_actor(const Actor<KeyPublic>& actor) {
    if (auto checked = check_peer_actor(actor); !checked) return checked;
    // Announcements come one message at a time; their rows share commits.
    auto added = store_actor(actor, RowWrite::Grouped);
    if (added) emit newActorSaved(actor.id_);
    return added;
}

void ActorIndex::network_actors(const std::vector<Actor<KeyPublic>>& actors) {
    std::vector<const Actor<KeyPublic>*> accepted;
    accepted.reserve(actors.size());
    for (const auto& actor : actors)
        if (check_peer_actor(actor)) accepted.push_back(&actor);

    bool done = false;
    bool ending = false;
    {
        std::lock_guard lock(mutex_);
        done = first_sync_done_;
        if (!done) {
            // A later actor of the same id replaces the earlier one; the
            // buffer holds at most pending_limit_ actors.
            for (const auto* actor : accepted) {
                const auto it = pending_actors_.find(actor->id_.text());
                if (it != pending_actors_.end()) it->second = *actor;
                else if (pending_actors_.size() < pending_limit_) pending_actors_.emplace(actor->id_.text(), *actor);
            }
            const std::uint64_t have =
                saturating_add(saturating_add(pending_actors_.size(), as_count(actor_count_)), batch_margin);
            if (have >= largest_announced_count_) {
                first_sync_done_ = true;
                ending = true;
            }
        }
    }
    if (ending) {
        end_first_sync();
        return;
    }
    if (!done) return;

    // Buffered actors a failed save left behind are stored first.
    if (pending_count() != 0) (void)save_pending_actors();
    store_arrivals(accepted);
}

void ActorIndex::store_arrivals(const std::vector<const Actor<KeyPublic>*>& actors) {
    if (actors.empty()) return;
    if (actors.size() == 1) {
        (void)add_actor(*actors.front());
        return;
    }
    std::vector<ActorId> stored;
    {
        std::lock_guard store(store_mutex_);
        (void)commit_grouped_rows();
        DbConnector db(store_file(actors_folder_));
        // Without the table no actor can be stored whole; none is.
        if (!db.open()) return;
        db.query("BEGIN TRANSACTION");
        long long inserted = 0;
        for (const auto* actor : actors) {
            if (save_actor_file(*actor, actor->toJsonArray())) {
                const RowResult row = write_row(db, *actor);
                if (row == RowResult::Failed) {
                    LOG_MESSAGE(LogLevel::Critical, "db actor insert error");
                    remove_actor_file(actor->id_);
                } else {
                    if (row == RowResult::Inserted) ++inserted;
                    stored.push_back(actor->id_);
                }
            }
            if (!node_enabled.load()) break;
        }
        if (!db.query("COMMIT")) {
            // The rows are gone: so must the files be, or the actors would
            // count as stored without being indexed.
            db.query("ROLLBACK");
            for (const ActorId& id : stored) remove_actor_file(id);
            return;
        }
        std::lock_guard lock(mutex_);
        actor_count_ += inserted;
        known_ids_.insert(stored.begin(), stored.end());
    }
    for (const ActorId& id : stored) emit actorSaved(id);
}

void ActorIndex::end_first_sync() {
    (void)save_pending_actors();
    if (AccountController* accounts = node_ ? node_->account_controller() : nullptr) accounts->derive_seed_actors();
    emit firstSyncEnded();
}

void ActorIndex::network_actors_hash(std::uint64_t peer_count, const std::vector<std::uint8_t>& digest,
                                     const Responder& request) {
    {
        std::lock_guard lock(mutex_);
        // A peer's count is its claim: only what the buffer can bring counts,
        // so a huge claim cannot keep the first synchronisation open.
        const std::uint64_t reachable =
            saturating_add(saturating_add(as_count(actor_count_), pending_limit_), batch_margin);
        largest_announced_count_ = std::max(largest_announced_count_, std::min(peer_count, reachable));
    }
    const Digest remote = digest_from_bytes(digest);
    const std::vector<std::uint8_t> differing = digest_difference(local_digest(), remote);
    std::vector<ActorId> ids = ids_in_buckets(differing);
    const long long own = actors_count();
    LOG_MESSAGE(LogLevel::None, "[ActorIndex] Diff size: {}, need: {}, local: {}", ids.size(), peer_count, own);

    if (saturating_add(as_count(own), digest_margin) >= peer_count) {
        bool was_done = false;
        {
            std::lock_guard lock(mutex_);
            was_done = first_sync_done_;
            first_sync_done_ = true;
        }
        if (!was_done) {
            // Actors buffered so far are stored before the synchronisation
            // counts as ended; nothing would store them later.
            if (pending_count() != 0) (void)save_pending_actors();
            emit firstSyncEnded();
        }
        if (AccountController* accounts = node_ ? node_->account_controller() : nullptr)
            accounts->derive_seed_actors();
    }

    const std::shared_ptr<SendTasks> tasks = send_tasks_;
    ThreadPoolBoost::chain_pool(kChainPoolThreads)->post([this, tasks, request, ids = std::move(ids)] {
        {
            std::lock_guard lock(tasks->mutex);
            if (tasks->closing) return;
            ++tasks->running;
        }
        send_actors_batches(request, ids);
        {
            std::lock_guard lock(tasks->mutex);
            --tasks->running;
        }
        tasks->idle.notify_all();
    });
}

void ActorIndex::send_actors_batches(const Responder& request, const std::vector<ActorId>& ids) const {
    std::vector<Actor<KeyPublic>> batch;
    batch.reserve(batch_size);
    const auto send = [&] {
        if (!request.network_manager) return;
        Responder reply = request;
        reply.message_id = generate_message_id();
        reply.send(batch, MessageType::Actors, SendMode::Focused, MessageStatus::Response);
    };
    for (const ActorId& id : ids) {
        auto actor = get_actor(id, true);
        if (!actor) continue;
        batch.push_back(std::move(*actor));
        if (batch.size() < batch_size) continue;
        send();
        batch.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(batch_pause_ms));
        if (stopping()) return;
    }
    if (!batch.empty()) send();
}

void ActorIndex::start_sync(const Responder& peer) {
    const Digest digest = local_digest();
    bool done = false;
    long long count = 0;
    {
        std::lock_guard lock(mutex_);
        done = first_sync_done_;
        count = actor_count_;
    }
    if (!done) emit firstSyncStarted();
    Responder request = peer;
    request.message_id = generate_message_id();
    const std::pair<std::uint64_t, std::vector<std::uint8_t>> payload(as_count(count), digest_bytes(digest));
    request.send(payload, MessageType::ActorsHash, SendMode::Focused, MessageStatus::Request);
}

Utils::expected<void, ActorIndexError> ActorIndex::save_pending_actors() {
    std::lock_guard store(store_mutex_);
    (void)commit_grouped_rows();
    std::map<std::string, Actor<KeyPublic>> pending;
    std::uint64_t all = 0;
    {
        std::lock_guard lock(mutex_);
        pending.swap(pending_actors_);
        all = largest_announced_count_;
    }
    const auto put_back = [&] {
        std::lock_guard lock(mutex_);
        // Actors buffered meanwhile are the newer ones.
        pending_actors_.merge(pending);
    };
    if (pending.empty()) return {};

    DbConnector db(store_file(actors_folder_));
    if (!db.open()) {
        put_back();
        return Utils::unexpected(static_cast<ActorIndexError>(3));
    }
    db.query("BEGIN TRANSACTION");
    const int all_shown = static_cast<int>(std::min<std::uint64_t>(all, std::numeric_limits<int>::max()));
    std::vector<ActorId> stored;
    long long inserted = 0;
    for (const auto& [text, actor] : pending) {
        // Only actors checked on arrival are buffered; an empty one has no file form.
        if (actor.id_.is_empty() || Utils::is_zero32(actor.key_.public_key_)) continue;
        if (!save_actor_file(actor, actor.toJsonArray())) continue;
        if (stored.size() % 100 != 0) emit firstSyncProgress(static_cast<int>(stored.size()) + 1, all_shown);
        const RowResult row = write_row(db, actor);
        if (row == RowResult::Failed) {
            LOG_MESSAGE(LogLevel::Critical, "db actor insert error");
            remove_actor_file(actor.id_);
            continue;
        }
        if (row == RowResult::Inserted) ++inserted;
        stored.push_back(actor.id_);
    }
    if (!db.query("COMMIT")) {
        // The rows are gone: so must the files be, or the actors would count
        // as stored without being indexed.
        db.query("ROLLBACK");
        for (const ActorId& id : stored) remove_actor_file(id);
        put_back();
        return Utils::unexpected(ActorIndexError::Unknown);
    }
    std::lock_guard lock(mutex_);
    actor_count_ += inserted;
    known_ids_.insert(stored.begin(), stored.end());
    return {};
}

void ActorIndex::send_profile_actors(const Responder& peer) const {
    if (!peer.network_manager || !node_) return;
    AccountController* accounts = node_->account_controller();
    if (!accounts || !accounts->has_current_profile()) return;
    for (const auto& actor : accounts->current_profile().actors()) {
        peer.send_packed(MessagePack::serialize(actor.public_actor()), MessageType::Actor, SendMode::Focused, MessageStatus::Response);
    }
}

std::uint8_t ActorIndex::bucket_of(const std::string& text) {
    return static_cast<std::uint8_t>(fnv1a_signed(kFnvStart, text) & 0xffu);
}

std::uint64_t ActorIndex::bucket_hash(std::vector<std::string> texts) {
    if (texts.empty()) return 0;
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    std::uint64_t hash = kFnvStart;
    for (const std::string& text : texts) hash = fnv1a_signed(hash, text);
    return hash;
}

ActorIndex::Digest ActorIndex::actors_digest(const std::set<ActorId>& ids) {
    // The set is ascending and free of duplicates, so each bucket's hash
    // runs on over its ids in set order: the same value as hashing the
    // sorted concatenation, without building it.
    Digest digest{};
    std::array<bool, digest_slots> used{};
    for (const ActorId& id : ids) {
        const std::uint8_t bucket = bucket_of(id.text());
        if (!used[bucket]) {
            used[bucket] = true;
            digest[bucket] = kFnvStart;
        }
        digest[bucket] = fnv1a_signed(digest[bucket], id.text());
    }
    return digest;
}

ActorIndex::Digest ActorIndex::local_digest() const {
    std::lock_guard lock(mutex_);
    return actors_digest(known_ids_);
}

std::vector<std::uint8_t> ActorIndex::digest_bytes(const Digest& digest) {
    std::vector<std::uint8_t> bytes(digest_size, 0);
    for (std::size_t slot = 0; slot < digest_slots; ++slot)
        for (std::size_t i = 0; i < 8; ++i) bytes[slot * 8 + i] = static_cast<std::uint8_t>(digest[slot] >> (8 * i));
    return bytes;
}

ActorIndex::Digest ActorIndex::digest_from_bytes(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> padded(digest_size, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), digest_size), padded.begin());
    Digest digest{};
    for (std::size_t slot = 0; slot < digest_slots; ++slot)
        for (std::size_t i = 0; i < 8; ++i)
            digest[slot] |= static_cast<std::uint64_t>(padded[slot * 8 + i]) << (8 * i);
    return digest;
}

std::vector<std::uint8_t> ActorIndex::digest_difference(const Digest& local, const Digest& remote) {
    std::vector<std::uint8_t> buckets;
    for (std::size_t slot = 0; slot < digest_slots; ++slot)
        if (local[slot] != remote[slot]) buckets.push_back(static_cast<std::uint8_t>(slot));
    return buckets;
}

std::vector<ActorId> ActorIndex::ids_in_buckets(const std::vector<std::uint8_t>& buckets) const {
    std::array<bool, digest_slots> wanted{};
    for (const std::uint8_t bucket : buckets) wanted[bucket] = true;
    std::vector<ActorId> ids;
    if (buckets.empty()) return ids;
    std::lock_guard lock(mutex_);
    for (const ActorId& id : known_ids_)
        if (wanted[bucket_of(id.text())]) ids.push_back(id);
    return ids;
}
