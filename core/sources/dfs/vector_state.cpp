/*
 * Keeps a hash and byte counts over the rows of the SQLite table Vector, so that a digest need not
 * read them all again. The totals sit in one row of a side table with a version number. Loading
 * takes that row if it is valid and otherwise recomputes everything. A row write loads the totals,
 * finds the rows it will displace, writes, then swaps the old rows for the new one, all in one
 * transaction. Triggers zero the version on other writes to Vector, which forces a rebuild at the
 * next load.
 */
#include "dfs/vector_state.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "utils/db_column.h"
#include "utils/db_session.h"
#include "utils/logs_manager.h"

namespace Dfs {

namespace {

constexpr std::string_view kRows = "Vector";

bool has_rows_table(DbConnector& db) {
    const auto tables = db.table_names();
    return std::find(tables.begin(), tables.end(), kRows) != tables.end();
}

// Absent, unparsable, out-of-range and negative values all give nullopt, which makes read_saved
// reject the saved row and load rebuild it.
std::optional<std::uint64_t> stored_number(const DbRow& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end()) return std::nullopt;
    try {
        const long long value = std::stoll(found->second);
        if (value < 0) return std::nullopt;
        return static_cast<std::uint64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One transaction on the connection, rolled back unless committed.
class Transaction {
public:
    // IMMEDIATE takes SQLite's write lock at once, so no other connection can change rows between
    // reading the state and writing.
    explicit Transaction(DbConnector& db) : m_db(db), m_open(db.query("BEGIN IMMEDIATE")) {}
    ~Transaction() {
        if (m_open) (void)m_db.query("ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    explicit operator bool() const { return m_open; }
    bool commit() {
        if (!m_open || !m_db.query("COMMIT")) return false;
        // Cleared only after COMMIT succeeds; a failed commit is still rolled back by the
        // destructor.
        m_open = false;
        return true;
    }

private:
    DbConnector& m_db;
    bool m_open;
};

// The column sets a row must not share with another: the primary key and
// each unique index.
std::vector<std::vector<std::string>> unique_column_sets(DbConnector& db) {
    std::vector<std::vector<std::string>> sets;
    std::vector<std::string> primary;
    for (const DbRow& row : db.select("SELECT name FROM pragma_table_info('Vector') WHERE pk > 0 ORDER BY pk"))
        if (const auto name = row.find("name"); name != row.end()) primary.push_back(name->second);
    if (!primary.empty()) sets.push_back(std::move(primary));
    std::string index;
    for (const DbRow& row : db.select("SELECT il.name AS index_name, ii.name AS column_name "
                                      "FROM pragma_index_list('Vector') AS il, pragma_index_info(il.name) AS ii "
                                      "WHERE il.\"unique\" = 1 ORDER BY il.name, ii.seqno")) {
        const auto index_name = row.find("index_name");
        const auto column = row.find("column_name");
        if (index_name == row.end() || column == row.end()) continue;
        // A change of index name starts a new set: rows (i, a), (i, b), (j, c) give {a, b} and
        // {c}. The primary key's set is already closed, since index starts empty.
        if (sets.empty() || index_name->second != index) sets.emplace_back();
        index = index_name->second;
        sets.back().push_back(column->second);
    }
    return sets;
}

} // namespace

std::optional<VectorState> VectorState::load(DbConnector& db) {
    // rebuild locks this mutex again, and write_row calls load while holding it, so it has to be
    // recursive.
    std::lock_guard lock(db.database_mutex());
    if (!has_rows_table(db)) return VectorState();
    if (auto saved = read_saved(db)) return saved;
    return rebuild(db);
}

std::optional<VectorState> VectorState::rebuild(DbConnector& db) {
    std::lock_guard lock(db.database_mutex());
    auto state = compute(db);
    if (!state) return std::nullopt;
    if (!has_rows_table(db)) return state;
    // Failing to store costs only a recomputation at the next load; the computed state is still
    // returned.
    if (!prepare(db) || !state->save(db))
        LOG_MESSAGE(LogLevel::Warning, "[VectorState] State of {} not stored", db.file_name());
    return state;
}

std::optional<VectorState> VectorState::compute(DbConnector& db) {
    VectorState state;
    for (const auto& name : db.table_names()) {
        // The side table is left out, so creating it does not change the count. A table ab with
        // columns c and de adds 2 + 1 + 2 = 5.
        if (name == table) continue;
        state.m_name_bytes += name.size();
        for (const auto& column : db.table_columns(name)) state.m_name_bytes += column.name.size();
    }
    if (!has_rows_table(db)) return state;
    // There is no ORDER BY, so the hash must come out the same for any row order.
    if (!db.for_each_encoded_row("SELECT * FROM Vector", {}, {},
                                 [&state](const DbConnector::EncodedRow& row) { state.add(row); }))
        return std::nullopt;
    return state;
}

std::optional<VectorState> VectorState::read_saved(DbConnector& db) {
    const auto tables = db.table_names();
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) return std::nullopt;
    const auto rows = db.select(fmt::format("SELECT version, lanes, bytes, cell_bytes FROM {}", table));
    // Exactly one row is expected; an empty table counts as nothing saved.
    if (rows.size() != 1) return std::nullopt;
    const DbRow& row = rows.front();
    if (stored_number(row, "version") != static_cast<std::uint64_t>(version)) return std::nullopt;
    const auto lanes = row.find("lanes");
    const auto bytes = stored_number(row, "bytes");
    const auto cell_bytes = stored_number(row, "cell_bytes");
    if (lanes == row.end() || !bytes || !cell_bytes) return std::nullopt;
    auto hash = Utils::LatticeHash::from_bytes(lanes->second);
    if (!hash) return std::nullopt;
    VectorState state;
    state.m_hash = *hash;
    state.m_bytes = *bytes;
    state.m_cell_bytes = *cell_bytes;
    // Name bytes are not stored but counted afresh, because schema changes do not fire the row
    // triggers.
    for (const auto& name : tables) {
        if (name == table) continue;
        state.m_name_bytes += name.size();
        for (const auto& column : db.table_columns(name)) state.m_name_bytes += column.name.size();
    }
    return state;
}

bool VectorState::prepare(DbConnector& db) {
    if (!db.query(fmt::format("CREATE TABLE IF NOT EXISTS {} (version INTEGER NOT NULL, lanes BLOB NOT NULL, "
                              "bytes INTEGER NOT NULL, cell_bytes INTEGER NOT NULL)",
                              table)))
        return false;
    // A writer that does not move the state (an older program, a tool)
    // leaves it stale rather than wrong.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        if (!db.query(fmt::format("CREATE TRIGGER IF NOT EXISTS {0}Stale{1} AFTER {1} ON {2} "
                                  "BEGIN UPDATE {0} SET version = 0; END",
                                  table, event, kRows)))
            return false;
    }
    return true;
}

bool VectorState::mark_stale(DbConnector& db) {
    // Zero differs from the version read_saved wants, so the row is refused. With no saved row
    // this changes nothing, and load rebuilds anyway.
    return db.query(fmt::format("UPDATE {} SET version = 0", table));
}

bool VectorState::save(DbConnector& db) const {
    // Deleting first keeps the table at the single row read_saved insists on.
    if (!db.query(fmt::format("DELETE FROM {}", table))) return false;
    return db.insert(std::string(table), DbRow{{"version", std::to_string(version)},
                                               {"lanes", m_hash.bytes()},
                                               {"bytes", std::to_string(m_bytes)},
                                               {"cell_bytes", std::to_string(m_cell_bytes)}});
}

// Collects the stored rows that share a unique key with row. False means the set is unknown, and
// write_row then marks the state stale instead of adjusting it.
bool VectorState::rows_replaced(DbConnector& db, const DbRow& row, std::vector<DbConnector::EncodedRow>& replaced) {
    for (const auto& columns : unique_column_sets(db)) {
        DbRow bind;
        bool comparable = true;
        for (const auto& column : columns) {
            // Column names go into the SQL text and cannot be bound as parameters, so they are
            // checked first.
            if (!validate_sql_name(column)) return false;
            const auto value = row.find(column);
            // A NULL is never equal to another: this set replaces nothing.
            if (value == row.end()) {
                comparable = false;
                break;
            }
            bind.emplace(column, value->second);
        }
        if (!comparable) continue;
        // Parameters are numbered in the bind map's own order.
        std::string condition;
        int number = 1;
        // A bind holding a, then b, gives "a = ?1 AND b = ?2".
        for (const auto& entry : bind)
            condition += fmt::format("{}{} = ?{}", condition.empty() ? "" : " AND ", entry.first, number++);
        const bool read = db.for_each_encoded_row(
            fmt::format("SELECT * FROM {} WHERE {}", kRows, condition), std::string(kRows), bind,
            [&replaced](const DbConnector::EncodedRow& held) {
                // One stored row may match through several unique sets; it must be subtracted only
                // once.
                const bool seen = std::any_of(replaced.begin(), replaced.end(),
                                              [&](const DbConnector::EncodedRow& r) { return r.bytes == held.bytes; });
                if (!seen) replaced.push_back(held);
            });
        if (!read) return false;
    }
    return true;
}

bool VectorState::write_row(DbSession& db, const DbRow& row, const std::string& key_column) {
    DbConnector& connector = db.connector();
    std::lock_guard lock(connector.database_mutex());
    // Declared after the lock, so a rollback on early return runs before the mutex is released.
    Transaction transaction(connector);
    if (!transaction) return false;
    auto state = has_rows_table(connector) ? load(connector) : std::nullopt;
    std::vector<DbConnector::EncodedRow> replaced;
    // This must precede the write, after which the displaced rows can no longer be read.
    const bool known = state && validate_sql_name(key_column) && rows_replaced(connector, row, replaced);
    if (!db.write(std::string(kRows), row, true)) return false;

    std::optional<DbConnector::EncodedRow> written;
    const auto key = row.find(key_column);
    // The row is read back so that the hash covers it as stored, in the same SELECT * form compute
    // uses. If several rows match the key, the last is kept.
    if (known && key != row.end()) {
        (void)connector.for_each_encoded_row(fmt::format("SELECT * FROM {} WHERE {} = ?1", kRows, key_column),
                                             std::string(kRows), DbRow{{key_column, key->second}},
                                             [&written](const DbConnector::EncodedRow& held) { written = held; });
    }
    if (written) {
        // Replacing a 40-byte row with a 50-byte one moves the byte total up by 10.
        for (const auto& old : replaced) state->remove(old);
        state->add(*written);
        // Saving comes after the write, since the triggers zero the version during it. The new
        // state row then carries the current version.
        if (!prepare(connector) || !state->save(connector)) return false;
    } else if (!prepare(connector) || !mark_stale(connector)) {
        return false;
    }
    return transaction.commit();
}

// Only the hash and row bytes enter the result; cell and name bytes do not.
HashAndSize VectorState::digest() const { return HashAndSize{m_hash.digest(domain), m_bytes}; }

void VectorState::add(const DbConnector::EncodedRow& row) {
    m_hash.add(row.bytes);
    m_bytes += row.bytes.size();
    m_cell_bytes += row.cell_bytes;
}

// Exact inverse of add, so row must hold the same bytes that were added earlier.
void VectorState::remove(const DbConnector::EncodedRow& row) {
    m_hash.remove(row.bytes);
    m_bytes -= row.bytes.size();
    m_cell_bytes -= row.cell_bytes;
}

} // namespace Dfs
