#pragma once

// The content hash of a vector or dictionary: a lattice hash of its rows,
// each row encoded as the database holds it, so that every node holding the
// same rows computes the same hash whatever order they came in. The state
// is kept in the vector's own file (table "VectorState", one row) and moved
// by each row written, so that a write costs the same at any size.
// Triggers in the file mark the state stale when rows change by any other
// path; a stale, missing or other-version state is computed again from all
// rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/db_connector.h"
#include "utils/lattice_hash.h"

class DbSession;

namespace Dfs {

// A BLAKE3 hex digest and the number of bytes it describes.
struct HashAndSize {
    std::string hash;
    std::uint64_t size = 0;
};

class VectorState {
public:
    static constexpr std::string_view table = "VectorState";
    // The definition the stored state follows: rows encoded by
    // DbConnector::for_each_encoded_row, 16-bit lanes.
    static constexpr int version = 1;
    // Keeps the published hash apart from any hash of the ordered content.
    static constexpr std::string_view domain = "vector-lthash16";

    // The state held in the file; computed from the rows, and stored, when
    // there is none or it is stale or of another version. Nothing when the
    // file cannot be read; an empty state when it holds no rows' table yet.
    static std::optional<VectorState> load(DbConnector& db);
    // Computed from all the rows and stored.
    static std::optional<VectorState> rebuild(DbConnector& db);
    // Writes the row (insert or replace) and moves the state by the row
    // written and those it replaced, in one transaction. The state is left
    // stale when its change cannot be worked out.
    static bool write_row(DbSession& db, const DbRow& row, const std::string& key_column);

    // The published content hash and the number of encoded bytes of rows.
    HashAndSize digest() const;
    // The number of bytes the ordered content hash of the same file feeds:
    // table and column names, then cells.
    std::uint64_t ordered_bytes() const { return m_name_bytes + m_cell_bytes; }

private:
    static std::optional<VectorState> compute(DbConnector& db);
    static std::optional<VectorState> read_saved(DbConnector& db);
    // Table and trigger, once the rows' table exists.
    static bool prepare(DbConnector& db);
    static bool mark_stale(DbConnector& db);
    // The rows an insert or replace of `row` deletes: those sharing a value
    // of any unique column set with it. False when they cannot be found.
    static bool rows_replaced(DbConnector& db, const DbRow& row, std::vector<DbConnector::EncodedRow>& replaced);
    bool save(DbConnector& db) const;
    void add(const DbConnector::EncodedRow& row);
    void remove(const DbConnector::EncodedRow& row);

    Utils::LatticeHash m_hash;
    std::uint64_t m_bytes = 0;
    std::uint64_t m_cell_bytes = 0;
    std::uint64_t m_name_bytes = 0; // from the schema, not stored
};

} // namespace Dfs
