/*
 * Keeps an integer score per peer in a local database table, together with the time of its last
 * change. The constructor opens the database and creates the table; while the database is not
 * open, reads give -1 and changes do nothing. Scores are written by one insert-or-update statement
 * in change(), and autoremove() drops rows left unchanged for more than 30 seconds.
 */
#include "managers/luminance_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "utils/db_connector.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kFolder = "luminance";
constexpr const char* kDatabase = "luminance/Luminance.db";
constexpr const char* kTable = "luminance";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS luminance (node_id      TEXT PRIMARY KEY NOT NULL, luminance   INT              NOT "
    "NULL, timestamp    INTEGER          NOT NULL  );";
constexpr std::int64_t kKeepMs = 30000;

std::int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

LuminanceManager::LuminanceManager(OstrelNode* node) : m_node(node) { init_database(); }

LuminanceManager::~LuminanceManager() = default;

bool LuminanceManager::init_database() {
    if (m_initialised) return true;
    if (m_db && m_db->is_open()) {
        m_initialised = true;
        return true;
    }
    // The error code keeps a failed folder creation from throwing; open() below decides whether
    // start-up goes on.
    std::error_code ec;
    std::filesystem::create_directories(kFolder, ec);
    m_db = std::make_unique<DbConnector>(std::string(kDatabase), DbConnectorType::Regular);
    if (!m_db->open()) {
        LOG_MESSAGE(LogLevel::Critical, "[LuminanceManager] Failed to open database");
        return false;
    }
    if (!m_db->query(kCreateTable)) {
        LOG_MESSAGE(LogLevel::Critical, "[LuminanceManager] Failed to create table");
        return false;
    }
    LOG_MESSAGE(LogLevel::None, "[LuminanceManager] Database initialized");
    m_initialised = true;
    return true;
}

// Reader and writer must build the same key: a changed format would no longer match the rows
// already stored.
std::string LuminanceManager::node_key(const LuminancePeer& peer) {
    return fmt::format("{}_{}", peer.first.text(), peer.second);
}

int LuminanceManager::luminance(const LuminancePeer& peer) {
    // -1 means that no score could be read. It cannot be mistaken for one, since change() stores
    // nothing below 0.
    if (!m_db || !m_db->is_open()) return -1;
    const auto rows = m_db->select("SELECT * FROM luminance WHERE node_id = ?", kTable, {{"node_id", node_key(peer)}});
    if (rows.size() != 1) return -1;
    const auto cell = rows.front().find("luminance");
    if (cell == rows.front().end()) return -1;
    try {
        return std::stoi(cell->second);
    } catch (const std::exception&) {
        return -1;
    }
}

void LuminanceManager::increase(const LuminancePeer& peer) { change(peer, Increase, 0); }

void LuminanceManager::change(const LuminancePeer& peer, int kind, int value) {
    if (!m_db || !m_db->is_open()) return;
    const std::int64_t now = now_ms();
    int initial = 0;
    std::string update;
    // Each kind needs a value for a new row and an expression for an existing one: a first
    // Decrease inserts 0, a later one stops at 0, and Set with -5 stores 0.
    switch (kind) {
    case Increase:
        initial = 1;
        update = "luminance + 1";
        break;
    case Decrease:
        initial = 0;
        update = "MAX(0, luminance - 1)";
        break;
    case Set:
        initial = std::max(value, 0);
        update = std::to_string(initial);
        break;
    default: return;
    }
    // The key comes from a peer's message: it is only ever a bound value.
    const std::string sql = fmt::format(
        "INSERT INTO luminance (node_id, luminance, timestamp) VALUES (?, {}, {}) "
        "ON CONFLICT(node_id) DO UPDATE SET luminance = {}, timestamp = {}",
        initial, now, update, now);
    // select() carries this write because it takes the bound key along with the statement; the
    // returned rows are not needed.
    m_db->select(sql, kTable, {{"node_id", node_key(peer)}});
}

bool LuminanceManager::autoremove() {
    if (!m_db || !m_db->is_open()) return false;
    // At a time of 100000 rows stamped before 70000 go, and one stamped exactly 70000 stays.
    return m_db->query(fmt::format("DELETE FROM luminance WHERE timestamp < {}", now_ms() - kKeepMs));
}
