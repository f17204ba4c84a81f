#include "chain/transaction_cache.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "chain/chain_constants.h"
#include "utils/db_connector.h"

TransactionCache::TransactionCache(OstrelNode* node) : node_(node) { ensure_database(); }

void TransactionCache::ensure_database() {
    std::error_code ec;
    std::filesystem::create_directories(std::string(chain::kCacheFolder), ec);
    const std::string file(chain::kSelfTransactionsDb);
    if (std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) > 0 && !ec) return;

    DbConnector db(file);
    if (!db.open()) return;
    db.query_compacted(std::string(chain::kCreateTablePrefix) + std::string(chain::kTransactionsTable) +
                       std::string(chain::kTransactionsColumns));
    db.close();
}
