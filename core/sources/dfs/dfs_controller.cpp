#include "dfs/dfs_controller.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include <QMetaType>

#include "chain/actor_index.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/file_link.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"
#include "utils/system_info.h"
#include "utils/thread_pool_boost.h"

namespace {

using namespace Dfs::Tables::DirsFile;

// The one-time step of the synchronisation job, shared by the process.
std::once_flag g_check_once;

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
        if (used != cell->second.size()) ok = false;
        return ok ? value : 0;
    } catch (const std::exception&) {
        ok = false;
        return 0;
    }
}

} // namespace

DfsController::DfsController(OstrelNode* node) : QObject(node), m_node(node) {
    qRegisterMetaType<Dfs::DirRow>("Dfs::DirRow");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<ActorId>("ActorId");
    qRegisterMetaType<DbRow>("DbRow");
    qRegisterMetaType<HistoricalCollectionRow>("HistoricalCollectionRow");

    m_synchronized_owners.insert(Dfs::synchronized_owner());
    m_dirs_manager = std::make_unique<DirsManager>(node);
    m_load_manager = std::make_unique<LoadManager>(node, nullptr);

    const Dfs::DfsSize size = update_size();
    LOG_MESSAGE(LogLevel::None, "[Dfs] Size: {}", size);

    std::uint64_t available = 0;
    {
        const std::int64_t free_bytes = Utils::free_disk_space();
        const std::uint64_t free = free_bytes > 0 ? static_cast<std::uint64_t>(free_bytes) : 0;
        const std::uint64_t local = local_size();
        if (m_max_size == 0) {
            available = free;
        } else {
            const std::uint64_t room = local >= m_max_size ? 2147483648ull : m_max_size - local;
            available = std::min(free, room);
        }
        LOG_MESSAGE(LogLevel::None, "[Dfs] Started. Current size: {}, available: {}", local, available);
    }

    if (node && node->actor_index()) {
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
    connect(this, &DfsController::downloaded, this, &DfsController::on_downloaded, Qt::DirectConnection);
    set_mode(DfsMode::Light);
}

DfsController::~DfsController() {
    LOG_MESSAGE(LogLevel::None, "DfsController::~DfsController()");
    m_load_manager.reset();
    m_dirs_manager.reset();
}

void DfsController::set_mode(DfsMode mode) {
    LOG_MESSAGE(LogLevel::None, "[Dfs] Set mode to {}", mode);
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

Dfs::DfsSize DfsController::update_size() {
    const auto rows = dirs_db()->select(
        fmt::format("SELECT SUM(CASE WHEN state = {} THEN size ELSE 0 END) as size_taken, SUM(size) as size_total FROM {}",
                    static_cast<int>(Dfs::FileState::Ready), Dfs::file_table));
    if (rows.empty()) return {};
    Dfs::DfsSize size;
    bool ok = true;
    size.all = read_cell(rows.front(), "size_total", ok);
    size.local = read_cell(rows.front(), "size_taken", ok);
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

void DfsController::start_sync(std::string peer_identifier) {
    auto pool = ThreadPoolBoost::dfs_pool(1);
    pool->post([this, peer = std::move(peer_identifier)] {
        if (!node_enabled) return;
        std::call_once(g_check_once, [&] { check_stored_files(peer); });
        m_dirs_manager->request_sync_all(peer);
    });
}

void DfsController::check_stored_files(const std::string& peer_identifier) {
    const auto db = dirs_db();
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    const auto owners = DirsSpace::read_all(db);
    for (const auto& owner_row : *owners) {
        const ActorId& owner = owner_row.actor_id;
        const bool keep_files = mode() != DfsMode::Light || is_synchronized(owner);
        const auto rows = ActorSpace::read_rows_since(db, owner, 0, "");
        for (const Dfs::DirRow& row : *rows) {
            if (row.type == Dfs::FileType::File && !keep_files) continue;
            if (row.state == Dfs::FileState::Removed) continue;
            if (row.state == Dfs::FileState::Ready) {
                const auto path = Dfs::stored_file_path(owner, row.file_id);
                if (!path) continue;
                if (row.type == Dfs::FileType::File) {
                    std::error_code ec;
                    const bool exists = std::filesystem::exists(*path, ec);
                    const auto size = exists ? std::filesystem::file_size(*path, ec) : 0;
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

void DfsController::add_awaited_file(const ActorId& owner, const std::string& file_id) {
    std::lock_guard lock(m_mutex);
    m_awaited_files.emplace(owner, file_id);
}

bool DfsController::is_synchronized(const ActorId& owner) {
    if (m_node && owner == m_node->network_id()) return true;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (accounts && accounts->has_current_profile()) {
        for (const ActorId& id : accounts->actor_ids())
            if (id == owner) return true;
    }
    std::lock_guard lock(m_mutex);
    return m_synchronized_owners.contains(owner);
}

void DfsController::add_synchronized_owner(const ActorId& owner) {
    std::lock_guard lock(m_mutex);
    m_synchronized_owners.insert(owner);
}

void DfsController::remove_local_copy(const ActorId& owner, const std::string& file_id) {
    ActorSpace::update_state(dirs_db(), owner, file_id, Dfs::FileState::Known);
    const auto path = Dfs::stored_file_path(owner, file_id);
    if (path) {
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) throw std::filesystem::filesystem_error("remove", *path, ec);
    }
    emit localRemoved(owner, file_id);
}

void DfsController::request_file(const ActorId& owner, const std::string& file_id) {
    LOG_MESSAGE(LogLevel::None, "[Dfs] Request file: {} / {}", owner, file_id);
    {
        std::lock_guard lock(m_mutex);
        m_requested_files.emplace(owner, file_id);
    }
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    (void)network->send(Dfs::FileLink{owner, file_id}, MessageType::DfsFileState, SendMode::Neighbours,
                        MessageStatus::Request, Responder{});
}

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

bool DfsController::take_requested_file(const FilePair& pair) {
    std::lock_guard lock(m_mutex);
    return m_requested_files.erase(pair) > 0;
}

void DfsController::on_downloaded(const ActorId& owner, const Dfs::DirRow& row) {
    {
        std::lock_guard lock(m_mutex);
        if (m_awaited_files.empty()) return;
        if (m_awaited_files.erase({owner, row.file_id}) == 0) return;
    }
    emit waitDownloaded(owner, row);
}
