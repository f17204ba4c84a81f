#pragma once

// The program's only gateway to SQLite. One object is one database file,
// opened and closed explicitly. Statements of every connection to one
// database file run under that file's recursive mutex, so two connections
// never run statements on one database at the same time, while connections
// to different files do not wait for each other. Each connection keeps its
// recently used statements prepared and the declared column types of the
// tables it binds for; values reach SQLite only as bound parameters.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "utils/db_column.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

struct sqlite3;
struct sqlite3_stmt;
class DbTable;

enum class DbConnectorType : std::int32_t {
    Regular = 0,
    // The file holds the whole database compressed; the connection works on
    // an uncompressed working copy named as the file plus ".temp".
    Compressed = 1,
};
OSTREL_REFLECT_ENUM(DbConnectorType, Regular, Compressed)

// One result row: column name to cell text. A NULL cell has no entry.
using DbRow = std::unordered_map<std::string, std::string>;

// A column as the database reports it; the type exactly as declared.
struct DBColumn {
    std::string name;
    std::string type;
};

class DbConnector {
public:
    explicit DbConnector(const std::string& file_name, DbConnectorType type = DbConnectorType::Regular);
    explicit DbConnector(const std::filesystem::path& file_name, DbConnectorType type = DbConnectorType::Regular);
    explicit DbConnector(const char* file_name, DbConnectorType type = DbConnectorType::Regular);
    DbConnector(const DbConnector&) = delete;
    DbConnector& operator=(const DbConnector&) = delete;
    ~DbConnector();

    // The mutex every statement of every connection to this database file
    // runs under (one per file, found by its absolute path).
    std::recursive_mutex& database_mutex() const { return *m_mutex; }
    // Statements a connection keeps prepared, least recently used dropped first.
    static constexpr std::size_t statement_cache_size = 32;

    bool open();
    // Opens an existing file for reading only: no statement can change it,
    // and closing leaves even an empty file in place.
    bool open_read_only();
    bool close();
    bool is_open() const { return m_opened; }
    const std::string& file_name() const { return m_file_name; }
    DbConnectorType type() const { return m_type; }

    // Runs the first statement of the text; true when it ran to completion.
    bool query(std::string sql);
    bool execute(const std::string& sql);
    // `select` that tells a failed statement (no value) from one without rows.
    std::optional<std::vector<DbRow>> select_checked(std::string sql, std::string table = {}, const DbRow& bind = {});
    // `query` with every run of white space made one blank.
    bool query_compacted(const std::string& sql);

    // The generated statement, or the schema's error (then nothing runs).
    Utils::expected<std::string, SqlCreateError> create_table(const DbTable& table);

    // INSERT OR IGNORE: false when an existing row was left in place.
    bool insert(const std::string& table, const DbRow& row);
    // INSERT OR REPLACE.
    bool replace(const std::string& table, const DbRow& row);
    bool implementation_insert(const std::string& table, const DbRow& row, bool replace);

    // Bind values go to parameters 1, 2, ... in the map's iteration order,
    // converted by the declared types of `table`'s columns.
    std::vector<DbRow> select(std::string sql, std::string table = {}, const DbRow& bind = {});
    // A reflected record as one row and back (utils/dbrow_convert.h);
    // records with a row form of their own specialise them.
    template <typename T>
    static DbRow to_row(const T& record);
    template <typename T>
    static std::optional<T> from_row(const DbRow& row);
    std::vector<DbRow> select_all(const std::string& table, int limit = 0);
    std::int64_t count(const std::string& table, const std::string& condition = {});
    std::vector<std::string> table_names();
    std::vector<DBColumn> table_columns(const std::string& table);

    // BLAKE3 over every table's name, column names and cells (rows ordered by
    // `order_column`), as 64 hex digits, with the number of bytes hashed.
    // Tables named in `left_out` give nothing.
    std::pair<std::string, std::int64_t> content_hash(const std::string& order_column,
                                                      const std::vector<std::string>& left_out = {});

    // A result row as one unambiguous byte string: for each column in order
    // its name, its storage class (SQLite's code, one byte) and its cell,
    // name and cell each after its length (4 bytes, little-endian). TEXT as
    // stored, INTEGER and REAL in SQLite's rendering, BLOB as is, NULL empty.
    struct EncodedRow {
        std::string bytes;
        // The bytes content_hash feeds for the row: its cells, nothing between.
        std::uint64_t cell_bytes = 0;
    };
    // Visits each result row encoded, binding as `select` does; false when
    // the statement failed.
    bool for_each_encoded_row(const std::string& sql, const std::string& table, const DbRow& bind,
                              const std::function<void(const EncodedRow&)>& visit);

    // Binds `row` by the declared column types of `table`. On failure the
    // statement is finalised and `statement` set to null.
    bool implementation_prepare(const std::string& table, const DbRow& row, sqlite3_stmt*& statement);

private:
    // A prepared statement of the cache (reset and unbound when the use
    // ends) or, when it cannot be kept, its own (finalised at the end).
    class StatementUse;
    // A result's column names, and whether each is missing, unique or
    // repeated in the result.
    struct ResultNames {
        enum : char { NoName, UniqueName, RepeatedName };
        std::vector<std::string> names;
        std::vector<char> kinds;
    };
    struct CachedStatement {
        std::string sql;
        sqlite3_stmt* statement = nullptr;
        bool in_use = false;
        // The result names as of the statement's last compilation (counted
        // by SQLite's re-prepare counter; -1: not read yet).
        ResultNames names;
        int names_compiled = -1;
    };

    // The statement of the text, from the cache or newly prepared; null and
    // the SQLite code when preparing failed. Called under the mutex.
    StatementUse use_statement(const std::string& sql, int& rc);
    // implementation_prepare without finalising: false leaves the statement
    // to its owner.
    bool bind_row(const std::string& table, const DbRow& row, sqlite3_stmt* statement);
    bool bind_columns(const std::vector<DBColumn>& columns, const DbRow& row, sqlite3_stmt* statement);
    void clear_statement_cache();
    // table_columns, kept per table until the schema changes.
    const std::vector<DBColumn>& declared_columns(const std::string& table);
    // The kept column list of `table` as of the last schema check (none:
    // null); for a select that checks the schema inside its own read.
    const std::vector<DBColumn>* kept_columns(const std::string& table) const;
    // The database's schema version (-1 when it cannot be read).
    std::int64_t schema_version();
    // A statement kept apart from the cache in `slot`, prepared on first use;
    // null when it cannot be prepared.
    sqlite3_stmt* own_statement(sqlite3_stmt*& slot, std::string_view sql);
    // One write, with what it reads first, as one transaction.
    class WriteTransaction {
    public:
        explicit WriteTransaction(DbConnector& db);
        WriteTransaction(const WriteTransaction&) = delete;
        WriteTransaction& operator=(const WriteTransaction&) = delete;
        ~WriteTransaction();
        // True when committed, or when there was nothing of its own to commit.
        bool commit();

    private:
        DbConnector& m_db;
        bool m_open = false;
    };
    // The result names of a statement that has a row to read.
    static ResultNames result_names(sqlite3_stmt* statement);
    void unpack_working_copy(const std::string& compressed_name);
    bool pack_working_copy();
    std::string compressed_name() const;
    bool open_with(int flags);

    std::string m_file_name;
    bool m_opened = false;
    bool m_read_only = false;
    sqlite3* m_db = nullptr;
    DbConnectorType m_type = DbConnectorType::Regular;
    std::shared_ptr<std::recursive_mutex> m_mutex;

    // Guarded by the mutex: most recently used first.
    using StatementList = std::list<CachedStatement>;
    StatementList m_statements;
    std::unordered_map<std::string, StatementList::iterator> m_statement_index;
    std::unordered_map<std::string, std::vector<DBColumn>> m_columns;
    std::int64_t m_columns_schema = -1;
    // "PRAGMA schema_version", kept apart from the cache: every bound
    // statement asks it.
    sqlite3_stmt* m_schema_statement = nullptr;
    // BEGIN, COMMIT and ROLLBACK of WriteTransaction, kept the same way.
    sqlite3_stmt* m_begin_statement = nullptr;
    sqlite3_stmt* m_commit_statement = nullptr;
    sqlite3_stmt* m_rollback_statement = nullptr;
};
