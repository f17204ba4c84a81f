/*
 * Reads and writes the SQLite catalogue: one table of file rows and one with a last-modified mark
 * per owner. open prepares tables, columns and indexes and hands out the connection that the other
 * functions take. The rows of an owner form a chain through prev_file_id; add_dir_row finds the
 * chain's end, signs the new row and appends it, while add_dir_rows stores rows that are signed
 * already. Rows read back pass through converters, and one that does not convert is left out or
 * reported as an error.
 */
#include "dfs/dirs_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

#include "dfs/dfs_utils.h"
#include "dfs/dir_row_forms.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"

namespace Dfs::Tables::DirsFile {

namespace {

constexpr std::string_view kDirsTable =
    "CREATE TABLE IF NOT EXISTS Dirs(actor_id      TEXT PRIMARY KEY NOT NULL,last_modified INTEGER          NOT NULL );";

// prev_file_id is UNIQUE, so no two rows can follow the same predecessor; the first row of a chain
// holds NULL there, which SQLite does not count as a duplicate. The primary key makes file_id
// unique per owner only.
constexpr std::string_view kFilesTable =
    "CREATE TABLE IF NOT EXISTS ActorsFiles"
    "(owner_id      TEXT              NOT NULL,file_id       TEXT              NOT NULL,prev_file_id  TEX"
    "T                UNIQUE,actor_id      TEXT              NOT NULL,hash          TEXT              NOT"
    " NULL,folder        TEXT                     ,name          TEXT              NOT NULL,size         "
    " INTEGER           NOT NULL,created       INTEGER           NOT NULL,last_modified INTEGER          "
    " NOT NULL,type          INTEGER           NOT NULL CHECK (type BETWEEN 0 AND 40),encryption    INTEG"
    "ER           NOT NULL CHECK (encryption BETWEEN 0 AND 1),state         INTEGER           NOT NULL CH"
    "ECK (state BETWEEN 0 AND 4),sign          TEXT              NOT NULL,fragment_hashes TEXT NOT NULL DEFAULT '"
    "',template_hash TEXT NOT NULL DEFAULT '',PRIMARY KEY (owner_id, file_id));";

// Catalogues written before rows carried their fragment and template
// hashes get the two columns, empty for the rows they hold.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kAddedColumns{{
    {"fragment_hashes", "TEXT NOT NULL DEFAULT ''"},
    {"template_hash", "TEXT NOT NULL DEFAULT ''"},
}};

// Each pair is the text before and after the table name, which open puts between them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kIndexes{{
    {"CREATE INDEX IF NOT EXISTS idx_actorsfiles_owner_modified  ON ", "(owner_id, last_modified);"},
    {"CREATE INDEX IF NOT EXISTS idx_actorsfiles_owner_folder_name_state ON ", "(owner_id, folder, name, state);"},
    {"CREATE INDEX IF NOT EXISTS idx_actorsfiles_owner_hash_state ON ", "(owner_id, hash, state);"},
    {"CREATE INDEX IF NOT EXISTS idx_actorsfiles_owner_size ON ", "(owner_id, size);"},
    {"CREATE INDEX IF NOT EXISTS idx_actorsfiles_state ON ", "(state);"},
}};

// The columns that read_row accepts for matching; a column added to the table has to be added here
// too before it can be looked up.
constexpr std::array<std::string_view, 16> kFileColumns{
    "owner_id",      "file_id", "prev_file_id", "actor_id", "hash",  "folder", "name",            "size",
    "created",       "last_modified", "type",   "encryption", "state", "sign", "fragment_hashes", "template_hash"};

// The connector binds a row's values to parameters 1, 2, ... in the map's
// own iteration order; statements name them ?N by that order.
std::map<std::string, int> parameter_numbers(const DbRow& bind) {
    std::map<std::string, int> numbers;
    int next = 1;
    // If the map yields file_id before hash, file_id is ?1 and hash is ?2, whatever order the
    // statement uses them in. The caller must bind the same map unchanged.
    for (const auto& entry : bind) numbers.emplace(entry.first, next++);
    return numbers;
}

// Rows that do not convert are left out silently, so the result may be shorter than what the query
// gave.
std::vector<DirRow> convert_rows(const std::vector<DbRow>& rows) {
    std::vector<DirRow> result;
    result.reserve(rows.size());
    for (const DbRow& row : rows)
        if (auto converted = DbConnector::from_row<DirRow>(row)) result.push_back(std::move(*converted));
    return result;
}

// Tells two failures apart: no row gives the caller's error, a row that does not convert gives
// DirValueNotExists.
Utils::expected<DirRow, DfsError> first_row(const std::vector<DbRow>& rows, DfsError missing) {
    if (rows.empty()) return Utils::unexpected(missing);
    auto row = DbConnector::from_row<DirRow>(rows.front());
    if (!row) return Utils::unexpected(DfsError::DirValueNotExists);
    return std::move(*row);
}

const std::string kFiles(file_table);
const std::string kOwners(owner_table);

// Keeps the chain-end read and the insert of add_dir_row together.
std::mutex g_chain_mutex;

} // namespace

// Can run on a new or an existing catalogue, since each step creates only what is not there. A
// failure with the Dirs table or an added column refuses the whole catalogue, while the indexes
// are only tried: queries give the same rows without them, just more slowly.
Utils::expected<std::shared_ptr<DbConnector>, DfsError> open() {
    auto db = std::make_shared<DbConnector>(std::string(catalogue_file), DbConnectorType::Regular);
    if (!db->open()) {
        LOG_MESSAGE(LogLevel::Critical, "[DirsFile] Can't open dirs file");
        return Utils::unexpected(DfsError::NotExists);
    }
    if (!db->query_compacted(std::string(kDirsTable))) return Utils::unexpected(DfsError::Unknown);
    (void)db->query(std::string(kFilesTable));
    // SQLite has no IF NOT EXISTS for ADD COLUMN, so the columns are listed first. A table just
    // created above already has both and is left alone. The default in the declaration matters:
    // SQLite refuses to add a NOT NULL column without one.
    const auto held_columns = db->table_columns(kFiles);
    for (const auto& [name, declaration] : kAddedColumns) {
        const bool held = std::any_of(held_columns.begin(), held_columns.end(),
                                      [name = name](const DBColumn& column) { return column.name == name; });
        if (!held && !db->query(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", kFiles, name, declaration)))
            return Utils::unexpected(DfsError::Unknown);
    }
    for (const auto& [prefix, columns] : kIndexes) (void)db->query(std::string(prefix) + kFiles + std::string(columns));
    return db;
}

namespace ActorSpace {

// The value is bound as ?1, while the owner's text and the column name go into the statement
// itself. An unknown column and an absent row both give DirError. With a column that is not
// unique, it is not fixed which of the matching rows comes back.
Utils::expected<DirRow, DfsError> read_row(Db db, const ActorId& owner, const std::string& value,
                                           const std::string& column) {
    // The column name enters the statement text: only the table's own.
    if (std::find(kFileColumns.begin(), kFileColumns.end(), column) == kFileColumns.end())
        return Utils::unexpected(DfsError::DirError);
    const DbRow bind{{column, value}};
    const auto rows = db->select(
        fmt::format("SELECT * FROM {} WHERE owner_id = '{}' AND {} = ?1 LIMIT 1", kFiles, owner.text(), column), kFiles,
        bind);
    return first_row(rows, DfsError::DirError);
}

// The bound is inclusive, so a since of 0 sets no limit, and removed rows come back too. condition
// is appended as raw SQL after the WHERE terms: it must be empty or continue the statement, as
// "AND ..." does, and must not hold text from a peer.
std::optional<std::vector<DirRow>> read_rows_since(Db db, const ActorId& owner, std::uint64_t since,
                                                   const std::string& condition) {
    return convert_rows(db->select(
        fmt::format("SELECT * FROM {} WHERE owner_id = '{}' AND last_modified >= {} {}", kFiles, owner.text(), since,
                    condition)));
}

// An empty folder_id drops the folder test, so the name is looked for in all of the owner's
// folders, not just outside any folder.
Utils::expected<DirRow, DfsError> find_by_name(Db db, const ActorId& owner, const std::string& folder_id,
                                               const std::string& name) {
    DbRow bind{{"name", name}};
    if (!folder_id.empty()) bind.emplace("folder", folder_id);
    const auto numbers = parameter_numbers(bind);
    std::string sql = fmt::format("SELECT * FROM {} WHERE owner_id = '{}' AND state != {} AND name = ?{}", kFiles,
                                  owner.text(), static_cast<int>(FileState::Removed), numbers.at("name"));
    if (!folder_id.empty()) sql += fmt::format(" AND folder = ?{}", numbers.at("folder"));
    sql += " LIMIT 1";
    return first_row(db->select(sql, kFiles, bind), DfsError::NotExists);
}

// Rows outside any folder hold NULL, and NULL equals nothing in SQL, so an empty folder_id does
// not find them.
std::optional<std::vector<DirRow>> read_folder_files(Db db, const ActorId& owner, const std::string& folder_id) {
    const DbRow bind{{"folder", folder_id}};
    return convert_rows(db->select(fmt::format("SELECT * FROM {} WHERE owner_id = '{}' AND state != {} AND folder = ?1",
                                               kFiles, owner.text(), static_cast<int>(FileState::Removed)),
                                   kFiles, bind));
}

std::optional<std::vector<DirRow>> read_folders(Db db, const ActorId& owner) {
    // The quoted numbers still match: SQLite converts text to a number when it is compared with an
    // INTEGER column.
    return convert_rows(db->select(fmt::format("SELECT * FROM {} WHERE owner_id = '{}' AND type = '{}' AND state != '{}';",
                                               kFiles, owner.text(), static_cast<int>(FileType::Folder),
                                               static_cast<int>(FileState::Removed))));
}

// Any failed lookup comes back as NotExists. A removed folder still answers true, because a
// removal keeps the row's type.
Utils::expected<bool, DfsError> is_folder(Db db, const ActorId& owner, const std::string& file_id) {
    const auto row = read_row(db, owner, file_id, "file_id");
    if (!row) return Utils::unexpected(DfsError::NotExists);
    return row->type == FileType::Folder;
}

// The left join pairs each row with the row that names it as predecessor; rows without such a pair
// are chain ends. COUNT(*) OVER() puts the number of ends on each of them, so the outer filter
// gives an id only when there is exactly one. For a chain a, b, c only c has no successor and is
// returned; with a second loose end d both carry cnt 2 and nothing is returned.
std::string chain_end_query(const ActorId& owner) {
    return "WITH end_files AS (SELECT f1.file_id, f1.prev_file_id, COUNT(*) OVER() as cnt FROM " + kFiles +
           " f1 LEFT JOIN " + kFiles + " f2 ON f1.file_id = f2.prev_file_id WHERE f1.owner_id = '" + owner.text() +
           "' AND f2.prev_file_id IS NULL ) SELECT file_id FROM end_files WHERE cnt = 1";
}

// Tries the single chain end first and falls back to the row created last when there are several
// ends or none. An empty string means that the owner has no row to follow, and add_dir_row then
// starts a chain.
std::string read_last_file_id(Db db, const ActorId& owner) {
    if (!db->is_open()) LOG_FATAL("Database {} not opened", db->file_name());
    const auto only_end = db->select(chain_end_query(owner));
    if (!only_end.empty()) {
        const auto id = only_end.front().find("file_id");
        if (id != only_end.front().end()) return id->second;
    }
    // This query only serves the warning. The same count stands on each end, so one row is enough.
    const auto ends = db->select(fmt::format(
        "WITH end_files AS (SELECT f1.file_id, COUNT(*) OVER() as cnt FROM {} f1 LEFT JOIN {} f2 ON f1.file_id = "
        "f2.prev_file_id WHERE f1.owner_id = '{}' AND f2.prev_file_id IS NULL) SELECT cnt FROM end_files LIMIT 1",
        kFiles, kFiles, owner.text()));
    if (!ends.empty()) {
        const auto cnt = ends.front().find("cnt");
        long long count = 0;
        if (cnt != ends.front().end()) {
            try {
                count = std::stoll(cnt->second);
            } catch (const std::exception&) {
                count = 0;
            }
        }
        if (count > 1)
            LOG_MESSAGE(LogLevel::Warning, "[DFS] read_last_file_id: owner {} has {} chain ends (expected 1)", owner,
                        count);
    }
    const auto newest = db->select(
        fmt::format("SELECT file_id FROM {} WHERE owner_id = '{}' ORDER by created DESC LIMIT 1", kFiles, owner.text()));
    if (newest.empty()) return {};
    const auto id = newest.front().find("file_id");
    if (id == newest.front().end() || id->second.empty()) return {};
    LOG_MESSAGE(LogLevel::Warning, "[DFS] read_last_file_id: owner {} - used fallback, got {}", owner, id->second);
    return id->second;
}

// The row is filled in place: times that are 0 become now, and the predecessor and signature are
// set. These changes stay in the caller's row even when false is returned. row.owner_id must
// already be owner, because the signature is made for owner while the stored cells come from the
// row.
bool add_dir_row(Db db, const ActorId& owner, DirRow& row, const Actor<KeyPrivate>& actor) {
    std::lock_guard chain(g_chain_mutex);
    const std::uint64_t now = now_ms();
    const std::string last = read_last_file_id(db, owner);
    if (row.created == 0) row.created = now;
    if (row.last_modified == 0) row.last_modified = now;
    // Times and predecessor must be final before the signing below, since signing_hash covers
    // them.
    row.prev_file_id = last;
    const auto signature = actor.key_.sign(row.signing_hash(owner));
    if (!signature) return false;
    row.sign = *signature;
    DbRow cells = DbConnector::to_row(row);
    // For the first row the predecessor is set but empty, so to_row keeps its cell; it is dropped
    // here to be stored as NULL. The signature holds for both forms.
    if (last.empty()) cells.erase("prev_file_id");
    const bool result = db->replace(kFiles, cells);
    LOG_MESSAGE(LogLevel::None, "[add_dir_row] owner={}, name={}, file_id={}, prev_file_id={}, result={}", owner,
                row.name, row.file_id, row.prev_file_id ? fmt::format("Some({})", *row.prev_file_id) : "None", result);
    return result;
}

// Stores rows that already carry their owner's signature, and returns those that were new or
// replaced an older copy. They are returned as received, so their state may differ from the one
// written to the table. Signatures are not checked here; the caller must have done that.
std::vector<DirRow> add_dir_rows(Db db, const std::vector<DirRow>& rows) {
    std::vector<DirRow> inserted;
    // One transaction for the batch: a synchronisation brings many rows, and
    // a statement per transaction would sync the file once per row. The
    // database's mutex keeps other connections' statements out of it.
    std::lock_guard lock(db->database_mutex());
    // When BEGIN fails the rows are still written, each statement on its own, and no COMMIT is
    // sent.
    const bool in_transaction = db->query("BEGIN TRANSACTION");
    for (const DirRow& row : rows) {
        // A blanked removal has an empty hash and is passed over here; merge_rows applies removals
        // to the rows already held.
        if (row.hash.empty()) continue;
        DbRow cells = DbConnector::to_row(row);
        if (!row.prev_file_id || row.prev_file_id->empty()) cells.erase("prev_file_id");
        // A peer's Ready speaks of the peer's copy. Here the content is only Known until it is
        // held, so the state is set anew; folders and removals keep the state they came with.
        if (row.state != FileState::Removed && row.type != FileType::Folder)
            cells["state"] = std::to_string(static_cast<int>(FileState::Known));
        if (db->insert(kFiles, cells)) {
            inserted.push_back(row);
            continue;
        }
        // A row held already gives way to a newer one of its owner; a removal
        // stays final, and content held whole stays Ready when it is the same.
        const auto held = ActorSpace::read_row(db, row.owner_id, row.file_id, "file_id");
        // Equal times count as held, so a repeated synchronisation writes nothing: with 200 held,
        // a row of 200 is passed over and one of 201 replaces it. If no row is held, the insert
        // failed for another reason, and the row is passed over as well.
        if (!held || held->state == FileState::Removed || held->last_modified >= row.last_modified) continue;
        if (held->state == FileState::Ready && held->hash == row.hash && held->type == row.type)
            cells["state"] = std::to_string(static_cast<int>(FileState::Ready));
        if (db->replace(kFiles, cells)) inserted.push_back(row);
    }
    if (in_transaction) (void)db->query("COMMIT");
    return inserted;
}

// Writes the same blank values as DirRow::removal, so that the owner's signature over that form
// matches the stored row. last_modified must be the time that was signed. The state is not set
// here: the caller has to mark the row Removed through update_state, as the signature covers that
// too.
void update_file_after_stored_remove(Db db, const ActorId& owner, const std::string& file_id,
                                     const std::array<std::uint8_t, 64>& sign, std::uint64_t last_modified) {
    const DbRow bind{{"sign", Utils::to_base64(sign.data(), sign.size(), Utils::Base64Alphabet::Standard)},
                     {"file_id", file_id}};
    const auto numbers = parameter_numbers(bind);
    const std::string sql = fmt::format(
        "UPDATE {} SET folder = NULL, name = '', hash = '', last_modified = {}, size = 0, fragment_hashes = '', "
        "template_hash = '', sign = ?{} WHERE owner_id = '{}' AND file_id = ?{}",
        kFiles, last_modified, numbers.at("sign"), owner.text(), numbers.at("file_id"));
    LOG_MESSAGE(LogLevel::None, "update_file_after_stored_remove {}", sql);
    (void)db->select_checked(sql, kFiles, bind);
}

// Leaves sign as it stands; update_signed_content is the one to use when a new signature comes
// with the content. The result tells whether the statement succeeded, not how many rows it
// changed.
bool update_file_after_stored(Db db, const DirRow& row) {
    const DbRow bind{{"hash", row.hash}, {"file_id", row.file_id}};
    const auto numbers = parameter_numbers(bind);
    return db
        ->select_checked(fmt::format("UPDATE {} SET hash = ?{}, size = {}, last_modified = {} WHERE owner_id = '{}' AND "
                                     "file_id = ?{}",
                                     kFiles, numbers.at("hash"), row.size, row.last_modified, row.owner_id.text(),
                                     numbers.at("file_id")),
                         kFiles, bind)
        .has_value();
}

// The content fields and the signature change in one statement, so no reader finds the new hash
// next to the old signature.
bool update_signed_content(Db db, const DirRow& row) {
    const DbRow bind{{"hash", row.hash},
                     {"sign", Utils::to_base64(row.sign.data(), row.sign.size(), Utils::Base64Alphabet::Standard)},
                     {"file_id", row.file_id}};
    const auto numbers = parameter_numbers(bind);
    return db
        ->select_checked(fmt::format("UPDATE {} SET hash = ?{}, size = {}, last_modified = {}, sign = ?{} WHERE "
                                     "owner_id = '{}' AND file_id = ?{}",
                                     kFiles, numbers.at("hash"), row.size, row.last_modified, numbers.at("sign"),
                                     row.owner_id.text(), numbers.at("file_id")),
                         kFiles, bind)
        .has_value();
}

// Neither last_modified nor sign is touched. Between states other than Removed the signature stays
// valid, as it covers only removed or not; a change to or from Removed needs a matching signature
// as well.
void update_state(Db db, const ActorId& owner, const std::string& file_id, FileState state) {
    const DbRow bind{{"file_id", file_id}};
    (void)db->select_checked(fmt::format("UPDATE {} SET state = {} WHERE owner_id = '{}' AND file_id = ?1", kFiles,
                                         static_cast<int>(state), owner.text()),
                             kFiles, bind);
}

} // namespace ActorSpace

namespace DirsSpace {

// The bound is exclusive here, unlike the one for file rows: a mark equal to t is left out.
std::optional<std::vector<DirsRow>> read_rows_since(Db db, std::uint64_t t) {
    std::vector<DirsRow> result;
    for (const DbRow& row : db->select(fmt::format("SELECT * FROM {} WHERE last_modified > {}", kOwners, t)))
        if (auto converted = DbConnector::from_row<DirsRow>(row)) result.push_back(std::move(*converted));
    return result;
}

// An owner whose mark is 0 is not returned, because of that exclusive bound.
std::optional<std::vector<DirsRow>> read_all(Db db) { return read_rows_since(db, 0); }

// Gives the highest mark among all owners. The cell is looked up under the text of the expression,
// which SQLite uses as the column's name, so the two must be written alike.
Utils::expected<std::uint64_t, DfsError> read_max_last_modified(Db db) {
    const auto rows = db->select(fmt::format("SELECT MAX(last_modified) FROM {}", kOwners));
    if (rows.empty()) return 0;
    const auto cell = rows.front().find("MAX(last_modified)");
    if (cell == rows.front().end()) return 0;
    const std::string& text = cell->second;
    // Digits only, because stoull would also take leading blanks or a sign and stop quietly at
    // trailing text, reading 12x as 12. A number beyond 64 bits makes it throw, which gives
    // NotFile as well.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Utils::unexpected(DfsError::NotFile);
    try {
        return static_cast<std::uint64_t>(std::stoull(text));
    } catch (const std::exception&) {
        return Utils::unexpected(DfsError::NotFile);
    }
}

// actor_id is the primary key, so the new mark takes the place of the owner's former one. A
// failure is logged but not reported to the caller.
void update(Db db, const ActorId& owner, std::uint64_t last_modified) {
    const DirsRow row{owner, last_modified};
    if (!db->replace(kOwners, DbConnector::to_row(row)))
        LOG_MESSAGE(LogLevel::Warning, "[DirsManager] Can't update dirs file");
}

} // namespace DirsSpace

} // namespace Dfs::Tables::DirsFile
