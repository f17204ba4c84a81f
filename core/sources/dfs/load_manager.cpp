#include "dfs/load_manager.h"

#include <algorithm>

#include "dfs/dfs_controller.h"
#include "managers/ostrel_node.h"
#include "utils/logs_manager.h"

LoadManager::LoadManager(OstrelNode* node, QObject* parent) : QObject(parent), m_node(node) {}

bool LoadManager::is_priority(const Dfs::FileLink& link) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return false;
    return dfs->is_synchronized(link.owner_id) || dfs->priority_files().contains({link.owner_id, link.file_id});
}

void LoadManager::add_downloads(const ActorId& owner, const std::vector<Dfs::DirRow>& rows, const std::string& peer) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs || !node_enabled) return;
    std::size_t added = 0;
    for (const Dfs::DirRow& row : rows) {
        if (row.state == Dfs::FileState::Removed || row.type == Dfs::FileType::Folder) continue;
        const bool priority = is_priority({owner, row.file_id});
        if (dfs->mode() == DfsMode::Light && !priority) continue;
        Queued entry{row, peer, priority};
        entry.row.state = Dfs::FileState::Known;
        std::lock_guard lock(m_mutex);
        // A second announcement of a queued file adds nothing.
        const bool queued = std::any_of(m_queue.begin(), m_queue.end(), [&](const Queued& q) {
            return q.row.owner_id == row.owner_id && q.row.file_id == row.file_id;
        });
        if (queued) continue;
        m_queue.push_back(std::move(entry));
        ++added;
    }
    if (added > 0)
        LOG_MESSAGE(LogLevel::None, "[LoadManager] {} files of {} queued; fetching fragments is not built yet", added,
                    owner);
}

std::vector<LoadManager::Queued> LoadManager::queued() const {
    std::lock_guard lock(m_mutex);
    return m_queue;
}
