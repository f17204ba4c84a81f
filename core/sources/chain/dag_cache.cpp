#include "chain/dag_cache.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "chain/chain_constants.h"
#include "utils/db_connector.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kCreateBalanceCache = "\nCREATE TABLE IF NOT EXISTS balance_cache (\n"
                                            "    actor_id TEXT NOT NULL,\n"
                                            "    token_id TEXT NOT NULL,\n"
                                            "    balance TEXT NOT NULL,\n"
                                            "    PRIMARY KEY(actor_id, token_id)\n"
                                            ");\n";

} // namespace

DagCache::DagCache(OstrelNode* node, Dag* dag) : node_(node), dag_(dag) { cached_section_ = -1; }

DagCache::~DagCache() { close_database(); }

bool DagCache::open_database() {
    std::lock_guard lock(mutex_);
    if (initialised_) return true;
    if (connection_ && connection_->is_open()) {
        initialised_ = true;
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::string(chain::kCacheFolder), ec);
    connection_ = std::make_unique<DbConnector>(std::string(chain::kBalanceCacheDb));
    if (!connection_->open()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to open cache database");
        return false;
    }
    if (!connection_->query(kCreateBalanceCache)) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to create cache table");
        return false;
    }
    LOG_MESSAGE(LogLevel::None, "[DagCache] Cache database initialized");
    initialised_ = true;
    return true;
}

void DagCache::close_database() {
    std::lock_guard lock(mutex_);
    initialised_ = false;
    connection_.reset();
}

BigNumber DagCache::cached_section() const {
    std::lock_guard lock(section_mutex_);
    return cached_section_;
}

void DagCache::set_cached_section(const BigNumber& section, bool force) {
    std::lock_guard lock(section_mutex_);
    if (force || cached_section_ < section) cached_section_ = section;
}
