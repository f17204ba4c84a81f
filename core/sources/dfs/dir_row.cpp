#include "dfs/dir_row.h"

#include <string>

#include "dfs/dir_row_forms.h"
#include "utils/encoding.h"
#include "utils/hash.h"

namespace Dfs {

std::string DirRow::signing_hash(const ActorId& owner) const {
    std::string text;
    text.reserve(512);
    text += owner.text();
    text += actor_id.text();
    text += file_id;
    if (prev_file_id) text += *prev_file_id;
    text += hash;
    if (folder) text += *folder;
    text += name;
    text += std::to_string(size);
    text += std::to_string(created);
    text += std::to_string(last_modified);
    text += std::to_string(static_cast<std::int32_t>(type));
    text += encryption ? "1" : "0";
    if (state == FileState::Removed) text += "removed";
    return Utils::calculate_hash(text);
}

bool DirRow::within_bounds() const {
    switch (type) {
    case FileType::Folder:
    case FileType::File:
    case FileType::Collection:
    case FileType::Vector:
    case FileType::Dictionary:
        return size <= max_row_size;
    }
    return false;
}

DirRow DirRow::removal(std::uint64_t time) const {
    DirRow blanked = *this;
    blanked.hash.clear();
    blanked.folder.reset();
    blanked.name.clear();
    blanked.size = 0;
    blanked.state = FileState::Removed;
    blanked.last_modified = time;
    return blanked;
}

} // namespace Dfs

template <>
DbRow DbConnector::to_row<Dfs::DirRow>(const Dfs::DirRow& row) {
    DbRow cells = Utils::to_dbrow(row);
    if (!row.prev_file_id) cells.erase("prev_file_id");
    if (!row.folder) cells.erase("folder");
    // The stored signature is standard base64 with padding (88 characters).
    cells["sign"] = Utils::to_base64(row.sign.data(), row.sign.size(), Utils::Base64Alphabet::Standard);
    return cells;
}
