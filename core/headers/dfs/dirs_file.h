#pragma once

// The catalogue "dfs/.dirs": every statement the file store runs on its two
// tables. ActorsFiles holds one row per file, folder or collection of an
// owner, the rows of one owner linked into a chain by prev_file_id; Dirs
// holds per owner the time its directory last changed. Only owners (checked
// ids), numbers and fixed names enter statement text; every other value is
// a bound parameter.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "dfs/dfs_error.h"
#include "dfs/dir_row.h"
#include "dfs/dirs_row.h"
#include "utils/db_connector.h"
#include "utils/expected.h"

namespace Dfs::Tables::DirsFile {

// Opens or creates the catalogue with its tables and indexes; the folder
// "dfs" must exist.
Utils::expected<std::shared_ptr<DbConnector>, DfsError> open();

namespace ActorSpace {

using Db = std::shared_ptr<DbConnector>;

// The owner's first row whose column equals the value.
Utils::expected<DirRow, DfsError> read_row(Db db, const ActorId& owner, const std::string& value,
                                           const std::string& column);
// The owner's rows with last_modified >= since, ordered as the fixed
// condition text says.
std::optional<std::vector<DirRow>> read_rows_since(Db db, const ActorId& owner, std::uint64_t since,
                                                   const std::string& condition);
// A row that is not removed, by name and, unless the folder id is empty, folder.
Utils::expected<DirRow, DfsError> find_by_name(Db db, const ActorId& owner, const std::string& folder_id,
                                               const std::string& name);
std::optional<std::vector<DirRow>> read_folder_files(Db db, const ActorId& owner, const std::string& folder_id);
std::optional<std::vector<DirRow>> read_folders(Db db, const ActorId& owner);
Utils::expected<bool, DfsError> is_folder(Db db, const ActorId& owner, const std::string& file_id);
// The file id of the owner's chain end, empty when the owner has no rows.
std::string read_last_file_id(Db db, const ActorId& owner);
std::string chain_end_query(const ActorId& owner);
// Appends a signed row to the owner's chain; the row gets its times, its
// link and its signature.
bool add_dir_row(Db db, const ActorId& owner, DirRow& row, const Actor<KeyPrivate>& actor);
// Stores rows received from peers in one transaction: a new row as
// received, a held one only when the received row is newer (a removal held
// stays); returns the rows written. The caller has verified them.
std::vector<DirRow> add_dir_rows(Db db, const std::vector<DirRow>& rows);
void update_file_after_stored_remove(Db db, const ActorId& owner, const std::string& file_id,
                                     const std::array<std::uint8_t, 64>& sign, std::uint64_t last_modified);
bool update_file_after_stored(Db db, const DirRow& row);
// As update_file_after_stored, with the owner's new signature of the row.
bool update_signed_content(Db db, const DirRow& row);
void update_state(Db db, const ActorId& owner, const std::string& file_id, FileState state);

} // namespace ActorSpace

namespace DirsSpace {

using Db = std::shared_ptr<DbConnector>;

// Rows with last_modified strictly greater than t.
std::optional<std::vector<DirsRow>> read_rows_since(Db db, std::uint64_t t);
std::optional<std::vector<DirsRow>> read_all(Db db);
// The newest time; 0 for an empty table; NotFile when it is not a number.
Utils::expected<std::uint64_t, DfsError> read_max_last_modified(Db db);
void update(Db db, const ActorId& owner, std::uint64_t last_modified);

} // namespace DirsSpace

} // namespace Dfs::Tables::DirsFile
