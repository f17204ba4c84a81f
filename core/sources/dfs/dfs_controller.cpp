/*
 * Runs a node's file store: it adds, seals, exports and removes files, answers peers about them,
 * and keeps size counters and watch lists. A plain file is a catalogue row plus a stored copy; a
 * local addition writes the copy first, then the signed row, then emits signals and announces the
 * row. Rows announced by peers are checked against the owner's signature before they are stored,
 * and their content follows later through the load manager. m_mutex guards the counters, the file
 * sets and the name cache, and is released before signals are emitted or packets sent.
 */
#include "dfs/dfs_controller.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>

#include <boost/random/mersenne_twister.hpp>
#include <QMetaType>

#include "chain/actor_index.h"
#include "chain/actor.h"
#include "dfs/dfs_utils.h"
#include "dfs/dir_row_forms.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/file_data.h"
#include "dfs/file_link.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/encoding.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"
#include "utils/system_info.h"
#include "utils/thread_pool_boost.h"

namespace {

using namespace Dfs::Tables::DirsFile;
namespace fs = std::filesystem;
using Dfs::DfsError;

// The one-time step of the synchronisation job, shared by the process.
std::once_flag g_check_once;

// Reads an unsigned number from a cell and sets ok to false on a missing, empty or malformed one.
// Once ok is false, later calls return 0 at once, so a caller can read several cells with one
// flag.
std::uint64_t read_cell(const DbRow& row, const char* name, bool& ok) {
    if (!ok) return 0;
    const auto cell = row.find(name);
    if (cell == row.end() || cell->second.empty()) {
        ok = false;
        return 0;
    }
    try {
        std::size_t used = 0;
        const std::uint64_t value = std::stoull(cell->second, &used);
        // stoull stops at the first character that isn't part of the number: "12ab" gives 12 with
        // used at 2 of 4, and is refused here.
        if (used != cell->second.size()) ok = false;
        return ok ? value : 0;
    } catch (const std::exception&) {
        ok = false;
        return 0;
    }
}

Utils::unexpected<DfsError> fail(DfsError error) { return Utils::unexpected(error); }

// The view borrows the string's bytes, so the string has to outlive it.
Cryptography::ByteView bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string text_of(const Cryptography::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Deletes a stored copy left behind by a failed addition; a copy that
// cannot be deleted stays, without a row that names it.
void discard_copy(const fs::path& path) {
    std::error_code ec;
    // The error code overload keeps a failed deletion from throwing over the error the caller is
    // about to report.
    fs::remove(path, ec);
}

// A name read from a row is joined to a folder only when it is a plain file
// name: no separator, no "..", none of the portable name rules broken.
bool joinable_name(const std::string& name) {
    return Utils::validate_file_name(name).has_value() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

} // namespace

DfsController::DfsController(OstrelNode* node) : QObject(node), m_node(node) {
    // Queued signal connections copy their arguments through Qt's meta-type system, so these types
    // are registered before such a connection has to deliver them.
    qRegisterMetaType<Dfs::DirRow>("Dfs::DirRow");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<ActorId>("ActorId");
    qRegisterMetaType<DbRow>("DbRow");
    qRegisterMetaType<HistoricalCollectionRow>("HistoricalCollectionRow");

    m_synchronized_owners.insert(Dfs::synchronized_owner());
    m_dirs_manager = std::make_unique<DirsManager>(node);
    m_load_manager = std::make_unique<LoadManager>(node, nullptr);

    // update_size reads through dirs_db, so the directory manager has to exist by now.
    const Dfs::DfsSize size = update_size();
    LOG_MESSAGE(LogLevel::None, "[Dfs] Size: {}", size);

    std::uint64_t available = 0;
    {
        const std::int64_t free_bytes = Dfs::data_folder_free_space();
        // A negative free-space figure becomes 0, as the cast alone would turn it into a huge
        // unsigned number.
        const std::uint64_t free = free_bytes > 0 ? static_cast<std::uint64_t>(free_bytes) : 0;
        const std::uint64_t local = local_size();
        // A maximum of 0 sets no limit of its own, so only the free disk space counts.
        if (m_max_size == 0) {
            available = free;
        } else {
            const std::uint64_t room = local >= m_max_size ? 2147483648ull : m_max_size - local;
            available = std::min(free, room);
        }
        LOG_MESSAGE(LogLevel::None, "[Dfs] Started. Current size: {}, available: {}", local, available);
    }

    if (node && node->actor_index()) {
        // The actor index is the context object, so the connection ends with the index; the lambda
        // captures nothing and doesn't need this controller. A direct connection makes the folder
        // in the emitting thread before the emit returns.
        connect(
            node->actor_index(), &ActorIndex::actorSaved, node->actor_index(),
            [](ActorId actor_id) {
                try {
                    Dfs::create_actor_dir(actor_id);
                } catch (const std::filesystem::filesystem_error& error) {
                    // A folder that cannot be made now is made again by the
                    // merge that first stores a row of this owner.
                    LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't create folder of actor {}: {}", actor_id, error.what());
                }
            },
            Qt::DirectConnection);
    }
    // Connected directly, so waitDownloaded is emitted before the emit of downloaded returns.
    connect(this, &DfsController::downloaded, this, &DfsController::on_downloaded, Qt::DirectConnection);
    // Every run starts light, whatever ".settings" held: full mode is chosen
    // for a run by the console's option or the user's switch, and the
    // start-up's disk check may force light again.
    set_mode(DfsMode::Light);
}

DfsController::~DfsController() {
    LOG_MESSAGE(LogLevel::None, "DfsController::~DfsController()");
    // Jobs capture this controller and use its managers, so they are stopped before the managers
    // are destroyed.
    stop_jobs();
    m_load_manager.reset();
    m_dirs_manager.reset();
}

void DfsController::stop_jobs() {
    m_jobs.stop();
    if (m_dirs_manager) m_dirs_manager->stop_jobs();
    if (m_load_manager) m_load_manager->stop();
}

void DfsController::set_mode(DfsMode mode) {
    LOG_MESSAGE(LogLevel::None, "[Dfs] Set mode to {}", mode);
    // The mode takes effect in memory first; the result of writing the settings is dropped, so a
    // failure there doesn't undo the switch.
    m_mode.store(mode);
    (void)Utils::update_settings([mode](OstrelSettings& settings) { settings.dfs_mode = mode; });
}

std::shared_ptr<DbConnector> DfsController::dirs_db() const {
    return m_dirs_manager ? m_dirs_manager->dirs_db() : nullptr;
}

std::optional<std::vector<Dfs::DirRow>> DfsController::folder_files(const ActorId& owner,
                                                                    const std::string& folder_id) {
    return ActorSpace::read_folder_files(dirs_db(), owner, folder_id);
}

std::optional<std::vector<Dfs::DirRow>> DfsController::files_of_type(const ActorId& owner) {
    return ActorSpace::read_folders(dirs_db(), owner);
}

// Recounts both totals from the catalogue: the total sums the size of each row, the local one only
// of rows in the Ready state. With Ready rows of 10 and 20 and a Known row of 5, the total is 35
// and the local size 30.
Dfs::DfsSize DfsController::update_size() {
    const auto rows = dirs_db()->select(
        fmt::format("SELECT SUM(CASE WHEN state = {} THEN size ELSE 0 END) as size_taken, SUM(size) as size_total FROM {}",
                    static_cast<int>(Dfs::FileState::Ready), Dfs::file_table));
    if (rows.empty()) return {};
    Dfs::DfsSize size;
    bool ok = true;
    size.all = read_cell(rows.front(), "size_total", ok);
    size.local = read_cell(rows.front(), "size_taken", ok);
    // The query runs before the lock is taken, so other threads aren't held up by the database.
    std::lock_guard lock(m_mutex);
    m_total_size = size.all;
    m_local_size = size.local;
    return size;
}

std::uint64_t DfsController::local_size() const {
    std::lock_guard lock(m_mutex);
    return m_local_size;
}

std::uint64_t DfsController::total_size() const {
    std::lock_guard lock(m_mutex);
    return m_total_size;
}

void DfsController::request_dfs_size(const ActorId& actor) {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    (void)network->send(Dfs::Packets::RequestDfsSize{actor}, MessageType::RequestDfsSize, SendMode::Neighbours,
                        MessageStatus::Request, Responder{});
}

void DfsController::network_request_dfs_size(const ActorId& actor, const Responder& responder) {
    (void)responder.send(Dfs::Packets::ResponseDfsSize{actor, local_size()}, MessageType::ResponseDfsSize,
                         SendMode::Focused, MessageStatus::Response);
}

// The peer's identifier is moved into the job, which may run after the caller has returned.
void DfsController::start_sync(std::string peer_identifier) {
    Dfs::post_job(m_jobs, [this, peer = std::move(peer_identifier)] {
        if (!node_enabled) return;
        // The check runs once in the process, for whichever peer comes first; a job that arrives
        // during it waits, and later ones go straight to the catalogue request.
        std::call_once(g_check_once, [&] { check_stored_files(peer); });
        m_dirs_manager->request_sync_all(peer);
    });
}

// Walks the catalogue and asks peers for the state of entries that need fetching or refreshing.
// The answers arrive in network_file_state_response, which queues the downloads.
void DfsController::check_stored_files(const std::string& peer_identifier) {
    const auto db = dirs_db();
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    const auto owners = DirsSpace::read_all(db);
    for (const auto& owner_row : *owners) {
        const ActorId& owner = owner_row.actor_id;
        const bool keep_files = mode() != DfsMode::Light || is_synchronized(owner);
        const auto rows = ActorSpace::read_rows_since(db, owner, 0, "");
        for (const Dfs::DirRow& row : *rows) {
            // In light mode the content of plain files is fetched only for synchronised owners;
            // rows of other types are followed for the other owners as well.
            if (row.type == Dfs::FileType::File && !keep_files) continue;
            if (row.state == Dfs::FileState::Removed) continue;
            if (row.state == Dfs::FileState::Ready) {
                const auto path = Dfs::stored_file_path(owner, row.file_id);
                if (!path) continue;
                if (row.type == Dfs::FileType::File) {
                    std::error_code ec;
                    const bool exists = std::filesystem::exists(*path, ec);
                    const auto size = exists ? std::filesystem::file_size(*path, ec) : 0;
                    // A plain file passes when it exists with the right size; its hash isn't
                    // computed here, which spares reading each file through. A row of another type
                    // has no such test, so its state is asked for even when it is Ready.
                    if (exists && !ec && size == row.size) continue;
                }
            }
            if (!network) continue;
            Responder responder;
            responder.network_manager = network;
            const Dfs::FileLink link{owner, row.file_id};
            if (!peer_identifier.empty()) {
                responder.receiver_identifiers.insert(peer_identifier);
                (void)network->send(link, MessageType::DfsFileState, SendMode::Focused, MessageStatus::Request,
                                    responder);
            } else {
                (void)network->send(link, MessageType::DfsFileState, SendMode::Neighbours, MessageStatus::Request,
                                    Responder{});
            }
        }
    }
}

// The entry stays until on_downloaded sees this file, removes it and emits waitDownloaded.
void DfsController::add_awaited_file(const ActorId& owner, const std::string& file_id) {
    std::lock_guard lock(m_mutex);
    m_awaited_files.emplace(owner, file_id);
}

// True for the node's network id, for the actors of the current profile, and for owners in the
// set. The first two are looked up on each call, so switching the profile changes the answer
// without touching the set.
bool DfsController::is_synchronized(const ActorId& owner) {
    if (m_node && owner == m_node->network_id()) return true;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (accounts && accounts->has_current_profile()) {
        for (const ActorId& id : accounts->actor_ids())
            if (id == owner) return true;
    }
    // Taken only here, so the account controller isn't called with the mutex held.
    std::lock_guard lock(m_mutex);
    return m_synchronized_owners.contains(owner);
}

void DfsController::add_synchronized_owner(const ActorId& owner) {
    std::lock_guard lock(m_mutex);
    m_synchronized_owners.insert(owner);
}

// Drops the stored copy but keeps the row, which goes back to Known. The state is changed first,
// so a failed deletion leaves a spare file instead of a Ready row without one.
void DfsController::remove_local_copy(const ActorId& owner, const std::string& file_id) {
    ActorSpace::update_state(dirs_db(), owner, file_id, Dfs::FileState::Known);
    const auto path = Dfs::stored_file_path(owner, file_id);
    if (path) {
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        // A file that is already gone is the wanted result; another failure is thrown to the
        // caller.
        if (ec && ec != std::errc::no_such_file_or_directory) throw std::filesystem::filesystem_error("remove", *path, ec);
    }
    emit localRemoved(owner, file_id);
}

void DfsController::request_file(const ActorId& owner, const std::string& file_id) {
    LOG_MESSAGE(LogLevel::None, "[Dfs] Request file: {} / {}", owner, file_id);
    {
        std::lock_guard lock(m_mutex);
        // The pair is listed before the question goes out, so a quick answer can't arrive ahead of
        // it.
        m_requested_files.emplace(owner, file_id);
    }
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    (void)network->send(Dfs::FileLink{owner, file_id}, MessageType::DfsFileState, SendMode::Neighbours,
                        MessageStatus::Request, Responder{});
}

// The set getters return copies, so callers can walk them without holding the mutex.
std::set<DfsController::FilePair> DfsController::requested_files() const {
    std::lock_guard lock(m_mutex);
    return m_requested_files;
}

std::set<DfsController::FilePair> DfsController::priority_files() const {
    std::lock_guard lock(m_mutex);
    return m_priority_files;
}

std::set<DfsController::FilePair> DfsController::awaited_files() const {
    std::lock_guard lock(m_mutex);
    return m_awaited_files;
}

std::set<ActorId> DfsController::synchronized_owners() const {
    std::lock_guard lock(m_mutex);
    return m_synchronized_owners;
}

// Testing and removing in one locked step lets only one of several callers get true for the same
// request.
bool DfsController::take_requested_file(const FilePair& pair) {
    std::lock_guard lock(m_mutex);
    return m_requested_files.erase(pair) > 0;
}

void DfsController::on_downloaded(const ActorId& owner, const Dfs::DirRow& row) {
    {
        std::lock_guard lock(m_mutex);
        if (m_awaited_files.empty()) return;
        // Erasing the pair is also the test for it, so only the call that removes it goes on to
        // emit. The lock ends with this block, which lets a slot call back into this controller.
        if (m_awaited_files.erase({owner, row.file_id}) == 0) return;
    }
    emit waitDownloaded(owner, row);
}

bool DfsController::has_room_for(std::uint64_t bytes, const std::string& what) {
    const std::int64_t free = Dfs::data_folder_free_space();
    // A negative figure can't be compared, so the work is let through and the write itself
    // decides. With 100 bytes free, a need of 100 is accepted and 101 refused.
    if (free < 0 || static_cast<std::uint64_t>(free) >= bytes) return true;
    const std::string text = Dfs::disk_full_text(bytes, free);
    LOG_MESSAGE(LogLevel::Critical, "[Dfs] {}: {}", what, text);
    emit diskFull(text);
    return false;
}

void DfsController::add_sizes(std::uint64_t bytes) {
    std::lock_guard lock(m_mutex);
    m_local_size += bytes;
    m_total_size += bytes;
}

// ---------------------------------------------------------------------------
// Local file operations

const Actor<KeyPrivate>* DfsController::profile_actor(const ActorId& id) const {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return nullptr;
    // The returned pointer refers to an actor of the current profile, so it must not be kept
    // beyond that profile. Null means that the private key isn't available here.
    const auto found = accounts->current_profile().find_actor(id);
    return found ? &found->get() : nullptr;
}

// The id is a hash over the text, the clock in ticks and a value generated from those ticks. It
// doesn't depend on the file's content, so adding the same file again later gives it another id.
std::string DfsController::unique_file_id(const std::string& text) {
    using namespace std::chrono;
    // 100 ns ticks since 1970, whatever the clock's own resolution.
    const std::int64_t ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
                                   system_clock::now().time_since_epoch())
                                   .count();
    boost::random::mt11213b generator(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
    const std::uint32_t value = static_cast<std::uint32_t>(generator()) >> 1;
    std::string joined = text + std::to_string(ticks);
    // The 31-bit value goes in low byte first, whatever the machine's byte order: 0x01020304 is
    // appended as 04 03 02 01.
    for (int i = 0; i < 4; ++i) joined.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    return Utils::calculate_hash(joined);
}

// Encrypts a text in the way the kind asks and returns it as base64url, so that a catalogue row
// can hold it as text. The security data has to be the variant that matches the kind, or
// IncorrectSecurityData comes back.
Utils::expected<std::string, DfsError> DfsController::seal_name(const std::string& text, int kind,
                                                                const Dfs::DataSecurityVariant* security) {
    switch (static_cast<Dfs::DataSecurity>(kind)) {
    case Dfs::DataSecurity::Self: {
        const auto* self = security ? std::get_if<Dfs::DataSecuritySelf>(security) : nullptr;
        if (!self) return fail(DfsError::IncorrectSecurityData);
        const Actor<KeyPrivate>* actor = profile_actor(self->actor_id);
        if (!actor) return fail(DfsError::Unknown);
        const auto sealed = actor->key_.encrypt(bytes_of(text));
        if (!sealed) return fail(DfsError::IncorrectEncryption);
        return Utils::to_base64url(text_of(*sealed));
    }
    case Dfs::DataSecurity::Actor: {
        const auto* pair = security ? std::get_if<Dfs::DataSecurityActor>(security) : nullptr;
        if (!pair) return fail(DfsError::IncorrectSecurityData);
        // The sender's private key and the receiver's public key are both needed, so the sender
        // must be in the current profile while the receiver is looked up in the actor index.
        const Actor<KeyPrivate>* sender = profile_actor(pair->sender_id);
        if (!sender) return fail(DfsError::Unknown);
        ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
        if (!actors) return fail(DfsError::IncorrectEncryption);
        const Actor<KeyPublic> receiver = actors->get_actor_requesting(pair->receiver_id);
        const auto sealed = sender->key_.encrypt_to(bytes_of(text), receiver.key_.public_key());
        if (!sealed) return fail(DfsError::IncorrectEncryption);
        return Utils::to_base64url(text_of(*sealed));
    }
    case Dfs::DataSecurity::Key: {
        const auto* key = security ? std::get_if<Dfs::DataSecurityKey>(security) : nullptr;
        if (!key) return fail(DfsError::IncorrectSecurityData);
        const auto sealed = Cryptography::encrypt_symmetric(bytes_of(text), key->key, false);
        if (!sealed) return fail(DfsError::IncorrectEncryption);
        return Utils::to_base64url(text_of(*sealed));
    }
    default:
        // A kind without sealing returns the text as it is.
        return text;
    }
}

// Seals the name and, where it applies, the folder id of one entry with the same security data.
// Kinds other than Self, Actor and Key return both unchanged.
DfsController::NameResult DfsController::protect_name(const std::string& name,
                                                      const std::optional<std::string>& folder, int kind,
                                                      const Dfs::DataSecurityVariant* security) {
    const auto kind_value = static_cast<Dfs::DataSecurity>(kind);
    if (kind_value != Dfs::DataSecurity::Self && kind_value != Dfs::DataSecurity::Actor &&
        kind_value != Dfs::DataSecurity::Key)
        return std::pair{name, folder};
    const auto sealed = seal_name(name, kind, security);
    if (!sealed) return fail(sealed.error());
    std::optional<std::string> sealed_folder = folder;
    // The fixed kind folders (":Contracts" ...) stay readable.
    if (folder && !folder->empty() && folder->front() != ':') {
        const auto hidden = seal_name(*folder, kind, security);
        if (!hidden) return fail(DfsError::IncorrectEncryption);
        sealed_folder = *hidden;
    }
    return std::pair{*sealed, sealed_folder};
}

// Gives the folder id in readable form, so that entries with sealed and plain folders can be
// compared. A valid file id or a fixed folder is taken as plain, and whatever can't be opened
// comes back as stored.
std::string DfsController::held_folder(const ActorId& owner, const Dfs::DirRow& row) const {
    std::string folder = row.folder.value_or(std::string());
    // A sealed upload into a folder carries the folder id sealed as well.
    if (!row.encryption || folder.empty() || folder.front() == ':' || Dfs::is_valid_file_id(folder)) return folder;
    const Actor<KeyPrivate>* holder = profile_actor(owner);
    const auto sealed = Utils::from_base64url(folder);
    if (!holder || !sealed || sealed->empty()) return folder;
    const auto opened = holder->key_.decrypt(bytes_of(*sealed));
    return opened ? text_of(*opened) : folder;
}

// Looks for a name in one folder among rows that aren't Removed. Both the stored name and its
// decrypted form are compared, so a sealed "notes" blocks a plain "notes" as well. The folder is
// compared first, which spares decrypting names that lie elsewhere.
bool DfsController::name_held(const ActorId& owner, const std::string& name, const std::string& folder) const {
    const auto rows = ActorSpace::read_rows_since(dirs_db(), owner, 0,
                                                  fmt::format("AND state != {}", static_cast<int>(Dfs::FileState::Removed)));
    // Unknown: refused rather than a second entry of that name.
    if (!rows) return true;
    const Actor<KeyPrivate>* holder = profile_actor(owner);
    for (const Dfs::DirRow& row : *rows) {
        std::string held = held_folder(owner, row);
        // The kind folders (":Contracts" ...) lie at the top level.
        if (!held.empty() && held.front() == ':') held.clear();
        if (held != folder) continue;
        if (row.name == name) return true;
        const auto sealed = Utils::from_base64url(row.name);
        // Without the owner's key only the stored form of a name can be compared.
        if (!holder || !sealed || sealed->empty()) continue;
        const auto opened = holder->key_.decrypt(bytes_of(*sealed));
        if (opened && text_of(*opened) == name) return true;
    }
    return false;
}

DfsController::RowResult DfsController::load_file(const ActorId& owner, const ActorId& actor, const fs::path& path,
                                                  const std::string& folder, const std::string& name, int kind,
                                                  const Dfs::DataSecurityVariant* security) {
    return add_file(owner, actor, path, folder, name, kind, security, std::string());
}

// Adds a copy of a stored file sealed for the receiving owner. For another owner it lands at the
// top level under the row's name; for the same owner it keeps its folder and passes its own id as
// the one to leave out of the duplicate check. The source row and its copy aren't removed here.
DfsController::RowResult DfsController::reseal_file(const ActorId& from, const Dfs::DirRow& row, const ActorId& to) {
    const auto source = Dfs::stored_file_path(from, row.file_id);
    if (!source) return fail(DfsError::NotFile);
    const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{to};
    if (from != to)
        return add_file(to, to, *source, std::string(), row.name, static_cast<int>(Dfs::DataSecurity::Self),
                        &security, std::string());
    // Sealing a file of the same owner replaces it: its plain row is not a
    // second file of that name.
    return add_file(to, to, *source, row.folder.value_or(std::string()), row.name,
                    static_cast<int>(Dfs::DataSecurity::Self), &security, row.file_id);
}

// Checks the source, writes the stored copy, seals the name, hashes the copy, and then adds the
// signed row. The row comes only once the content is complete, so a failure on the way leaves no
// row that names a missing or partial copy. Signals and the announcement follow when the row is in
// the catalogue.
DfsController::RowResult DfsController::add_file(const ActorId& owner, const ActorId& actor, const fs::path& path,
                                                 const std::string& folder, const std::string& name, int kind,
                                                 const Dfs::DataSecurityVariant* security,
                                                 const std::string& replaced) {
    const auto db = dirs_db();
    // Names with a single quote are refused before the catalogue is searched for them, as a quote
    // ends a text literal in SQL.
    if (folder.find('\'') != std::string::npos || name.find('\'') != std::string::npos)
        return fail(DfsError::InvalidName);

    if (kind == static_cast<int>(Dfs::DataSecurity::Self)) {
        // A sealed name can't be found by comparing it with the stored text, so this search opens
        // the stored names as it goes.
        const auto found = named_row(owner, name, replaced);
        if (found && held_folder(owner, *found) == folder) return fail(DfsError::DirDuplicate);
    } else if (ActorSpace::find_by_name(db, owner, folder, name)) {
        return fail(DfsError::DirDuplicate);
    }

    const auto source = Utils::normalized_path(path);
    if (!source) return fail(DfsError::NotFile);
    const auto readable = Utils::is_readable(*source);
    if (!readable || !*readable) return fail(DfsError::NotReadable);
    const auto first_size = Utils::file_size(*source);
    if (!first_size) return fail(DfsError::NotFile);
    if (*first_size > max_file_size) return fail(DfsError::MaxFileSize);
    if (!Utils::validate_file_name(name)) {
        LOG_MESSAGE(LogLevel::None, "[Dfs] Can't load file: invalid name");
        return fail(DfsError::InvalidName);
    }
    if (!Utils::path_exists(*source)) {
        LOG_MESSAGE(LogLevel::None, "[Dfs] Can't load file: file doesn't exist");
        return fail(DfsError::NotExists);
    }
    const auto regular = Utils::is_regular_file(*source);
    if (!regular || !*regular) {
        LOG_MESSAGE(LogLevel::None, "[Dfs] This is not a file");
        return fail(DfsError::NotFile);
    }
    {
        // An actual open is the final test of readability; the scope closes the file again before
        // it is copied.
        std::ifstream probe(*source, std::ios::binary);
        if (!probe) {
            LOG_MESSAGE(LogLevel::None, "[Dfs] Can't read file");
            return fail(DfsError::NotReadable);
        }
    }
    // Measured again after the checks, so the space test below works with the latest size.
    const auto source_size = Utils::file_size(*source);
    if (!source_size) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't size file");
        return fail(DfsError::NotReadable);
    }

    // The stored copy takes the file's bytes (a sealed one a little more,
    // which a failed write below tells).
    const std::uint64_t needed = *source_size;
    if (!has_room_for(needed, fmt::format("Can't load file {}", name))) return fail(DfsError::StorageFull);
    // A write that fails on a disk filled meanwhile is told as such, not as
    // a fault of the encryption or of the folder.
    const auto failed_write = [&](DfsError error) {
        return has_room_for(needed, fmt::format("Can't load file {}", name)) ? fail(error)
                                                                              : fail(DfsError::StorageFull);
    };

    const std::string file_id = unique_file_id(path.string());
    try {
        Dfs::create_actor_dir(owner);
    } catch (const std::exception& error) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Failed to create directory: {}", error.what());
        return fail(DfsError::NotWritable);
    }
    const auto target = Dfs::stored_file_path(owner, file_id);
    if (!target) return fail(DfsError::NotWritable);

    switch (static_cast<Dfs::DataSecurity>(kind)) {
    case Dfs::DataSecurity::None: {
        std::error_code ec;
        // With copy_options::none an existing target is an error, so a stored copy isn't
        // overwritten.
        fs::copy_file(*source, *target, fs::copy_options::none, ec);
        if (ec) {
            LOG_MESSAGE(LogLevel::Warning, "[Dfs] Copy error: {}", ec.message());
            // The partial copy is removed first, so that failed_write compares the full size with
            // the space that is free without it.
            discard_copy(*target);
            return failed_write(DfsError::NotWritable);
        }
        break;
    }
    case Dfs::DataSecurity::Self: {
        const auto* self = security ? std::get_if<Dfs::DataSecuritySelf>(security) : nullptr;
        if (!self) return fail(DfsError::IncorrectSecurityData);
        const Actor<KeyPrivate>* sealer = profile_actor(self->actor_id);
        if (!sealer) return fail(DfsError::Unknown);
        if (!sealer->key_.encrypt_file(*source, *target)) {
            discard_copy(*target);
            return failed_write(DfsError::IncorrectEncryption);
        }
        break;
    }
    case Dfs::DataSecurity::Actor: {
        const auto* pair = security ? std::get_if<Dfs::DataSecurityActor>(security) : nullptr;
        if (!pair) return fail(DfsError::IncorrectSecurityData);
        const Actor<KeyPrivate>* sender = profile_actor(pair->sender_id);
        if (!sender) return fail(DfsError::Unknown);
        ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
        if (!actors) return fail(DfsError::IncorrectEncryption);
        const Actor<KeyPublic> receiver = actors->get_actor_requesting(pair->receiver_id);
        if (!sender->key_.encrypt_file_to(*source, *target, receiver.key_.public_key())) {
            discard_copy(*target);
            return failed_write(DfsError::IncorrectEncryption);
        }
        break;
    }
    case Dfs::DataSecurity::Key: {
        const auto* key = security ? std::get_if<Dfs::DataSecurityKey>(security) : nullptr;
        if (!key) return fail(DfsError::IncorrectSecurityData);
        if (!Cryptography::encrypt_file_symmetric(*source, *target, key->key, Cryptography::kFileChunkSize)) {
            discard_copy(*target);
            return failed_write(DfsError::IncorrectEncryption);
        }
        break;
    }
    default:
        return fail(DfsError::IncorrectSecurityData);
    }

    // From here on a failure also removes the copy just written.
    const auto protected_name = protect_name(name, folder.empty() ? std::nullopt : std::optional(folder), kind, security);
    if (!protected_name) {
        discard_copy(*target);
        return fail(protected_name.error());
    }
    // Hashes and size are taken from the stored copy, not from the source, so for a sealed file
    // they describe the encrypted bytes.
    const auto hashes = Utils::calculate_file_hashes(*target, Dfs::fragment_size);
    const auto stored_size = Utils::file_size(*target);
    if (!hashes || !stored_size) {
        discard_copy(*target);
        return fail(DfsError::Unknown);
    }

    Dfs::DirRow row;
    row.actor_id = actor;
    row.owner_id = owner;
    row.file_id = file_id;
    row.prev_file_id = std::string();
    row.hash = hashes->whole;
    row.fragment_hashes = hashes->parts;
    row.folder = protected_name->second;
    row.name = protected_name->first;
    row.size = *stored_size;
    row.type = Dfs::FileType::File;
    row.encryption = kind != static_cast<int>(Dfs::DataSecurity::None);
    row.state = Dfs::FileState::Ready;

    const Actor<KeyPrivate>* author = profile_actor(actor);
    if (!author) {
        discard_copy(*target);
        return fail(DfsError::NoAuthorActor);
    }
    // Peers check a catalogue row against its owner's key, whoever wrote it;
    // an owner whose key the profile lacks keeps the author's signature.
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    if (!ActorSpace::add_dir_row(db, owner, row, owner_actor ? *owner_actor : *author)) {
        discard_copy(*target);
        return fail(DfsError::DirError);
    }

    add_sizes(*source_size);
    m_dirs_manager->update_dirs(owner, row.last_modified);
    emit stored(owner, row);
    emit added(owner, row);
    announce_file(owner, row);
    m_load_manager->notify_file(owner, file_id);
    emit uploadProgress(owner, file_id, 0);
    return row;
}

// Writes the bytes to a file under tmp and takes it through load_file, so data from memory meets
// the same checks as a file on disk. The temporary is deleted after success, after an error result
// and on an exception.
DfsController::RowResult DfsController::load_data(const ActorId& owner, const ActorId& actor,
                                                  std::vector<std::uint8_t> data, const std::string& folder,
                                                  const std::string& name, int kind,
                                                  const Dfs::DataSecurityVariant* security) {
    const fs::path temporary = fmt::format("tmp/{}", unique_file_id("data"));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't create temp file {}", temporary.string());
            return fail(DfsError::NotWritable);
        }
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Closing flushes the stream's buffer, so the state tested next covers the last bytes too.
        out.close();
        if (!out) {
            // A short write would store a truncated file under the name.
            discard_copy(temporary);
            LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't create temp file {}", temporary.string());
            return fail(DfsError::NotWritable);
        }
    }
    RowResult result = fail(DfsError::Unknown);
    try {
        result = load_file(owner, actor, temporary, folder, name, kind, security);
    } catch (...) {
        discard_copy(temporary);
        throw;
    }
    fs::remove(temporary);
    return result;
}

// Types 1 to 4 pick a fixed kind folder; another number leaves the folder empty, which means the
// top level.
DfsController::RowResult DfsController::load_typed_file(const ActorId& owner, const ActorId& actor,
                                                        const fs::path& path, int type, const std::string& name,
                                                        int kind, const Dfs::DataSecurityVariant* security) {
    std::string folder;
    switch (type) {
    case 1: folder = Dfs::collection_folder; break;
    case 2: folder = Dfs::collection_template_folder; break;
    case 3: folder = Dfs::contracts_folder; break;
    case 4: folder = Dfs::chat_folder; break;
    default: break;
    }
    return load_file(owner, actor, path, folder, name, kind, security);
}

// A folder is a catalogue row without stored content, so it is Ready at once and has size 0. The
// owner's key must be in the profile because the owner is also the author and signs the row.
DfsController::RowResult DfsController::create_folder(const ActorId& owner, const std::string& name,
                                                      const std::optional<std::string>& parent, int kind,
                                                      const Dfs::DataSecurityVariant* security) {
    const auto db = dirs_db();
    if (name.empty() || name.find('\'') != std::string::npos) return fail(DfsError::InvalidFolderName);
    if (!Utils::validate_file_name(name)) {
        LOG_MESSAGE(LogLevel::None, "[Dfs] Can't create folder: invalid name");
        return fail(DfsError::InvalidName);
    }
    if (parent && !parent->empty()) {
        const auto folder = ActorSpace::is_folder(db, owner, *parent);
        // Two failures are told apart: no value means that the parent isn't found, false that it
        // is something other than a folder.
        if (!folder) return fail(DfsError::FolderNotFound);
        if (!*folder) return fail(DfsError::ParentNotFolder);
    }
    if (name_held(owner, name, parent.value_or(std::string()))) return fail(DfsError::DirDuplicate);
    const std::string file_id = unique_file_id("folder:" + name);
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    if (!owner_actor) return fail(DfsError::NoOwnerActor);

    std::string stored_name = name;
    // Only Self seals a folder's name; with another kind the name is stored readable and the row
    // is marked as not encrypted.
    const bool sealed = kind == static_cast<int>(Dfs::DataSecurity::Self);
    if (sealed) {
        const auto* self = security ? std::get_if<Dfs::DataSecuritySelf>(security) : nullptr;
        if (!self) return fail(DfsError::IncorrectSecurityData);
        if (!profile_actor(self->actor_id)) return fail(DfsError::NoOwnerActor);
        const auto hidden = seal_name(name, kind, security);
        if (!hidden) return fail(DfsError::IncorrectEncryption);
        stored_name = *hidden;
    }

    Dfs::DirRow row;
    row.actor_id = owner;
    row.owner_id = owner;
    row.file_id = file_id;
    // There is no content to hash, so the hash covers owner, plain name and parent: a top-level
    // folder "a" of owner X hashes the text "folder:X:a:".
    row.hash = Utils::calculate_hash(fmt::format("folder:{}:{}:{}", owner.text(), name, parent.value_or("")));
    row.folder = parent;
    row.name = stored_name;
    row.size = 0;
    row.type = Dfs::FileType::Folder;
    row.encryption = sealed;
    row.state = Dfs::FileState::Ready;
    if (!ActorSpace::add_dir_row(db, owner, row, *owner_actor)) return fail(DfsError::DirError);

    m_dirs_manager->update_dirs(owner, row.last_modified);
    emit stored(owner, row);
    emit added(owner, row);
    announce_file(owner, row);
    LOG_MESSAGE(LogLevel::None, "[Dfs] Folder '{}' created with file_id {}", name, file_id);
    return row;
}

// Copies or decrypts a stored file into an existing folder under its readable name. For an
// encrypted row, a given key opens name and content symmetrically; without one, the owner's
// private key from the profile is used.
Utils::expected<void, ExportFileError> DfsController::export_file(const ActorId& owner, const std::string& file_id,
                                                                 const fs::path& output,
                                                                 const std::optional<std::array<std::uint8_t, 32>>& key) {
    using Error = ExportFileError;
    const auto folder = Utils::is_directory(output);
    if (!folder || !*folder) return Utils::unexpected(Error::OutupDirNotExits);
    const auto writable = Utils::is_writable(output);
    if (!writable || !*writable) return Utils::unexpected(Error::NoWritePermissions);

    const auto row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!row) return Utils::unexpected(Error::DirRowNotExists);
    if (row->state != Dfs::FileState::Ready) return Utils::unexpected(Error::FileNotReadyState);
    const auto copy = Dfs::stored_file_path(owner, file_id);
    if (!copy) return Utils::unexpected(Error::IncorrectDfsPath);
    if (!Utils::path_exists(*copy)) return Utils::unexpected(Error::LocalFileNotExists);
    // The content is checked against the row before it leaves the store, so a damaged copy isn't
    // exported.
    if (!verify_stored_file(owner, file_id, row->hash, row->size)) return Utils::unexpected(Error::LocalFileNotValid);

    if (!row->encryption) {
        // Names come from rows that peers wrote: only a plain file name is
        // joined to the output folder.
        if (!joinable_name(row->name)) return Utils::unexpected(Error::Unknown);
        const fs::path target = output / row->name;
        // A link whose target is missing can count as not existing, yet a write could follow it,
        // so links are refused too.
        if (Utils::path_exists(target) || fs::is_symlink(target)) return Utils::unexpected(Error::OutputFileExists);
        std::error_code ec;
        fs::copy_file(*copy, target, fs::copy_options::none, ec);
        if (ec) return Utils::unexpected(Error::CopyError);
        return {};
    }

    const auto sealed_name = Utils::from_base64url(row->name);
    if (!sealed_name) return Utils::unexpected(Error::Unknown);
    std::string plain_name;
    // The choice of key is settled once and wrapped in a function, so the target is checked in the
    // same way for both. The lambdas refer to locals of this method and must not outlive it.
    std::function<bool(const fs::path&)> decrypt_into;
    const Actor<KeyPrivate>* holder = nullptr;
    if (key) {
        const auto opened = Cryptography::decrypt_symmetric(bytes_of(*sealed_name), *key, false);
        if (!opened) return Utils::unexpected(Error::Unknown);
        plain_name = text_of(*opened);
        decrypt_into = [&](const fs::path& target) {
            return Cryptography::decrypt_file_symmetric(*copy, target, *key, Cryptography::kFileChunkSize).has_value();
        };
    } else {
        holder = profile_actor(owner);
        if (!holder) return Utils::unexpected(Error::Unknown);
        const auto opened = holder->key_.decrypt(bytes_of(*sealed_name));
        if (!opened) return Utils::unexpected(Error::Unknown);
        plain_name = text_of(*opened);
        decrypt_into = [&](const fs::path& target) { return holder->key_.decrypt_file(*copy, target).has_value(); };
    }
    // The decrypted name comes from whoever sealed it, so it meets the same test as a plain one:
    // "../x" is refused.
    if (!joinable_name(plain_name)) return Utils::unexpected(Error::Unknown);
    const fs::path target = output / plain_name;
    if (Utils::path_exists(target) || fs::is_symlink(target)) return Utils::unexpected(Error::OutputFileExists);
    if (!decrypt_into(target)) {
        // A part-way failure would leave a partly decrypted file behind.
        discard_copy(target);
        return Utils::unexpected(Error::Unknown);
    }
    return {};
}

// Removes a file in its owner's name. The removal form of the row is signed first, and only then
// are the copy deleted, the row changed and the peers told; without the owner's key or a signature
// nothing has been touched.
bool DfsController::remove_file(const ActorId& owner, const std::string& file_id) {
    const auto db = dirs_db();
    const auto row = ActorSpace::read_row(db, owner, file_id, "file_id");
    if (!row) return false;
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    if (!owner_actor) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't remove file, because no owner");
        return false;
    }
    // One time serves the signed form, the catalogue and the packet, so that peers can rebuild the
    // same removal form and check the signature against it.
    const std::uint64_t now = Dfs::now_ms();
    const Dfs::DirRow blanked = row->removal(now);
    const auto sign = owner_actor->key_.sign(blanked.signing_hash(owner));
    if (!sign) return false;

    remove_local_copy(owner, file_id);
    // remove_local_copy has just set the state to Known, so Removed has to be written after it.
    ActorSpace::update_state(db, owner, file_id, Dfs::FileState::Removed);
    ActorSpace::update_file_after_stored_remove(db, owner, file_id, *sign, now);
    DirsSpace::update(db, owner, now);
    if (NetworkManager* network = m_node ? m_node->network_manager() : nullptr)
        (void)network->send(Dfs::Packets::RemoveFile{owner, file_id, *sign, now}, MessageType::DfsFileRemove,
                            SendMode::Broadcast, MessageStatus::NoStatus, Responder{});
    {
        std::lock_guard lock(m_mutex);
        // The cache is keyed by name, so entries are matched by owner and id; otherwise
        // own_file_by_name would go on returning the removed row.
        std::erase_if(m_name_cache, [&](const auto& entry) {
            return entry.second.owner_id == owner && entry.second.file_id == file_id;
        });
    }
    emit removed(owner, file_id);
    return true;
}

// Finds a file of the profile's main actor. The mutex is held for the cache alone and not during
// the lookup, which may decrypt many names.
DfsController::RowResult DfsController::own_file_by_name(const std::string& name) {
    {
        std::lock_guard lock(m_mutex);
        if (const auto cached = m_name_cache.find(name); cached != m_name_cache.end()) return cached->second;
    }
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return fail(DfsError::NoOwnerActor);
    const auto main = accounts->current_profile().main();
    if (!main) return fail(DfsError::NoOwnerActor);
    auto found = file_by_name(main->get().id_, name);
    // Only Ready rows are cached, so a file still awaiting its content is looked up again on the
    // next call.
    if (found && found->state == Dfs::FileState::Ready) {
        std::lock_guard lock(m_mutex);
        m_name_cache.insert_or_assign(name, *found);
    }
    return found;
}

DfsController::RowResult DfsController::file_by_name(const ActorId& owner, const std::string& key) {
    return named_row(owner, key, std::string());
}

// Tries the key as a file id first, then walks the owner's rows and compares the stored name and
// its decrypted form. The plain comparison comes first, so a name is decrypted only when its
// stored form doesn't match. The row named by except is passed over; an empty except leaves out
// nothing.
DfsController::RowResult DfsController::named_row(const ActorId& owner, const std::string& key,
                                                  const std::string& except) {
    const auto db = dirs_db();
    if (auto by_id = ActorSpace::read_row(db, owner, key, "file_id"); by_id && by_id->file_id != except) return *by_id;
    const Actor<KeyPrivate>* owner_actor = profile_actor(owner);
    // The walk needs the owner's key even for plain names, while a lookup by id works without it.
    if (!owner_actor) return fail(DfsError::NoOwnerActor);
    const auto rows = ActorSpace::read_rows_since(db, owner, 0, "");
    if (!rows) return fail(DfsError::NotExists);
    for (const Dfs::DirRow& row : *rows) {
        if (!except.empty() && row.file_id == except) continue;
        if (row.name == key) return row;
        const auto sealed = Utils::from_base64url(row.name);
        if (!sealed || sealed->empty()) continue;
        // A plain name may happen to be valid base64url; when it doesn't decrypt, the row is
        // passed over.
        const auto opened = owner_actor->key_.decrypt(bytes_of(*sealed));
        if (opened && text_of(*opened) == key) return row;
    }
    return fail(DfsError::NotExists);
}

DfsController::RowResult DfsController::find_by_name(const ActorId& owner, const std::string& name,
                                                     const std::string& folder_id) {
    return ActorSpace::find_by_name(dirs_db(), owner, folder_id, name);
}

// Tells whether the content held here matches the given hash, in the way that suits the row's
// type. The hash is compared with the stored content itself, not with the hash in the row, except
// for folders, which have no content.
bool DfsController::verify_stored_file(const ActorId& owner, const std::string& file_id, const std::string& hash,
                                       std::optional<std::uint64_t> size) {
    const auto path = Dfs::stored_file_path(owner, file_id);
    if (!path)
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Add file from network: incorrect dir row for owner {} and hash '{}'",
                    owner, hash);
    const auto row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id");
    if (!row) return false;
    if (row->type == Dfs::FileType::Folder) return row->hash == hash && row->state == Dfs::FileState::Ready;
    if (!path || !Utils::path_exists(*path)) return false;
    switch (row->type) {
    case Dfs::FileType::File: {
        const auto digest = Utils::calculate_file_hash(*path);
        return digest && *digest == hash;
    }
    case Dfs::FileType::Vector:
    case Dfs::FileType::Dictionary:
        // A vector or dictionary that opens judges the hash and size itself; one that can't be
        // opened is judged by the hash of its stored database.
        if (const auto opened = open_vector(owner, file_id, false, ActorId(), nullptr))
            return opened->second.holds_content(hash, size);
        return Dfs::stored_database_hash(owner, file_id, "actor").first == hash;
    case Dfs::FileType::Collection:
        return Dfs::stored_database_hash(owner, file_id, "actor").first == hash;
    default:
        return false;
    }
}

// Sends the whole row, so that peers can check the owner's signature and catalogue the file before
// its content is fetched.
void DfsController::announce_file(const ActorId& owner, const Dfs::DirRow& row) {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    (void)network->send(Dfs::FileData{owner, row}, MessageType::DfsStoreFile, SendMode::Broadcast,
                        MessageStatus::NoStatus, Responder{});
}

// ---------------------------------------------------------------------------
// Network file handlers

std::string DfsController::network_store_file(const ActorId& owner, const Dfs::DirRow& row,
                                              Dfs::NetworkStoreFile mode) {
    // The held row is read before anything is written, because its time and size decide below
    // whether the new row is taken and how much the totals grow.
    const auto db = dirs_db();
    const auto held = ActorSpace::read_row(db, owner, row.file_id, "file_id");
    // Content held already needs no download; a newer signed form of its
    // row (a vector its owner changed) is still taken below, so that this
    // node passes the owner's current row on.
    const bool content_held = verify_stored_file(owner, row.file_id, row.hash, row.size);
    // With the content in place, a row stamped 100 is dropped when the held one is stamped 100 or
    // later, but goes on to the signature check when the held one is stamped 90.
    if (content_held && (!held || held->last_modified >= row.last_modified)) {
        LOG_MESSAGE(LogLevel::Success, "[Dfs] Ignoring file download: file already exists 👌😎👍");
        return {};
    }
    // Only a row its owner signed, naming a file id a stored path can be
    // formed from, is taken in; an older form of a row held here (a replayed
    // announcement of a file removed since) does not replace the newer one.
    if (!Dfs::is_valid_file_id(row.file_id) || !m_dirs_manager->is_signed_by_owner(owner, row)) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Announced row {}/{} dropped: not signed by its owner", owner,
                    row.file_id);
        return {};
    }
    // Equal times pass, so a row announced again is still taken while its content is awaited.
    if (held && held->last_modified > row.last_modified) {
        LOG_MESSAGE(LogLevel::None, "[Dfs] Announced row {}/{} is older than the one held", owner, row.file_id);
        return {};
    }

    Dfs::DirRow stored_row = row;
    const bool folder = row.type == Dfs::FileType::Folder;
    // The state in the packet describes the sender's copy, so it is replaced by this node's own:
    // Ready for a folder or for content held here, Known otherwise.
    stored_row.state = folder || content_held ? Dfs::FileState::Ready : Dfs::FileState::Known;
    DbRow cells = DbConnector::to_row(stored_row);
    // An empty prev_file_id is left out of the statement, so the column gets its default instead
    // of an empty text.
    if (const auto prev = cells.find("prev_file_id"); prev != cells.end() && prev->second.empty()) cells.erase(prev);
    const bool written = db->replace(std::string(Dfs::file_table), cells);

    if (folder) {
        LOG_MESSAGE(LogLevel::None, "[addFolder] owner={}, name={}, file_id={}, result={}", owner, row.name,
                    row.file_id, written);
        if (!written) {
            LOG_MESSAGE(LogLevel::None, "[Dfs] addFolder: insert failed");
            return {};
        }
        m_dirs_manager->update_dirs(owner, row.last_modified);
        emit added(owner, stored_row);
        LOG_MESSAGE(LogLevel::None, "[Dfs] Folder {}/{} was synced from network", owner, row.file_id);
        return row.file_id;
    }

    LOG_MESSAGE(LogLevel::None, "[addFile] owner={}, name={}, file_id={}, result={}", owner, row.name, row.file_id,
                written);
    if (!written) {
        // The connection logged the database's own message with the failure.
        LOG_MESSAGE(LogLevel::None, "[Dfs] addFile: insert failed:{} {}", "", Dfs::file_table);
        return {};
    }
    m_dirs_manager->update_dirs(owner, row.last_modified);
    const bool store_mode = mode == Dfs::NetworkStoreFile::Network;
    if (row.type == Dfs::FileType::File && store_mode) emit stored(owner, row);
    emit added(owner, row);
    // A row announced again is counted once (the rewards are paid on these
    // counters); only a growth of a held row adds its difference.
    const std::uint64_t counted = held ? held->size : 0;
    // A held row of 30 announced with 50 adds 20; announced with 30 or less it adds nothing, which
    // also keeps the unsigned difference from wrapping.
    if (row.size > counted) add_sizes(row.size - counted);
    LOG_MESSAGE(LogLevel::None, "[Dfs] File {}/{} was {}", owner, row.file_id, store_mode ? "stored" : "added");
    // The file id tells the caller that the row was written; dropped rows and failed writes return
    // an empty string.
    return row.file_id;
}

void DfsController::network_file_state_request(const ActorId& owner, const std::string& file_id,
                                               const Responder& responder) {
    // The answer starts as Unknown with an empty hash and is sent even when there is no row, so
    // the asker gets a reply either way.
    Dfs::Packets::FileState answer{owner, file_id, Dfs::FileState::Unknown, "", false};
    if (const auto row = ActorSpace::read_row(dirs_db(), owner, file_id, "file_id")) {
        answer.state = row->state;
        answer.hash = row->hash;
    }
    (void)responder.send(answer, MessageType::DfsFileState, SendMode::Focused, MessageStatus::Response);
}

void DfsController::network_file_state_response(const Dfs::Packets::FileState& packet, const Responder& responder) {
    // Only a Ready answer leads to a download, since in another state the peer doesn't report the
    // content as present.
    if (packet.state != Dfs::FileState::Ready) return;
    const auto row = ActorSpace::read_row(dirs_db(), packet.owner, packet.file_id, "file_id");
    if (!row) return;
    // The hash is part of the owner's signed row, whatever the type: a
    // peer's answer naming another hash cannot make other content pass as
    // this file, nor queue a vector whose content differs from it.
    if (row->hash != packet.hash) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] State of {}/{} ignored: the hash differs from the signed row",
                    packet.owner, packet.file_id);
        return;
    }
    Dfs::DirRow ready = *row;
    // Only this copy is marked Ready for the load manager; the catalogue row isn't changed here.
    ready.state = Dfs::FileState::Ready;
    ready.hash = packet.hash;
    const std::string peer =
        Dfs::first_receiver(responder);
    m_load_manager->add_download(packet.owner, ready, peer, packet.announce);
}

// Carries out a removal that the owner signed elsewhere. The removal form is rebuilt from the row
// held here and the packet's time, and the signature is checked against it with the owner's public
// key before anything is deleted.
void DfsController::network_file_remove(const ActorId& owner, const std::string& file_id,
                                        const std::array<std::uint8_t, 64>& sign, std::uint64_t timestamp) {
    const auto db = dirs_db();
    const auto row = ActorSpace::read_row(db, owner, file_id, "file_id");
    if (!row) return;
    ActorIndex* actors = m_node ? m_node->actor_index() : nullptr;
    if (!actors) return;
    const auto key = actors->get_actor(owner, true);
    if (!key) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't remove file, because no owner {}", Dfs::actor_index_error_text(key.error()));
        return;
    }
    const Dfs::DirRow blanked = row->removal(timestamp);
    const auto valid = key->key_.verify(blanked.signing_hash(owner), sign);
    if (!valid || !*valid) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Can't verify file remove {} / {}", owner, file_id);
        return;
    }
    // The catalogue steps keep the order of remove_file, with Removed written after the copy is
    // gone; the signature from the packet is stored and nothing is sent on from here.
    remove_local_copy(owner, file_id);
    ActorSpace::update_state(db, owner, file_id, Dfs::FileState::Removed);
    ActorSpace::update_file_after_stored_remove(db, owner, file_id, sign, timestamp);
    DirsSpace::update(db, owner, timestamp);
    emit removed(owner, file_id);
}

// Answers a request to go on with an upload by sending the link back, but only when the catalogue
// holds the file; otherwise there is no reply.
void DfsController::network_continue_upload(const Dfs::FileLink& link, const Responder& responder) {
    if (!responder.network_manager) return;
    if (!ActorSpace::read_row(dirs_db(), link.owner_id, link.file_id, "file_id")) return;
    (void)responder.send(link, MessageType::DfsFileRequestContinueUpload, SendMode::Focused, MessageStatus::Response);
}
