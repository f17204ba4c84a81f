/*
 * Stores native-coin transactions in a local database and answers requests for one page of an
 * actor's history. The add, request and make_cache signals are connected to slots of the same
 * object, so a caller emits a signal and the page comes back through the response signal. Reading
 * and writing each open their own connection and close it before reporting. A newly inserted
 * transaction is passed on to the DagEvents object, if one has been set.
 */
#include "chain/transaction_cache.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "chain/chain_constants.h"
#include "chain/chain_ids.h"
#include "chain/dag_events.h"
#include "utils/db_connector.h"
#include "utils/dbrow_convert.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"

namespace {

std::string table() { return std::string(chain::kTransactionsTable); }

std::string database_file() { return std::string(chain::kSelfTransactionsDb); }

// The parameter number that DbConnector gives each bound column: it binds
// the values in the row's iteration order, starting at 1.
int parameter_of(const DbRow& bind, const std::string& column) {
    int index = 1;
    for (const auto& entry : bind) {
        if (entry.first == column) return index;
        ++index;
    }
    // Parameter numbers start at 1, so 0 marks a column that isn't bound.
    return 0;
}

} // namespace

TransactionCache::TransactionCache(OstrelNode* node) : QObject(nullptr), node_(node) {
    connect(this, &TransactionCache::add, this, &TransactionCache::adding);
    connect(this, &TransactionCache::request, this, &TransactionCache::prepare);
    connect(this, &TransactionCache::make_cache, this, &TransactionCache::cache);
    ensure_database();
}

TransactionCache::~TransactionCache() = default;

void TransactionCache::set_events(DagEvents* events) { events_ = events; }

void TransactionCache::ensure_database() {
    std::error_code ec;
    std::filesystem::create_directories(std::string(chain::kCacheFolder), ec);
    // A non-empty file is taken to hold the table already, so creation runs only when the file is
    // missing or empty.
    if (Utils::is_non_empty_file(std::filesystem::path(database_file()))) return;

    DbConnector db(database_file(), DbConnectorType::Regular);
    if (!db.open()) return;
    db.query_compacted(std::string(chain::kCreateTablePrefix) + table() + std::string(chain::kTransactionsColumns));
    db.close();
}

void TransactionCache::adding(Transaction transaction) {
    if (transaction.token().text() != chain::kNativeCoinTokenId) return;
    ensure_database();

    DbRow row = Utils::to_dbrow(transaction);
    row.erase("prev_hashs");

    DbConnector db(database_file(), DbConnectorType::Regular);
    bool added = false;
    if (db.open()) {
        added = db.insert(table(), row);
        db.close();
    }
    // The pointer is loaded once, so the test and the call see the same object even if set_events
    // runs in between.
    if (DagEvents* events = events_.load(); added && events) events->self_tx_added(transaction);
}

void TransactionCache::prepare(ActorId actor_id, TokenId token, bool reward_hidden, std::uint64_t from_time) {
    if (actor_id.is_empty()) return;
    LOG_MESSAGE(LogLevel::None, "[TransactionCache] Prepare for {} with from time: {}", actor_id, from_time);

    // Hides Conversion (6) and Reward (4) transactions.
    const std::string filter = reward_hidden ? "AND type != '6' AND type != '4'" : "";

    DbRow bind{{"sender", actor_id.text()}, {"token", token.text()}};
    if (from_time != 0) bind.emplace("timestamp", std::to_string(from_time));
    // The numbers follow the row's iteration order, not the order written here: if that is sender,
    // timestamp, token, they are 1, 2 and 3, and without a time the token moves to 2.
    const std::string time_bound =
        from_time != 0 ? fmt::format("AND timestamp < ?{} ", parameter_of(bind, "timestamp")) : std::string();
    // One bound value serves both the sender and the receiver test.
    const int actor = parameter_of(bind, "sender");
    const std::string sql = fmt::format(
        "SELECT * FROM {} WHERE (sender = ?{} OR receiver = ?{}) AND token = ?{} {}{} ORDER by timestamp DESC LIMIT {};",
        table(), actor, actor, parameter_of(bind, "token"), time_bound, filter, kPageSize);

    std::vector<DbRow> rows;
    DbConnector db(database_file(), DbConnectorType::Regular);
    if (db.open()) {
        rows = db.select(sql, table(), bind);
        db.close();
    }

    std::vector<TransactionInfo> page;
    page.reserve(rows.size());
    for (const DbRow& row : rows) {
        auto read = Utils::from_dbrow<Transaction>(row);
        // A row that can't be converted is left out, so a page can be shorter than kPageSize even
        // when more rows exist.
        if (!read) continue;
        const TransactionType type = read->type();
        const bool outgoing =
            read->sender() == actor_id && (type == TransactionType::Regular || type == TransactionType::Repeatable);
        const auto hash = row.find("hash");
        page.push_back(TransactionInfo{outgoing, std::move(*read), hash != row.end() ? hash->second : std::string()});
    }
    Q_EMIT response(actor_id, token, 0, std::move(page));
}

void TransactionCache::cache() {}
