/*
 * Keeps the file catalogue in step with other nodes. Its own rows are collected, cut into pages
 * and sent to a peer that asks; received rows go through verified_rows and merge_rows into the
 * database, and files not held are handed to the load manager. Rows whose owner is not known yet
 * wait in m_waiting until a signal about that actor releases them into a new merge. Sending pages
 * and merging run as jobs on m_jobs, and a mutex guards the waiting rows. On construction, older
 * per-owner files are copied into the one catalogue.
 */
#include "dfs/dirs_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <chrono>
#include <system_error>
#include <thread>

#include "chain/actor_index.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/load_manager.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/logs_manager.h"
#include "utils/thread_pool_boost.h"

namespace fs = std::filesystem;
using namespace Dfs::Tables::DirsFile;

namespace {

// Five minutes, which network_response_sync takes off the mark it is given.
constexpr std::uint64_t kMarkMarginMs = 300000;
constexpr const char* kMarkerPath = "dfs/.converted";

} // namespace

// Owned by the controller as a member; no Qt parent, so that it is deleted once.
DirsManager::DirsManager(OstrelNode* node) : QObject(nullptr), m_node(node) {
    fs::create_directories(std::string(Dfs::store_folder));
    auto db = open();
    if (!db) LOG_FATAL("[DirsManager] Can't create basic .dirs file");
    m_dirs_db = *db;
    // The converter inserts through m_dirs_db, so the database has to be open by now.
    old_dfs_to_new_dfs_converter();
    if (ActorIndex* actors = m_node ? m_node->actor_index() : nullptr) {
        // A direct connection runs release_rows on the thread that emits the signal; it only moves
        // the waiting rows out and posts a job. When both signals come for one actor, the second
        // finds nothing to release.
        connect(actors, &ActorIndex::actorSaved, this, [this](ActorId id) { release_rows(id); }, Qt::DirectConnection);
        connect(actors, &ActorIndex::newActorSaved, this, [this](ActorId id) { release_rows(id); }, Qt::DirectConnection);
    }
}

DirsManager::~DirsManager() {
    // Jobs use the database and this object, so they are stopped before the connection is closed.
    m_jobs.stop();
    if (m_dirs_db) m_dirs_db->close();
    m_dirs_db.reset();
}

void DirsManager::request_sync_all(const std::string& peer_identifier) {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    Responder responder;
    // An empty identifier leaves the receiver list empty, so no single peer is picked.
    if (!peer_identifier.empty()) responder.receiver_identifiers.insert(peer_identifier);
    (void)network->send(true, MessageType::DfsTempSyncAll, SendMode::Focused, MessageStatus::Response, responder);
}

// The time is compared with the highest mark of all owners, not with this owner's own: with 500
// stored for another owner, a time of 400 is not written. A failed read writes nothing either.
void DirsManager::update_dirs(const ActorId& owner, std::uint64_t time) {
    const auto newest = DirsSpace::read_max_last_modified(m_dirs_db);
    if (newest && *newest < time) DirsSpace::update(m_dirs_db, owner, time);
}

// ---------------------------------------------------------------------------
// Answering and merging everything

void DirsManager::network_temp_sync_all(const Responder& responder) {
    // The responder is copied into the job, which may run after the caller has returned.
    Dfs::post_job(m_jobs, [this, responder] {
        const std::vector<OwnerRows> rows = collect_all_rows();
        const std::string peer = Dfs::first_receiver(responder);
        for (const std::vector<OwnerRows>& page : pages(rows, page_bytes)) {
            // Every page merges on its own at the asker; pages wait for room
            // in its send queue, which closes the connection when it overflows.
            while (true) {
                // Checked again on each turn, so that shutting down ends a wait that a slow peer
                // would otherwise prolong.
                if (!node_enabled || m_jobs.stopped()) return;
                NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
                if (!network) return;
                // Without a known peer there is no queue to measure, so the page is sent at once.
                if (peer.empty()) break;
                const auto queued = network->queued_bytes_to(peer);
                if (!queued) return;
                // Room is kept for the page about to be sent. If max_queued_pages were 4, it would
                // go out once three pages' worth or less is queued, which brings the queue to
                // about four.
                if (*queued <= (max_queued_pages - 1) * page_bytes) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            (void)responder.send(page, MessageType::DfsSyncDirRows, SendMode::Focused, MessageStatus::Response);
        }
    });
}

// Fills pages in order and starts a new one when the next row would pass the budget. With a budget
// of 1000 and rows of 400, 500 and 300, the first page takes 900 and the third row opens the
// second page. An owner whose rows are split appears on both pages, so that each can be merged
// alone. Sizes are estimates, not the packed length.
std::vector<std::vector<DirsManager::OwnerRows>> DirsManager::pages(const std::vector<OwnerRows>& rows,
                                                                     std::size_t budget) {
    // Fixed fields, the signature and the packing's overhead, then the texts.
    const auto estimate = [](const Dfs::DirRow& row) {
        return std::size_t{256} + row.file_id.size() + row.hash.size() + row.name.size() +
               (row.folder ? row.folder->size() : 0) + (row.prev_file_id ? row.prev_file_id->size() : 0) +
               row.fragment_hashes.size() + row.template_hash.size();
    };
    std::vector<std::vector<OwnerRows>> result;
    std::vector<OwnerRows> page;
    std::size_t used = 0;
    for (const auto& [owner, owner_rows] : rows) {
        for (const Dfs::DirRow& row : owner_rows) {
            const std::size_t size = estimate(row);
            // The test for used > 0 gives a row larger than the budget a page to itself; without
            // it an empty page would be pushed ahead of such a row.
            if (used > 0 && used + size > budget) {
                result.push_back(std::move(page));
                // A moved-from vector has no promised content, so it is cleared before it is
                // filled again.
                page.clear();
                used = 0;
            }
            if (page.empty() || page.back().first != owner) page.emplace_back(owner, std::vector<Dfs::DirRow>{});
            page.back().second.push_back(row);
            used += size;
        }
    }
    if (!page.empty()) result.push_back(std::move(page));
    return result;
}

std::vector<DirsManager::OwnerRows> DirsManager::collect_all_rows() {
    const ActorId network_id = m_node ? m_node->network_id() : ActorId();
    const ActorId always = Dfs::synchronized_owner();
    std::vector<ActorId> owners;
    if (m_node && m_node->actor_index()) {
        for (const ActorId& id : m_node->actor_index()->actor_ids())
            if (id != network_id && id != always) owners.push_back(id);
    }
    // These two ids were kept out of the list above and are put in front here, so each is sent
    // once, ahead of the others, even when the index does not list it. The pages keep this order.
    owners.insert(owners.begin(), network_id);
    owners.insert(owners.begin(), always);
    // When both are the same id it was put in twice, so one copy is taken out.
    if (network_id == always) owners.erase(owners.begin());

    std::vector<OwnerRows> reply;
    for (const ActorId& owner : owners) {
        // A since of 0 with no condition takes in removed rows too, so that removals reach the
        // peer.
        auto rows = ActorSpace::read_rows_since(m_dirs_db, owner, 0, "");
        if (rows && !rows->empty()) reply.emplace_back(owner, std::move(*rows));
        if (!node_enabled) break;
    }
    return reply;
}

// The job holds its own copy of the rows and, from the responder, only the peer's identifier.
void DirsManager::network_sync_dir_rows(const std::vector<OwnerRows>& rows, const Responder& responder) {
    Dfs::post_job(m_jobs, [this, rows, peer = Dfs::first_receiver(responder)] { merge_rows(rows, peer); });
}

// max_waiting_rows limits the rows of all owners together, which bounds the memory that rows of
// unknown owners can take. With room for 2 and 5 rows given, the first 2 are kept and 3 are
// dropped with a warning. The rows are not verified yet; merge_rows does that after their release.
void DirsManager::hold_rows(const ActorId& owner, const std::vector<Dfs::DirRow>& rows,
                            const std::string& peer_identifier) {
    std::lock_guard lock(m_waiting_mutex);
    // At most the free room is ever added to m_waiting_count, so it does not pass the maximum and
    // this subtraction cannot wrap round.
    const std::size_t room = max_waiting_rows - m_waiting_count;
    const std::size_t taken = std::min(room, rows.size());
    if (taken < rows.size())
        LOG_MESSAGE(LogLevel::Warning, "[DirsManager] {} rows of {} not kept: too many rows wait for their owners",
                    rows.size() - taken, owner);
    // Returning before m_waiting[owner] is used keeps an empty entry from being made.
    if (taken == 0) return;
    WaitingRows& waiting = m_waiting[owner];
    waiting.rows.insert(waiting.rows.end(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(taken));
    // One peer is kept per owner: the sender of the latest batch also stands for the rows of
    // earlier ones when their files are asked for.
    waiting.peer = peer_identifier;
    m_waiting_count += taken;
}


// Takes all waiting rows of the owner and merges them in a new job. The entry leaves the map under
// the lock, so of two calls at the same time only one gets the rows. If the owner is still unknown
// when the job runs, merge_rows holds them again.
void DirsManager::release_rows(const ActorId& owner) {
    WaitingRows waiting;
    {
        std::lock_guard lock(m_waiting_mutex);
        const auto found = m_waiting.find(owner);
        if (found == m_waiting.end()) return;
        waiting = std::move(found->second);
        m_waiting.erase(found);
        m_waiting_count -= waiting.rows.size();
    }
    // The lock is let go before the job is posted, since merge_rows may need the same mutex in
    // hold_rows.
    Dfs::post_job(m_jobs, [this, owner, waiting = std::move(waiting)] {
        merge_rows({OwnerRows{owner, waiting.rows}}, waiting.peer);
    });
}

std::size_t DirsManager::waiting_rows() const {
    std::lock_guard lock(m_waiting_mutex);
    return m_waiting_count;
}

// Also false when the owner's key cannot be had here, so a false does not prove a bad signature.
bool DirsManager::is_signed_by_owner(const ActorId& owner, const Dfs::DirRow& row) {
    return !verified_rows(owner, {row}).empty();
}

// Returns the rows that belong to owner, keep the bounds and carry its signature; a bad row drops
// out alone without spoiling the rest. owner_unknown becomes true only when the index has no such
// actor. For any other lookup error it stays false, and merge_rows then does not hold the rows.
std::vector<Dfs::DirRow> DirsManager::verified_rows(const ActorId& owner, const std::vector<Dfs::DirRow>& rows,
                                                    bool* owner_unknown) {
    if (owner_unknown) *owner_unknown = false;
    ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
    if (!actors) return {};
    const auto key = actors->get_actor(owner, true);
    if (!key) {
        if (owner_unknown) *owner_unknown = key.error() == ActorIndexError::NoActor;
        LOG_MESSAGE(LogLevel::Warning, "[DirsManager] {} rows of {} wait: owner not known ({})", rows.size(), owner,
                    Dfs::actor_index_error_text(key.error()));
        return {};
    }
    std::vector<Dfs::DirRow> accepted;
    accepted.reserve(rows.size());
    std::size_t refused = 0;
    for (const Dfs::DirRow& row : rows) {
        // The signature is made for the owner passed in, so it would not reveal a different
        // owner_id inside the row. The bounds are tested first, as that costs less than checking a
        // signature.
        if (row.owner_id != owner || !row.within_bounds()) {
            ++refused;
            continue;
        }
        const auto valid = key->key_.verify(row.signing_hash(owner), row.sign);
        // verify can fail outright or answer no; both refuse the row.
        if (valid && *valid)
            accepted.push_back(row);
        else
            ++refused;
    }
    if (refused > 0)
        LOG_MESSAGE(LogLevel::Warning, "[DirsManager] {} rows of {} dropped: not signed by the owner or out of bounds", refused, owner);
    return accepted;
}

// Handles the owners one after another. Rows are verified, removals applied and files not held
// noted; then new rows are stored and the mark is raised, and downloads are asked for last, when
// the catalogue already has the rows. Without a DfsController the catalogue is still updated, but
// nothing is fetched.
void DirsManager::merge_rows(const std::vector<OwnerRows>& received, const std::string& peer_identifier) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    const ActorId network_id = m_node ? m_node->network_id() : ActorId();
    for (const auto& [owner, owner_rows] : received) {
        bool owner_unknown = false;
        const std::vector<Dfs::DirRow> rows = verified_rows(owner, owner_rows, &owner_unknown);
        if (owner_unknown) {
            hold_rows(owner, owner_rows, peer_identifier);
            // The key may have been stored between the lookup and the hold.
            ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
            if (actors && actors->get_actor(owner, false)) release_rows(owner);
        }
        if (rows.empty()) continue;
        try {
            // An owner whose folder cannot be made is skipped whole: its rows are not stored, so a
            // later synchronisation can still bring them as new.
            Dfs::create_actor_dir(owner);
        } catch (const fs::filesystem_error& error) {
            LOG_MESSAGE(LogLevel::Warning, "[DirsManager] Can't create folder of {}: {}", owner, error.what());
            continue;
        }

        std::vector<Dfs::DirRow> missing;
        for (const Dfs::DirRow& row : rows) {
            const auto path = Dfs::stored_file_path(owner, row.file_id);
            if (!path) continue;
            std::error_code ec;
            // An error counts as not there, so the file is asked for rather than taken as held.
            const bool exists = fs::exists(*path, ec);
            // Removals are applied here because add_dir_rows passes over rows with an empty hash,
            // which a blanked removal has. The updates match only an existing row, so the removal
            // of a file not in the catalogue changes nothing there.
            if (row.state == Dfs::FileState::Removed) {
                if (row.type == Dfs::FileType::File && exists && dfs) {
                    try {
                        dfs->remove_local_copy(owner, row.file_id);
                    } catch (const fs::filesystem_error& error) {
                        LOG_MESSAGE(LogLevel::Warning, "[DirsManager] Can't remove {}: {}", path->string(), error.what());
                    }
                }
                ActorSpace::update_state(m_dirs_db, owner, row.file_id, Dfs::FileState::Removed);
                // The local row takes the owner's blanked form and signature,
                // so that it still verifies when this node passes it on.
                ActorSpace::update_file_after_stored_remove(m_dirs_db, owner, row.file_id, row.sign, row.last_modified);
            } else if (row.type == Dfs::FileType::File && row.state == Dfs::FileState::Ready &&
                       (!exists || (dfs && dfs->load_manager().has_read_storage({owner, row.file_id})))) {
                // Not held, or held in part by a download its peers left:
                // this peer holds it whole, so it is asked for from here.
                missing.push_back(row);
            }
        }

        // Gives back only rows that were new or newer here. A Ready file that is already in the
        // catalogue but not on disk is not among them, which is why missing is gathered apart.
        const std::vector<Dfs::DirRow> inserted = ActorSpace::add_dir_rows(m_dirs_db, rows);
        m_merged_rows += inserted.size();
        if (!inserted.empty()) {
            std::uint64_t newest = 0;
            for (const Dfs::DirRow& row : inserted) newest = std::max(newest, row.last_modified);
            const auto mark = DirsSpace::read_max_last_modified(m_dirs_db);
            // As in update_dirs, only a time above the highest stored mark is written.
            if (mark && *mark < newest) DirsSpace::update(m_dirs_db, owner, newest);
            if (dfs)
                for (const Dfs::DirRow& row : inserted)
                    if (row.type == Dfs::FileType::Folder) emit dfs->added(owner, row);
        }
        // The rows are stored by now, so a node being switched off gives up only the downloads.
        if (!node_enabled) return;
        if (!dfs) continue;

        LoadManager& loads = dfs->load_manager();
        // For the network's own actor all verified rows go on to loading, whether new here or not,
        // and a row named Usernames is requested directly through the controller.
        if (owner == network_id) {
            std::vector<Dfs::DirRow> rest;
            for (const Dfs::DirRow& row : rows) {
                if (row.name == "Usernames")
                    dfs->request_file(owner, row.file_id);
                else
                    rest.push_back(row);
            }
            loads.add_downloads(owner, rest, peer_identifier);
        } else {
            loads.add_downloads(owner, inserted, peer_identifier);
            loads.add_downloads(owner, missing, peer_identifier);
        }
    }
}

// ---------------------------------------------------------------------------
// Marks

void DirsManager::network_request_sync(const Responder& responder) {
    // Answers with the highest mark held here. network_response_sync is the counterpart: given
    // such a time, it sends back the marks above it.
    const auto mark = DirsSpace::read_max_last_modified(m_dirs_db);
    if (!mark) {
        // A peer's request never stops this node: the request is dropped.
        LOG_MESSAGE(LogLevel::Critical, "[Dfs] Sync error: {}", mark.error());
        return;
    }
    if (!responder.network_manager) return;
    (void)responder.send(*mark, MessageType::DfsSyncDirs, SendMode::Focused, MessageStatus::Response);
}

void DirsManager::network_response_sync(std::uint64_t time, const Responder& responder) {
    // The margin sends again marks set up to five minutes before the given time, so that one that
    // arrived a little late is not passed over. A time of 1000000 becomes 700000; one of 300000 or
    // less is used as it is, which keeps the subtraction from wrapping round.
    const std::uint64_t since = time > kMarkMarginMs ? time - kMarkMarginMs : time;
    const auto rows = DirsSpace::read_rows_since(m_dirs_db, since);
    if (!rows || rows->empty()) return;
    (void)responder.send(*rows, MessageType::DfsSyncDirsRows, SendMode::Focused, MessageStatus::Response);
}

// ---------------------------------------------------------------------------
// Conversion of the older per-owner catalogue files

void DirsManager::old_dfs_to_new_dfs_converter() {
    // The marker file ends this at once on later starts. A filesystem error caught through ec
    // returns before the marker is written, so the next start scans again. Otherwise each owner
    // folder's .dir file is copied into the catalogue and deleted only after convert_dir_file
    // returned true.
    const fs::path folder{std::string(Dfs::store_folder)};
    std::error_code ec;
    const auto fail = [](const std::error_code& error) {
        LOG_MESSAGE(LogLevel::Critical, "DirsManager::old_dfs_to_new_dfs_converter, filesystem error: {}",
                    error.message());
    };
    const bool marked = fs::exists(kMarkerPath, ec);
    if (ec) return fail(ec);
    if (marked) {
        LOG_MESSAGE(LogLevel::None, "DirsManager::old_dfs_to_new_dfs_converter, .converted file already exists.");
        return;
    }
    if (!fs::is_directory(folder, ec)) {
        LOG_MESSAGE(LogLevel::Critical, "DirsManager::old_dfs_to_new_dfs_converter, directory {} not exist.",
                    Dfs::store_folder);
        return;
    }
    emit convertion_started();

    std::size_t total = 0;
    // increment(ec) reports an error through ec instead of throwing; the error ends the loop and
    // is looked at right after it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++total;
    if (ec) return fail(ec);
    LOG_MESSAGE(LogLevel::None, "Total entries: {}", total);

    std::size_t processed = 0;
    std::size_t deleted = 0;
    // The folders are listed before any is touched, because the loop below deletes some, and it is
    // not specified whether a directory iterator sees such changes.
    std::vector<fs::path> owner_folders;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool is_folder = it->is_directory(ec);
        if (ec) return fail(ec);
        if (is_folder) owner_folders.push_back(it->path());
    }
    if (ec) return fail(ec);

    for (const fs::path& owner_folder : owner_folders) {
        // The folder's name serves as the owner's id, which the rows read from .dir do not carry.
        const std::string owner = owner_folder.filename().string();
        const fs::path dir_file = owner_folder / ".dir";
        const bool has_file = fs::exists(dir_file, ec);
        if (ec) return fail(ec);
        if (has_file) {
            ++processed;
            if (convert_dir_file(dir_file, owner)) {
                // A code of its own, so that a failed deletion is only logged and does not end the
                // whole conversion.
                std::error_code remove_error;
                if (fs::remove(dir_file, remove_error)) {
                    LOG_MESSAGE(LogLevel::None, "DirsManager::old_dfs_to_new_dfs_converter, file deleted {}.",
                                dir_file.string());
                    ++deleted;
                } else {
                    LOG_MESSAGE(LogLevel::Critical,
                                "DirsManager::old_dfs_to_new_dfs_converter, file deletion '{}' error: {}",
                                dir_file.string(), remove_error.message());
                }
            } else {
                LOG_MESSAGE(LogLevel::Critical,
                            "DirsManager::old_dfs_to_new_dfs_converter, copy data error. File is not deleted: {}",
                            dir_file.string());
            }
        }
        // Asked after the .dir file may have gone, so a folder that held nothing else is removed
        // as well.
        const bool empty = fs::is_empty(owner_folder, ec);
        if (ec) return fail(ec);
        if (empty) {
            fs::remove(owner_folder, ec);
            if (ec) return fail(ec);
            LOG_MESSAGE(LogLevel::None, "DirsManager::old_dfs_to_new_dfs_converter, empty folder deleted {}.",
                        owner_folder.string());
        }
    }

    std::ofstream marker(kMarkerPath, std::ios::trunc);
    if (marker) {
        marker << "DFS converted\n";
        LOG_MESSAGE(LogLevel::None, "DirsManager::old_dfs_to_new_dfs_converter, .converted file created.");
    } else {
        LOG_MESSAGE(LogLevel::None, "DirsManager::old_dfs_to_new_dfs_converter, .converted file cannot be created.");
    }
    marker.close();
    LOG_MESSAGE(LogLevel::None,
                "DirsManager::old_dfs_to_new_dfs_converter, work done. Proccessed files: {}, Deleted files: {}.",
                processed, deleted);
    emit convertion_finished();
}

// True means that the old table was read and its rows were offered to the catalogue, not that each
// one was taken.
bool DirsManager::convert_dir_file(const fs::path& dir_file, const std::string& owner) {
    DbConnector old(dir_file, DbConnectorType::Regular);
    if (!old.open()) {
        LOG_MESSAGE(LogLevel::Critical, "DirsManager::old_dfs_to_new_dfs_converter, Can't open .dir file");
        return false;
    }
    auto rows = old.select_checked("SELECT file_id, prev_file_id, actor_id, hash, folder, name, size, created, "
                                   "last_modified, type, encryption, state, sign FROM Files;");
    old.close();
    // A table that cannot be read is not copied: the file stays for a later
    // look rather than being deleted as converted.
    if (!rows) return false;

    // The mutex is held for the whole transaction, so that other threads' statements do not end up
    // inside it.
    std::lock_guard lock(m_dirs_db->database_mutex());
    const bool in_transaction = m_dirs_db->query("BEGIN TRANSACTION");
    // insert, unlike replace, leaves a row that the catalogue already has as it is, so a second
    // run over the same file does not overwrite newer data.
    for (DbRow& row : *rows) {
        row["owner_id"] = owner;
        const auto prev = row.find("prev_file_id");
        // The UNIQUE column would take only one empty text, so an empty predecessor is dropped and
        // becomes NULL, the mark of a chain's first row.
        if (prev != row.end() && prev->second.empty()) row.erase(prev);
        try {
            (void)m_dirs_db->insert(std::string(Dfs::file_table), row);
        } catch (const std::exception&) {
            // A cell that its column's type cannot take: the row is skipped.
        }
    }
    if (in_transaction) (void)m_dirs_db->query("COMMIT");
    return true;
}
