/*
 * Remembers one integer state per transaction hash in a database table. open() makes the folder,
 * file, table and index and has to come first; until then status() answers none and store() logs a
 * warning and drops the write. store() looks for the hash before choosing between an insert and an
 * update.
 */
#include "SRC/wallet/trx_status_cache.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "utils/logs_manager.h"

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS CacheStatusTransactions (hash              TEXT   NOT NULL, status            INT    "
    "NOT NULL);";
// Not UNIQUE: such an index could not be built over a file that already holds a hash twice.
// store() keeps new hashes single instead.
constexpr const char* kCreateIndex =
    "CREATE INDEX IF NOT EXISTS CacheStatusTransactions_hash ON CacheStatusTransactions (hash);";

} // namespace

TrxStatusCache::TrxStatusCache(const std::string& file_name) : m_db(file_name, DbConnectorType::Regular) {}

bool TrxStatusCache::open() {
    const std::filesystem::path folder = std::filesystem::path(m_db.file_name()).parent_path();
    // With ec neither call throws. create_directories returns true only if it made a folder, so an
    // existing folder keeps its permissions.
    std::error_code ec;
    // The data folder's "tmp" is the user's alone.
    if (!folder.empty() && std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    if (!m_db.open()) return false;
    m_db.query(kCreateTable);
    m_db.query(kCreateIndex);
    return true;
}

std::optional<int> TrxStatusCache::status(const std::string& hash) {
    if (!m_db.is_open()) return std::nullopt;
    const auto rows = m_db.select_checked(fmt::format("SELECT status FROM {} WHERE hash = ?1 LIMIT 1;", kTable),
                                          kTable, {{"hash", hash}});
    if (!rows || rows->empty()) return std::nullopt;
    const auto cell = rows->front().find("status");
    if (cell == rows->front().end()) return std::nullopt;
    int value = 0;
    const std::string& text = cell->second;
    // The whole cell must be a number: "2x" parses as 2 but stops before the end, and an empty
    // cell sets error, so both give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool TrxStatusCache::has_row(const std::string& hash) {
    const auto rows =
        m_db.select_checked(fmt::format("SELECT 1 AS found FROM {} WHERE hash = ?1 LIMIT 1;", kTable), kTable,
                            {{"hash", hash}});
    return rows && !rows->empty();
}

void TrxStatusCache::store(const std::string& hash, int status) {
    if (!m_db.is_open()) {
        LOG_MESSAGE(LogLevel::Warning, "[Wallet] The transaction state file is not open");
        return;
    }
    if (!has_row(hash)) {
        m_db.insert(kTable, {{"hash", hash}, {"status", std::to_string(status)}});
        return;
    }
    // The status is a number of ours; only the hash is bound.
    m_db.select_checked(fmt::format("UPDATE {} SET status = {} WHERE hash = ?1;", kTable, status), kTable,
                        {{"hash", hash}});
}
