/*
 * Both functions try the owner's key only when the row is marked encrypted and an account
 * controller is given, and otherwise return the stored text, so a caller gets a usable value
 * without an error path of its own.
 */
#include "SRC/storage/dfs_row_names.h"

#include "dfs/dfs_utils.h"
#include "managers/account_controller.h"

namespace DfsRowNames {

QString shownName(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row) {
    const QString stored = QString::fromStdString(row.name);
    if (!row.encryption || !accounts) return stored;
    const auto opened = accounts->decrypt_name(owner, row.name);
    return opened ? QString::fromStdString(*opened) : stored;
}

std::optional<std::string> folderOf(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row) {
    if (!row.folder || row.folder->empty() || row.folder->front() == ':') return row.folder;
    // A folder id is 64 hex digits; anything else was sealed with the name.
    if (!row.encryption || !accounts || Dfs::is_valid_file_id(*row.folder)) return row.folder;
    // The opened value is returned without a second check that it is a file id.
    if (auto opened = accounts->decrypt_name(owner, *row.folder)) return opened;
    return row.folder;
}

} // namespace DfsRowNames
