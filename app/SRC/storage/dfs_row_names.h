#pragma once

// What the storage models show of a catalogue row whose name (and folder)
// were stored sealed for the owner: opened with the owner's key through the
// account controller, which keeps the key. A value that does not open is
// shown as stored.

#include <optional>
#include <string>

#include <QString>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"

class AccountController;

namespace DfsRowNames {

QString shownName(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row);

// The folder id the row lies in: a sealed folder value (an encrypted
// upload into a folder) opened; a service folder (':'), a plain value or
// none as stored.
std::optional<std::string> folderOf(const AccountController* accounts, const ActorId& owner, const Dfs::DirRow& row);

} // namespace DfsRowNames
