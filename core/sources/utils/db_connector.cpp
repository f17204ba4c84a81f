/*
 * Runs SQL on one SQLite database file and returns rows as maps from column name to text. A
 * connector works on the file itself or, for the compressed type, on an unpacked copy that close
 * packs again. Inserts and selects take a cached statement from use_statement and bind values by
 * the declared column types, which are kept until the schema version moves. They hold a recursive
 * mutex shared by the connections to that file, because binding may start a nested select that
 * reads the columns. One of the open methods must succeed first, and close finalises the kept
 * statements before the file is packed.
 */
#include "utils/db_connector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <system_error>
#include <type_traits>

#include <blake3.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "utils/db_table.h"
#include "utils/logs_manager.h"

#include <QByteArray>

namespace fs = std::filesystem;

namespace {

// Added to the compressed file's name to get the working copy's, so "a.db" is worked on as
// "a.db.temp"; compressed_name cuts the same length off again.
constexpr std::string_view kWorkingCopySuffix = ".temp";

// Finalises a statement exactly once, whatever path leaves the scope.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    // Returns the pointer by reference so that sqlite3_prepare_v2 can store into it. If nothing
    // was stored it stays null, which sqlite3_finalize ignores.
    sqlite3_stmt*& get() { return m_statement; }
    sqlite3_stmt* operator*() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// Names read from a database file are quoted before they are put in a statement.
std::string quoted_identifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        // A double quote inside the name is doubled, so a"b becomes "a""b" and doesn't end the
        // identifier early.
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// The same doubling for single quotes: it's becomes 'it''s'. Used for values and also for column
// names in inserts, where SQLite accepts a quoted string as a name.
std::string quoted_literal(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

// Reads the whole text as one number. Null when it did; else, for the log,
// what the column takes: the text was empty, held more than the number, or
// the number does not fit.
template <typename Number>
const char* parse_whole(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    // from_chars ignores the locale and takes neither leading white space nor a plus sign: "-5"
    // reads, " 5" and "+5" do not. It stops at the first character that doesn't fit, so "12a" is
    // caught by comparing stop with end.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc::result_out_of_range) return "a number within its range";
    if (error != std::errc() || stop != end || text.empty())
        return std::is_integral_v<Number> ? "a whole decimal number" : "a decimal number";
    return nullptr;
}

// Guards the order column of content_hash, which goes into the statement without quotes.
bool is_plain_identifier(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string collapse_white_space(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool in_space = false;
    for (char c : text) {
        // The cast is needed because std::isspace is undefined for negative char values, as bytes
        // of UTF-8 text can be. The pass doesn't look at quotes, so white space inside a quoted
        // literal shrinks as well.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!in_space) out += ' ';
            in_space = true;
        } else {
            out += c;
            in_space = false;
        }
    }
    return out;
}

std::optional<std::string> read_whole_file(const std::string& name) {
    // Opened at the end so that tellg gives the size at once. An empty file yields an empty
    // string; nullopt is kept for a file that can't be opened or read.
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(content.data(), static_cast<std::streamsize>(content.size()))) return std::nullopt;
    return content;
}

// Writes next to the target and renames over it, so the target holds either
// its old or its new content.
bool replace_file(const std::string& name, const QByteArray& content) {
    const std::string temp = name + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.constData(), content.size());
        // Closing flushes the buffer, so a full disk may show only now; the stream is therefore
        // tested after close and before the rename.
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The temporary file lies in the target's directory, hence on the same file system, where a
    // rename can replace the target in one step.
    fs::rename(temp, name, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

namespace {

// One mutex per database file, shared by every connection to it while any
// holds it. Keyed by the absolute, normalised path, so two spellings of one
// file share theirs.
std::shared_ptr<std::recursive_mutex> mutex_of_file(const std::string& file_name) {
    // The registry keeps weak pointers and the connectors keep the shared ones, so a mutex lives
    // as long as some connection to its file. It is recursive because an insert holds it while
    // table_columns runs a select, which locks again.
    static std::mutex registry_mutex;
    static std::unordered_map<std::string, std::weak_ptr<std::recursive_mutex>> registry;
    std::error_code ec;
    // weakly_canonical resolves links for the part of the path that exists, so it also works for a
    // database not created yet. If it fails, the key is the normalised absolute path, and failing
    // that the name as given.
    fs::path path = fs::weakly_canonical(fs::absolute(file_name, ec), ec);
    if (ec) path = fs::absolute(file_name, ec).lexically_normal();
    const std::string key = ec ? file_name : path.string();

    const std::lock_guard lock(registry_mutex);
    // Creates an empty slot for a new file; a new slot and an expired one both fail the lock and
    // get a fresh mutex.
    auto& slot = registry[key];
    if (auto mutex = slot.lock()) return mutex;
    auto mutex = std::make_shared<std::recursive_mutex>();
    slot = mutex;
    // Files no connection uses any more leave the registry now and then.
    static std::size_t prune_at = 64;
    // The limit follows what survives: with 50 live entries the next sweep comes at 100, with 10
    // it stays at 64, so the cost of sweeping stays small per call. The entry just added survives
    // because the local pointer holds its mutex. Both the registry and the limit are guarded by
    // registry_mutex.
    if (registry.size() >= prune_at) {
        std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
        prune_at = std::max<std::size_t>(64, registry.size() * 2);
    }
    return mutex;
}

} // namespace

// A statement for the length of one operation: a cached one is reset and
// its bindings cleared at the end (they point into the caller's row), one
// of its own is finalised.
class DbConnector::StatementUse {
public:
    StatementUse() = default;
    explicit StatementUse(sqlite3_stmt* own) : m_statement(own) {}
    explicit StatementUse(DbConnector::CachedStatement& cached) : m_statement(cached.statement), m_cached(&cached) {
        cached.in_use = true;
    }
    // Leaves the source with two null pointers, so its destructor finalises nothing and doesn't
    // release a cache entry that now belongs to the new object.
    StatementUse(StatementUse&& other) noexcept
        : m_statement(std::exchange(other.m_statement, nullptr)), m_cached(std::exchange(other.m_cached, nullptr)) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    StatementUse& operator=(StatementUse&&) = delete;
    ~StatementUse() {
        if (m_cached != nullptr) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
            m_cached->in_use = false;
        } else {
            sqlite3_finalize(m_statement);
        }
    }

    sqlite3_stmt* operator*() const { return m_statement; }
    // The cache entry, or null for a statement of its own.
    DbConnector::CachedStatement* cached() const { return m_cached; }
    // After a failed bind the statement goes no further.
    void discard() {
        // A statement of its own is finalised at once and the pointer nulled, so the destructor
        // doesn't finalise it twice. A cached one is left alone here; the destructor resets it and
        // it remains usable.
        if (m_cached == nullptr) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    DbConnector::CachedStatement* m_cached = nullptr;
};

DbConnector::DbConnector(const std::string& file_name, DbConnectorType type) {
    if (file_name.empty()) LOG_FATAL("[DbConnector] Empty file name");
    // Anything other than Compressed is treated as Regular, so the later checks have two cases to
    // handle.
    m_type = type == DbConnectorType::Compressed ? DbConnectorType::Compressed : DbConnectorType::Regular;
    if (m_type == DbConnectorType::Regular) {
        m_file_name = file_name;
        m_mutex = mutex_of_file(m_file_name);
        return;
    }
    // From here on m_file_name means the working copy, and the mutex belongs to it as well; the
    // compressed file is reached only through compressed_name.
    m_file_name = file_name + std::string(kWorkingCopySuffix);
    m_mutex = mutex_of_file(m_file_name);
    unpack_working_copy(file_name);
}

DbConnector::DbConnector(const fs::path& file_name, DbConnectorType type) : DbConnector(file_name.string(), type) {}

// A null pointer becomes an empty name and so meets the empty-name check of the string
// constructor.
DbConnector::DbConnector(const char* file_name, DbConnectorType type)
    : DbConnector(std::string(file_name ? file_name : ""), type) {}

DbConnector::~DbConnector() {
    if (!m_db) return;
    // close uses file system calls that throw on errors, and an exception leaving a destructor
    // would end the program.
    try {
        close();
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}: close failed: {}", m_file_name, e.what());
    }
}

std::string DbConnector::compressed_name() const {
    return m_file_name.substr(0, m_file_name.size() - kWorkingCopySuffix.size());
}

void DbConnector::unpack_working_copy(const std::string& compressed) {
    // No compressed file means a new database: nothing is unpacked, and SQLite creates the working
    // copy on open.
    if (!fs::exists(compressed)) return;
    const auto packed = read_whole_file(compressed);
    if (!packed) LOG_FATAL("[DbConnector] Can't open db file");
    const QByteArray bytes(packed->data(), static_cast<qsizetype>(packed->size()));
    const QByteArray plain = qUncompress(bytes);
    // An empty result is an error unless the stored length says the database
    // was empty; a damaged file must not wipe a working copy.
    const bool empty_database = bytes.size() >= 4 && bytes.startsWith(QByteArray(4, '\0'));
    if (plain.isEmpty() && !empty_database) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}: compressed database is damaged", compressed);
        return;
    }
    if (!replace_file(m_file_name, plain))
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}: can't write working copy", m_file_name);
}

bool DbConnector::pack_working_copy() {
    // An empty working copy was deleted as a database never written; the
    // compressed file then keeps what it held.
    if (!fs::exists(m_file_name)) return true;
    const auto plain = read_whole_file(m_file_name);
    if (!plain) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] Can't open database '{}'", m_file_name);
        return false;
    }
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(plain->data()), static_cast<qsizetype>(plain->size()));
    // The working copy is removed only after the compressed file has been replaced. If writing
    // fails it stays on disk, and the next open uses it, as open unpacks only when there is no
    // working copy.
    if (!replace_file(compressed_name(), packed)) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}: can't write compressed database", compressed_name());
        return false;
    }
    std::error_code ec;
    fs::remove(m_file_name, ec);
    return true;
}

bool DbConnector::open() {
    if (m_opened) LOG_FATAL("[DbConnector] Double open");
    if (m_file_name.empty()) LOG_FATAL("[DbConnector] File name empty");

    // A closed compressed connection has packed and removed its working copy.
    if (m_type == DbConnectorType::Compressed && !fs::exists(m_file_name)) unpack_working_copy(compressed_name());
    // Cleared because the same connector may have been opened read-only before, and close and
    // WriteTransaction go by this flag.
    m_read_only = false;
    return open_with(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX);
}

bool DbConnector::open_read_only() {
    if (m_opened) LOG_FATAL("[DbConnector] Double open");
    if (m_file_name.empty()) LOG_FATAL("[DbConnector] File name empty");
    // close skips packing for a read-only connection, so a compressed database would leave its
    // working copy behind.
    if (m_type == DbConnectorType::Compressed) LOG_FATAL("[DbConnector] A compressed database opens read-write");
    m_read_only = true;
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail instead of creating an empty
    // database.
    return open_with(SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX);
}

bool DbConnector::open_with(int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(m_file_name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}, failed to open database: {}", m_file_name,
                    db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite usually hands out a handle even when opening fails, to carry the error message,
        // and it has to be closed all the same. Closing null does nothing.
        sqlite3_close_v2(db);
        return false;
    }
    std::error_code ec;
    // A name such as ":memory:" opens without leaving a file on disk; such a database is refused,
    // since the connector works on files.
    if (!fs::exists(m_file_name, ec)) {
        sqlite3_close_v2(db);
        return false;
    }
    m_db = db;
    m_opened = true;
    return true;
}

// Returns the statement for this text, compiled at most once while it stays in the cache. The list
// runs from most to least recently used and the index maps a text to its list entry. The caller
// must hold m_mutex and check both rc and the pointer, which is null for a text without a
// statement.
DbConnector::StatementUse DbConnector::use_statement(const std::string& sql, int& rc) {
    if (const auto found = m_statement_index.find(sql); found != m_statement_index.end()) {
        // The same text already running further up this thread's stack gets
        // a statement of its own.
        if (!found->second->in_use) {
            // Splicing moves the entry to the front without copying it, so the iterator in the
            // index stays valid.
            m_statements.splice(m_statements.begin(), m_statements, found->second);
            rc = SQLITE_OK;
            return StatementUse(*found->second);
        }
        sqlite3_stmt* own = nullptr;
        rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &own, nullptr);
        return StatementUse(own);
    }
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    // Neither a failed compilation nor an empty statement is kept, so the next call tries again.
    if (rc != SQLITE_OK || statement == nullptr) return StatementUse(statement);
    CachedStatement kept;
    kept.sql = sql;
    kept.statement = statement;
    m_statements.push_front(std::move(kept));
    m_statement_index.emplace(sql, m_statements.begin());
    // Drop the least recently used statement that is not running.
    if (m_statements.size() > statement_cache_size) {
        // Walks from the oldest entry and stops before the front, which is the statement about to
        // be returned. Entries in use are passed over, because a caller further up the stack still
        // steps them; if none is free, the cache stays over its size for the moment.
        for (auto it = std::prev(m_statements.end()); it != m_statements.begin(); --it) {
            if (it->in_use) continue;
            m_statement_index.erase(it->sql);
            sqlite3_finalize(it->statement);
            m_statements.erase(it);
            break;
        }
    }
    return StatementUse(m_statements.front());
}

// Returns the connection to the state before its first statement. The schema mark of -1 makes
// kept_columns answer null until the columns have been read again. No StatementUse may be alive,
// as it would keep a pointer to a finalised statement.
void DbConnector::clear_statement_cache() {
    for (sqlite3_stmt** own : {&m_schema_statement, &m_begin_statement, &m_commit_statement, &m_rollback_statement}) {
        sqlite3_finalize(*own);
        *own = nullptr;
    }
    for (auto& cached : m_statements) sqlite3_finalize(cached.statement);
    m_statements.clear();
    m_statement_index.clear();
    m_columns.clear();
    m_columns_schema = -1;
}

const std::vector<DBColumn>& DbConnector::declared_columns(const std::string& table) {
    // Any change of any table's definition, by any connection, moves the
    // schema version; then every kept column list is read again.
    const std::int64_t schema = schema_version();
    // An unreadable version, -1, also empties the map, so columns are never taken from it while
    // their age is unknown.
    if (schema < 0 || schema != m_columns_schema) {
        m_columns.clear();
        m_columns_schema = schema;
    }
    if (const auto found = m_columns.find(table); found != m_columns.end()) return found->second;
    auto columns = table_columns(table);
    // A table that does not exist (yet) is not remembered.
    if (columns.empty() || schema < 0) {
        // The function returns a reference, so the list needs a home outside the map. It holds
        // until the next such call on the same thread; callers should use it at once and not keep
        // it.
        static thread_local std::vector<DBColumn> uncached;
        uncached = std::move(columns);
        return uncached;
    }
    return m_columns.emplace(table, std::move(columns)).first->second;
}

bool DbConnector::close() {
    if (!m_opened) return true;
    {
        // Kept statements have to go before sqlite3_close_v2: it succeeds even with open ones but
        // then keeps the connection, and with it the file, alive until the last is finalised.
        const std::lock_guard lock(*m_mutex);
        clear_statement_cache();
    }
    if (sqlite3_close_v2(m_db) != SQLITE_OK) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}", sqlite3_errmsg(m_db));
        return false;
    }
    m_db = nullptr;
    m_opened = false;
    // A read-only connection leaves the file as it found it, so neither the removal of empty files
    // nor the packing applies.
    if (m_read_only) return true;

    const fs::path path(m_file_name);
    // Opening creates a file of zero bytes that stays so if nothing is written; it is deleted so
    // that no trace of an unused database remains.
    if (fs::exists(path) && fs::file_size(path) == 0) fs::remove(path);

    // Packing reads the file directly, so it has to wait until SQLite has closed it and its
    // content is complete on disk.
    if (m_type == DbConnectorType::Compressed) return pack_working_copy();
    return true;
}

// Runs one statement that returns no rows. SQLite compiles only the first statement of the text,
// and a first step that yields a row counts as a failure. An empty text gives a null statement and
// is reported as misuse. The statement is not cached.
bool DbConnector::query(std::string sql) {
    if (!m_opened) LOG_FATAL("[DbConnector] Database not open");
    std::lock_guard lock(*m_mutex);
    Statement statement;
    int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement.get(), nullptr);
    if (rc == SQLITE_OK) rc = *statement ? sqlite3_step(*statement) : SQLITE_MISUSE;
    if (rc == SQLITE_DONE) return true;
    LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}({}): {}", m_file_name, "false", sql);
    LOG_MESSAGE(LogLevel::Warning, "[DbConnector] Query error: {}", sqlite3_errmsg(m_db));
    return false;
}

bool DbConnector::execute(const std::string& sql) { return query(sql); }

bool DbConnector::query_compacted(const std::string& sql) { return query(collapse_white_space(sql)); }

// The result says whether the definition could be built. Whether the statement then ran is not
// part of it; query logs a failure.
Utils::expected<std::string, SqlCreateError> DbConnector::create_table(const DbTable& table) {
    auto sql = table.to_sql();
    if (sql) query_compacted(*sql);
    return sql;
}

bool DbConnector::insert(const std::string& table, const DbRow& row) { return implementation_insert(table, row, false); }

bool DbConnector::replace(const std::string& table, const DbRow& row) { return implementation_insert(table, row, true); }

bool DbConnector::implementation_insert(const std::string& table, const DbRow& row, bool replace) {
    if (!m_opened) LOG_FATAL("[DbConnector] Database not open");
    if (row.empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}(false): [ImplementationInsert] DBRow is empty", m_file_name);
        return false;
    }

    std::string columns;
    std::string values;
    // The names and the placeholders are built in the row's iteration order, and bind_columns
    // walks the same row again, so the order matches. A row with id and name for table t gives
    // INSERT OR IGNORE INTO t ('id', 'name') VALUES (?, ?).
    for (const auto& [key, value] : row) {
        columns += quoted_literal(key) + ", ";
        values += "?, ";
    }
    // Cuts the last ", "; the check for an empty row above ensures there is one.
    columns.resize(columns.size() - 2);
    values.resize(values.size() - 2);
    const std::string sql =
        fmt::format("INSERT OR {} INTO {} ({}) VALUES ({})", replace ? "REPLACE" : "IGNORE", table, columns, values);

    std::lock_guard lock(*m_mutex);
    int rc = SQLITE_OK;
    // Declared after the lock, so the statement is reset before the mutex is released. The
    // transaction below is destroyed earlier still, and rolls back on the early returns.
    StatementUse statement = use_statement(sql, rc);
    if (rc != SQLITE_OK || !*statement) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}(false): {}", m_file_name, sql);
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationInsert: prepare failed: {}", sqlite3_errmsg(m_db));
        return false;
    }
    // Outside a transaction of the caller's, the schema check that picks the
    // binding types and the write share one transaction: one lock, one look
    // at the file, instead of a read of its own before the write's.
    WriteTransaction transaction(*this);
    if (!bind_row(table, row, *statement)) {
        statement.discard();
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationInsert: Bind failed: {}", sqlite3_errmsg(m_db));
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}(false): {}", m_file_name, sql);
        return false;
    }
    if (sqlite3_step(*statement) != SQLITE_DONE) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationInsert: Execution failed: {}", sqlite3_errmsg(m_db));
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}(false): {}", m_file_name, sql);
        return false;
    }
    // INSERT OR IGNORE succeeds without a change when the row conflicts with an existing one.
    // insert then returns false although nothing failed, while replace returns true once it is
    // committed.
    const bool changed = sqlite3_changes(m_db) != 0;
    if (!transaction.commit()) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationInsert: Commit failed: {}", sqlite3_errmsg(m_db));
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {}(false): {}", m_file_name, sql);
        return false;
    }
    return changed || replace;
}

// Binds into a statement the caller made. On success the caller keeps it and must keep the row
// alive too, since its buffers are bound without a copy; on failure the statement is finalised
// here and the caller's pointer nulled.
bool DbConnector::implementation_prepare(const std::string& table, const DbRow& row, sqlite3_stmt*& statement) {
    if (!statement) return false;
    std::lock_guard lock(*m_mutex);
    if (bind_row(table, row, statement)) return true;
    sqlite3_finalize(statement);
    statement = nullptr;
    return false;
}

// Compiles a fixed statement on first use and keeps it in the given member, outside the cache and
// its eviction. After a failure the slot stays null and the next call tries again. Callers reset
// the statement after each step.
sqlite3_stmt* DbConnector::own_statement(sqlite3_stmt*& slot, std::string_view sql) {
    if (slot == nullptr &&
        sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &slot, nullptr) != SQLITE_OK) {
        sqlite3_finalize(slot);
        slot = nullptr;
    }
    return slot;
}

std::int64_t DbConnector::schema_version() {
    sqlite3_stmt* statement = own_statement(m_schema_statement, "PRAGMA schema_version");
    if (statement == nullptr) return -1;
    const std::int64_t version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    // Without the reset the statement would stay active and could hold its read lock on the file.
    sqlite3_reset(statement);
    return version;
}

// BEGIN when the connection is in autocommit, else nothing: the caller's own
// transaction holds the statements. Not committed, it rolls back.
DbConnector::WriteTransaction::WriteTransaction(DbConnector& db) : m_db(db) {
    if (db.m_read_only || sqlite3_get_autocommit(db.m_db) == 0) return;
    // A plain BEGIN is deferred: it takes no lock itself, the first statement after it does.
    sqlite3_stmt* begin = db.own_statement(db.m_begin_statement, "BEGIN");
    // If BEGIN fails, the write goes on in autocommit, and commit has nothing to do and reports
    // success.
    m_open = begin != nullptr && sqlite3_step(begin) == SQLITE_DONE;
    if (begin != nullptr) sqlite3_reset(begin);
}

DbConnector::WriteTransaction::~WriteTransaction() {
    if (!m_open) return;
    // A failed statement may have ended the transaction already.
    if (sqlite3_get_autocommit(m_db.m_db) != 0) return;
    if (sqlite3_stmt* rollback = m_db.own_statement(m_db.m_rollback_statement, "ROLLBACK")) {
        sqlite3_step(rollback);
        sqlite3_reset(rollback);
    }
}

bool DbConnector::WriteTransaction::commit() {
    if (!m_open) return true;
    sqlite3_stmt* statement = m_db.own_statement(m_db.m_commit_statement, "COMMIT");
    const bool done = statement != nullptr && sqlite3_step(statement) == SQLITE_DONE;
    if (statement != nullptr) sqlite3_reset(statement);
    // A COMMIT that failed (the file busy) leaves the transaction open; the
    // destructor rolls it back, as a failed statement of its own would be.
    if (done) m_open = false;
    return done;
}

// Answers from memory without asking for the schema version, so the list may be out of date;
// select_checked compares the version after its first step.
const std::vector<DBColumn>* DbConnector::kept_columns(const std::string& table) const {
    if (m_columns_schema < 0) return nullptr;
    const auto found = m_columns.find(table);
    return found == m_columns.end() ? nullptr : &found->second;
}

bool DbConnector::bind_row(const std::string& table, const DbRow& row, sqlite3_stmt* statement) {
    if (!statement) return false;
    return bind_columns(declared_columns(table), row, statement);
}

// The nth entry of the row goes to the nth placeholder, so the SQL must name its columns in the
// row's iteration order. Keys must equal the declared column names exactly, and the declared type
// must be one of the words below in upper case. The first entry that can't be bound ends the work.
bool DbConnector::bind_columns(const std::vector<DBColumn>& columns, const DbRow& row, sqlite3_stmt* statement) {
    // SQLite counts parameters from 1.
    int index = 1;
    for (const auto& entry : row) {
        const auto& key = entry.first;
        const auto& value = entry.second;
        const auto column = std::find_if(columns.begin(), columns.end(), [&key](const DBColumn& c) { return c.name == key; });
        if (column == columns.end()) {
            LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationPrepare: Column find error");
            return false;
        }
        const std::string& type = column->type;
        int rc = SQLITE_OK;
        // The row's own buffers are bound; the row outlives the statement's use.
        if (type == "BLOB") {
            rc = sqlite3_bind_blob64(statement, index, value.data(), value.size(), SQLITE_STATIC);
        } else if (type == "TEXT" || type == "JSON") {
            rc = sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (type == "INT" || type == "INTEGER") {
            // Both declarations store 64-bit integers.
            std::int64_t number = 0;
            // The text must be a number in full: "12a" or an empty text is refused with a log line
            // instead of being stored as 12 or 0.
            if (const char* refused = parse_whole(value, number)) {
                LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationPrepare: Column {} ({}) takes {}",
                            key, type, refused);
                return false;
            }
            rc = sqlite3_bind_int64(statement, index, number);
        } else if (type == "REAL" || type == "NUMERIC") {
            double number = 0;
            if (const char* refused = parse_whole(value, number)) {
                LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationPrepare: Column {} ({}) takes {}",
                            key, type, refused);
                return false;
            }
            rc = sqlite3_bind_double(statement, index, number);
        } else {
            LOG_MESSAGE(LogLevel::Warning, "[DbConnector] ImplementationPrepare: Column type not supported");
            return false;
        }
        if (rc != SQLITE_OK) return false;
        ++index;
    }
    return true;
}

// Turns a failure into an empty result; a caller that must tell it from "no rows" uses
// select_checked.
std::vector<DbRow> DbConnector::select(std::string sql, std::string table, const DbRow& bind) {
    auto rows = select_checked(std::move(sql), std::move(table), bind);
    return rows ? std::move(*rows) : std::vector<DbRow>();
}

std::optional<std::vector<DbRow>> DbConnector::select_checked(std::string sql, std::string table, const DbRow& bind) {
    if (!m_opened) LOG_FATAL("[DbConnector] Database '{}' not open", m_file_name);
    std::lock_guard lock(*m_mutex);
    int prepared = SQLITE_OK;
    StatementUse statement = use_statement(sql, prepared);
    const auto bind_failed = [&statement] {
        statement.discard();
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] Select bind error");
        return std::nullopt;
    };
    // With the table's columns kept, the values are bound by them at once and
    // the schema is checked after the first step, inside the read the select
    // holds open: one read per select instead of two. When the schema moved,
    // the select runs again bound by the new columns.
    const std::vector<DBColumn>* kept = bind.empty() ? nullptr : kept_columns(table);
    if (!bind.empty()) {
        // Checked here because binding needs a compiled statement; without bind values a failed
        // compilation is left to the error branch at the end.
        if (prepared != SQLITE_OK || !*statement) return bind_failed();
        const bool bound = kept ? bind_columns(*kept, bind, *statement) : bind_row(table, bind, *statement);
        if (!bound) return bind_failed();
    }

    std::vector<DbRow> rows;
    int rc = prepared == SQLITE_OK && *statement ? sqlite3_step(*statement) : SQLITE_ERROR;
    if (kept && schema_version() != m_columns_schema) {
        // SQLite refuses to bind to a statement that has been stepped, so it is reset first.
        // bind_row then goes through declared_columns, which sees the new version and reads the
        // columns again; rows come only from the repeated step.
        sqlite3_reset(*statement);
        sqlite3_clear_bindings(*statement);
        if (!bind_row(table, bind, *statement)) return bind_failed();
        rc = sqlite3_step(*statement);
    }
    // The result's column names, read once per compilation of a kept
    // statement. A name that repeats keeps the value of its first column
    // that is not NULL in the row.
    ResultNames own_names;
    const ResultNames* result = &own_names;
    if (rc == SQLITE_ROW) {
        if (CachedStatement* cached = statement.cached()) {
            // SQLite recompiles a statement by itself after a schema change, and "SELECT *" may
            // then have other columns. The counter tells whether that happened since the names
            // were read; the last argument, 0, leaves it running.
            const int compiled = sqlite3_stmt_status(*statement, SQLITE_STMTSTATUS_REPREPARE, 0);
            if (cached->names_compiled != compiled) {
                cached->names = result_names(*statement);
                cached->names_compiled = compiled;
            }
            result = &cached->names;
        } else {
            own_names = result_names(*statement);
        }
    }
    const std::vector<std::string>& names = result->names;
    const std::vector<char>& kinds = result->kinds;
    while (rc == SQLITE_ROW) {
        DbRow row;
        row.reserve(names.size());
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const char kind = kinds[static_cast<std::size_t>(i)];
            const std::string& name = names[static_cast<std::size_t>(i)];
            // A repeated name is skipped only if the row already has it. With two columns named id
            // holding NULL and 7 the first adds nothing, so the row gets 7.
            if (kind == ResultNames::NoName || (kind == ResultNames::RepeatedName && row.contains(name))) continue;
            switch (sqlite3_column_type(*statement, i)) {
            case SQLITE_INTEGER:
                row.emplace(name, std::to_string(sqlite3_column_int64(*statement, i)));
                break;
            case SQLITE_FLOAT:
                // Written with six decimals, so 2.5 is returned as "2.500000".
                row.emplace(name, fmt::format("{:f}", sqlite3_column_double(*statement, i)));
                break;
            case SQLITE_TEXT:
                row.emplace(name, std::string(reinterpret_cast<const char*>(sqlite3_column_text(*statement, i))));
                break;
            case SQLITE_BLOB: {
                const auto* data = static_cast<const char*>(sqlite3_column_blob(*statement, i));
                const int size = sqlite3_column_bytes(*statement, i);
                // SQLite gives a null pointer for a blob of zero length; the column is then
                // present with an empty value, unlike a NULL one.
                row.emplace(name, data ? std::string(data, static_cast<std::size_t>(size)) : std::string());
                break;
            }
            default: break; // NULL: the column is absent from the row
            }
        }
        rows.push_back(std::move(row));
        rc = sqlite3_step(*statement);
    }
    // An error in the middle of the rows discards those already read, so a caller doesn't take a
    // part for the whole.
    if (rc != SQLITE_DONE) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {} ({}) {} {} error: {}", m_file_name, m_type, sql, table,
                    sqlite3_errmsg(m_db));
        return std::nullopt;
    }
    return rows;
}

DbConnector::ResultNames DbConnector::result_names(sqlite3_stmt* statement) {
    ResultNames result;
    const int columns = sqlite3_column_count(statement);
    result.names.reserve(static_cast<std::size_t>(columns));
    result.kinds.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        // A missing name still takes a place, so both lists can be indexed by column number.
        result.names.emplace_back(name != nullptr ? name : "");
        result.kinds.push_back(name != nullptr ? ResultNames::UniqueName : ResultNames::NoName);
    }
    auto& names = result.names;
    auto& kinds = result.kinds;
    // Compares each pair once and marks both sides: a, b, a becomes repeated, unique, repeated.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (kinds[i] != ResultNames::NoName && kinds[j] != ResultNames::NoName && names[i] == names[j])
                kinds[i] = kinds[j] = ResultNames::RepeatedName;
        }
    }
    return result;
}

std::vector<DbRow> DbConnector::select_all(const std::string& table, int limit) {
    // A limit of 0 or less means no limit.
    return select(fmt::format("SELECT * FROM {}{}", table, limit > 0 ? fmt::format(" LIMIT {}", limit) : ""));
}

std::int64_t DbConnector::count(const std::string& table, const std::string& condition) {
    std::string sql = fmt::format("SELECT COUNT(*) FROM {}", table);
    if (!condition.empty()) sql += fmt::format(" WHERE {}", condition);
    const auto rows = select(sql);
    if (rows.empty()) return 0;
    // SQLite names the column after the expression as written, so this key has to match the
    // spelling in the statement above. A failed select also counts as 0.
    const auto value = rows.front().find("COUNT(*)");
    return value == rows.front().end() ? 0 : std::stoll(value->second);
}

std::vector<std::string> DbConnector::table_names() {
    std::vector<std::string> names;
    // content_hash relies on this order. The list includes sqlite_sequence, which SQLite adds for
    // AUTOINCREMENT.
    for (const auto& row : select("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;")) {
        const auto name = row.find("name");
        if (name != row.end()) names.push_back(name->second);
    }
    return names;
}

std::vector<DBColumn> DbConnector::table_columns(const std::string& table) {
    if (table.empty()) LOG_FATAL("[DbConnector] Try to get empty table columns");
    std::vector<DBColumn> columns;
    // Runs without bind values, so this select doesn't ask for declared columns itself; otherwise
    // declared_columns and this method would call each other without end. A table that doesn't
    // exist gives an empty list.
    for (auto& row : select("PRAGMA table_info(" + quoted_literal(table) + ")")) {
        DBColumn column;
        if (auto name = row.find("name"); name != row.end()) column.name = std::move(name->second);
        if (auto type = row.find("type"); type != row.end()) column.type = std::move(type->second);
        columns.push_back(std::move(column));
    }
    return columns;
}

// Feeds table names, column names and cells to one BLAKE3 hash and returns it in hex with the
// number of bytes fed. Tables in left_out add nothing. The result repeats only if the order column
// has distinct values within a table, because SQLite doesn't fix the order of equal ones.
std::pair<std::string, std::int64_t> DbConnector::content_hash(const std::string& order_column,
                                                              const std::vector<std::string>& left_out) {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    std::int64_t counted = 0;
    const auto feed = [&](const void* data, std::size_t size) {
        blake3_hasher_update(&hasher, data, size);
        counted += static_cast<std::int64_t>(size);
    };

    // Held across the tables, so other connectors of this process can't write between two of them;
    // the nested selects lock it again.
    std::lock_guard lock(*m_mutex);
    for (const auto& table : table_names()) {
        if (std::find(left_out.begin(), left_out.end(), table) != left_out.end()) continue;
        feed(table.data(), table.size());
        const auto columns = table_columns(table);
        bool has_order_column = false;
        for (const auto& column : columns) {
            feed(column.name.data(), column.name.size());
            has_order_column = has_order_column || column.name == order_column;
        }
        // A table without the order column contributes only its names.
        if (!has_order_column || !is_plain_identifier(order_column)) continue;

        const std::string sql = fmt::format("SELECT * FROM {} ORDER BY {}", quoted_identifier(table), order_column);
        Statement statement;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement.get(), nullptr) != SQLITE_OK ||
            !*statement)
            continue;
        while (sqlite3_step(*statement) == SQLITE_ROW) {
            const int cells = sqlite3_column_count(*statement);
            for (int i = 0; i < cells; ++i) {
                switch (sqlite3_column_type(*statement, i)) {
                case SQLITE_NULL: break;
                case SQLITE_BLOB: {
                    const void* data = sqlite3_column_blob(*statement, i);
                    const int size = sqlite3_column_bytes(*statement, i);
                    if (data) feed(data, static_cast<std::size_t>(size));
                    break;
                }
                default: {
                    // TEXT as stored; INTEGER and REAL in SQLite's own rendering.
                    const unsigned char* text = sqlite3_column_text(*statement, i);
                    // Asked for after the text, since for a number the size is that of the text
                    // just produced.
                    const int size = sqlite3_column_bytes(*statement, i);
                    if (text) feed(text, static_cast<std::size_t>(size));
                    break;
                }
                }
            }
        }
    }

    std::uint8_t digest[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&hasher, digest, BLAKE3_OUT_LEN);
    std::string text;
    text.reserve(2 * BLAKE3_OUT_LEN);
    // Two digits per byte with a leading zero where needed, so the 32 bytes always give 64
    // characters.
    for (auto byte : digest) fmt::format_to(std::back_inserter(text), "{:02x}", byte);
    return {text, counted};
}

// Passes the rows one at a time in a binary form instead of collecting them. For each cell the
// bytes are the name's length, the name, one type byte, the value's length and the value. False
// may come after some rows were visited, so the visitor's work is complete only when the method
// returns true.
bool DbConnector::for_each_encoded_row(const std::string& sql, const std::string& table, const DbRow& bind,
                                       const std::function<void(const EncodedRow&)>& visit) {
    if (!m_opened) LOG_FATAL("[DbConnector] Database '{}' not open", m_file_name);
    std::lock_guard lock(*m_mutex);
    int prepared = SQLITE_OK;
    StatementUse statement = use_statement(sql, prepared);
    if (prepared != SQLITE_OK || !*statement) return false;
    if (!bind.empty() && !bind_row(table, bind, *statement)) {
        statement.discard();
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] Select bind error");
        return false;
    }
    const auto put_length = [](std::string& out, std::size_t size) {
        const auto length = static_cast<std::uint32_t>(size);
        // Four bytes, lowest first: a length of 258 is written as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((length >> shift) & 0xFF));
    };
    // One buffer serves every row, so a visitor has to copy what it wants to keep.
    EncodedRow row;
    int rc = sqlite3_step(*statement);
    while (rc == SQLITE_ROW) {
        row.bytes.clear();
        row.cell_bytes = 0;
        const int cells = sqlite3_column_count(*statement);
        for (int i = 0; i < cells; ++i) {
            const char* name = sqlite3_column_name(*statement, i);
            const std::string_view name_text = name ? std::string_view(name) : std::string_view();
            const int kind = sqlite3_column_type(*statement, i);
            // The type is read first: reading the cell may convert it.
            const void* data = kind == SQLITE_NULL   ? nullptr
                               : kind == SQLITE_BLOB ? sqlite3_column_blob(*statement, i)
                                                     : static_cast<const void*>(sqlite3_column_text(*statement, i));
            const auto size = data ? static_cast<std::size_t>(sqlite3_column_bytes(*statement, i)) : 0;
            // A column id holding the integer 7 takes 12 bytes: 4 for the length 2, "id", type 1,
            // 4 for the length 1, and the character "7". Only that last one counts in cell_bytes.
            // NULL has length 0 and differs from an empty text by its type byte.
            put_length(row.bytes, name_text.size());
            row.bytes.append(name_text);
            row.bytes.push_back(static_cast<char>(kind));
            put_length(row.bytes, size);
            if (size > 0) row.bytes.append(static_cast<const char*>(data), size);
            row.cell_bytes += size;
        }
        // Runs under the file's mutex with the statement still active. A visitor may call the
        // connector again on the same thread, and the same text then gets a statement of its own;
        // other threads wait until the last row.
        visit(row);
        rc = sqlite3_step(*statement);
    }
    if (rc != SQLITE_DONE) {
        LOG_MESSAGE(LogLevel::Warning, "[DbConnector] {} ({}) {} {} error: {}", m_file_name, m_type, sql, table,
                    sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}
