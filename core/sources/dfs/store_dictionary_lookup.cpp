/*
 * Resolves a name in the owner's folder to its file row, then reads the value under key from that
 * file's dictionary.
 */
#include "dfs/store_dictionary_lookup.h"

#include "dfs/dfs_controller.h"

namespace Dfs {

std::optional<std::string> StoreDictionaryLookup::dictionary_value(const ActorId& owner, const std::string& folder,
                                                                   const std::string& name,
                                                                   const std::string& key) const {
    const auto row = m_dfs.find_by_name(owner, name, folder);
    // Removed files can still have a row; callers can't tell them from missing ones.
    if (!row || row->state == FileState::Removed) return std::nullopt;
    return m_dfs.dictionary_value(owner, row->file_id, key, std::monostate{});
}

} // namespace Dfs
