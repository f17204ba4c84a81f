#pragma once

// The wallet's memory of its own transactions' states by hash:
// "tmp/TrxCache.db", table CacheStatusTransactions (hash, status). One row
// per hash: a write inserts the hash when it is absent and otherwise
// changes the status of its rows, so files written with repeated rows read
// the same. An index on hash keeps a look-up independent of the file's size.

#include <optional>
#include <string>

#include "utils/db_connector.h"

class TrxStatusCache {
public:
    // The connection is made; open() opens it and makes the table.
    explicit TrxStatusCache(const std::string& file_name);

    // Opens the file (creating it and its folder) with table and index.
    bool open();
    bool is_open() const { return m_db.is_open(); }

    // The status of the first row of the hash; none when absent or when the
    // stored text is no integer.
    std::optional<int> status(const std::string& hash);
    // Inserts (hash, status) when the hash has no row, else sets the status
    // of its rows.
    void store(const std::string& hash, int status);

    static constexpr const char* kTable = "CacheStatusTransactions";

private:
    bool has_row(const std::string& hash);

    DbConnector m_db;
};
