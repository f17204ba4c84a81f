/*
 * Keeps a running balance for pairs of actor and token, summed over stored sections up to a mark
 * and held in a database, so that a balance takes the rows at the mark plus a walk over the
 * sections above it. A fold raises the mark by applying those sections and committing rows, token
 * rulers, reward times and mark in one SQL transaction; fold_back undoes it. mutex_ guards the
 * connection and is locked again by nested calls. The mark, the kept rows and the reward times
 * have small locks of their own, taken inside mutex_ or alone, so proofs can read them while a
 * write holds the connection.
 */
#include "chain/dag_cache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include <boost/json.hpp>
#include <fmt/ranges.h>

#include "chain/chain_constants.h"
#include "chain/dag.h"
#include "chain/dag_network.h"
#include "chain/dag_records.h"
#include "chain/section.h"
#include "chain/transaction.h"
#include "utils/db_connector.h"
#include "utils/logs_manager.h"

namespace {

constexpr std::string_view kTable = "balance_cache";

// One row per pair: the two-column key makes a replace overwrite the earlier balance. The balance
// is hexadecimal text, written by write_cached_balance and read back in the same base by add_rows.
constexpr const char* kCreateBalanceCache = "\nCREATE TABLE IF NOT EXISTS balance_cache (\n"
                                            "    actor_id TEXT NOT NULL,\n"
                                            "    token_id TEXT NOT NULL,\n"
                                            "    balance TEXT NOT NULL,\n"
                                            "    PRIMARY KEY(actor_id, token_id)\n"
                                            ");\n";

// The ids travel as one bound JSON array that the statement unpacks, so
// that no value is ever part of the SQL text.
constexpr std::string_view kSelectActors =
    "SELECT * FROM balance_cache WHERE actor_id IN (SELECT value FROM json_each(?1))";
// Compares actor and token together. For [["A","X"],["B","Y"]] it finds (A, X) and (B, Y); two
// separate IN lists would also let the crossed pair (A, Y) through.
constexpr std::string_view kSelectPairs =
    "SELECT * FROM balance_cache WHERE (actor_id, token_id) IN "
    "(SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?1))";

// The folded-section mark, kept in the same file as the balances so that
// one SQL transaction commits both.
constexpr std::string_view kStateTable = "cache_state";
constexpr const char* kCreateCacheState = "CREATE TABLE IF NOT EXISTS cache_state (key TEXT PRIMARY KEY NOT NULL, "
                                          "value TEXT NOT NULL)";
// The row of cache_state that holds the highest folded section, in hexadecimal.
constexpr std::string_view kMarkKey = "cached_section";

// The ruling address of each token whose InitContract is folded.
constexpr std::string_view kRulersTable = "token_rulers";
// The key on token_id leaves room for one ruler per token.
constexpr const char* kCreateTokenRulers = "CREATE TABLE IF NOT EXISTS token_rulers (token_id TEXT PRIMARY KEY NOT NULL, "
                                           "ruler TEXT NOT NULL)";

// Transactions about to be written into a folded section, noted before the
// write and dropped in the commit that takes them in: a crash between the
// two leaves a note that the next start settles.
constexpr std::string_view kPendingTable = "pending_take_in";
// Keyed by hash, so noting the same transaction twice with a replace leaves a single note.
constexpr const char* kCreatePending = "CREATE TABLE IF NOT EXISTS pending_take_in (hash TEXT PRIMARY KEY NOT NULL, "
                                       "section TEXT NOT NULL)";

// The latest time of a Reward per sender over the folded sections, and the
// mark it was written with (an older file lacks it, or holds another).
constexpr std::string_view kRewardTimesTable = "reward_times";
constexpr const char* kCreateRewardTimes = "CREATE TABLE IF NOT EXISTS reward_times (sender TEXT PRIMARY KEY NOT NULL, "
                                           "time TEXT NOT NULL)";
// Its value equals the one under kMarkKey while reward_times covers the same sections as the
// balances. settle_reward_times compares it with the mark and rebuilds the table when they differ.
constexpr std::string_view kRewardTimesKey = "reward_times_section";

// The mark that means "nothing folded". Sections count from 0, so it sorts below all of them.
BigNumber minus_one() { return BigNumber() - 1; }

// Kept rows of actors a fold reads again once it has committed.
constexpr std::size_t kRefreshedActorRows = 8;

bool is_native_empty(const ActorId& id) { return id.is_empty(); }

// The valid rows of a SELECT over the table; rows with an unreadable value
// are skipped without a message.
void add_rows(const std::vector<DbRow>& rows, BalanceMap& balances) {
    // Adds to what the map already holds, so that the batches of one query gather in the same map;
    // a pair met again is overwritten.
    for (const DbRow& row : rows) {
        const auto actor = row.find("actor_id");
        const auto token = row.find("token_id");
        const auto balance = row.find("balance");
        if (actor == row.end() || token == row.end() || balance == row.end()) continue;
        auto actor_id = ActorId::from_string(actor->second);
        auto token_id = ActorId::from_string(token->second);
        // The base has to match the one used when writing: read as decimal, a stored "10" would be
        // ten instead of sixteen.
        auto value = BigNumberFloat::create(balance->second, NumeralBase::Hexadecimal);
        if (!actor_id || !token_id || !value) continue;
        balances.insert_or_assign({std::move(*actor_id), std::move(*token_id)}, std::move(*value));
    }
}

// An empty map gives "{}", two entries give "{ (a, t): 1, (b, t): 2 }".
std::string describe(const BalanceMap& balances) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : balances) {
        fmt::format_to(std::back_inserter(out), "{}({}, {}): {}", first ? " " : ", ", key.first, key.second, value);
        first = false;
    }
    out += first ? "}" : " }";
    return out;
}

// Prints "None" when to_int yields no value for the number, otherwise for example "Some(42)".
std::string some_or_none(const BigNumber& number) {
    const auto value = number.to_int();
    return value ? fmt::format("Some({})", *value) : std::string("None");
}

} // namespace

DagCache::DagCache(OstrelNode* node, Dag* dag) : node_(node), dag_(dag) {}

DagCache::~DagCache() { close_database(); }

bool DagCache::open_database() {
    std::lock_guard lock(mutex_);
    return open_database_locked();
}

// Opens on first need; once initialised_ is set, later calls return at the first test. The caller
// holds mutex_. The tables are created only if missing, so an existing file keeps its rows. The
// mark in memory is left alone: stored_cached_section reads the one in the file and
// set_cached_section puts it in place.
bool DagCache::open_database_locked() {
    if (initialised_) return true;
    if (connection_ && connection_->is_open()) {
        initialised_ = true;
        return true;
    }
    // The error_code form reports a failure without throwing. The code is not looked at, because
    // open() below decides whether the cache can be used.
    std::error_code ec;
    std::filesystem::create_directories(std::string(chain::kCacheFolder), ec);

    // Rows kept in memory came through an earlier connection and must not outlive it.
    forget_actor_rows();
    connection_ = std::make_unique<DbConnector>(std::string(chain::kBalanceCacheDb), DbConnectorType::Regular);
    if (!connection_->open()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to open cache database");
        return false;
    }
    if (!connection_->query(kCreateBalanceCache) || !connection_->query(kCreateCacheState) ||
        !connection_->query(kCreateTokenRulers) || !connection_->query(kCreatePending) ||
        !connection_->query(kCreateRewardTimes)) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to create cache table");
        return false;
    }
    // Needs the reward_times table, so it comes after the CREATE statements.
    load_reward_times();
    LOG_MESSAGE(LogLevel::None, "[DagCache] Cache database initialized");
    initialised_ = true;
    return true;
}

// Drops the connection together with the memory copies read through it, so that a later open
// starts from what the file holds. The mark in memory is not reset.
void DagCache::close_database() {
    std::lock_guard lock(mutex_);
    initialised_ = false;
    connection_.reset();
    forget_actor_rows();
    std::lock_guard times(reward_mutex_);
    reward_times_.clear();
}

void DagCache::forget_actor_rows() {
    std::lock_guard rows(rows_mutex_);
    actor_rows_.clear();
}

// Hands out rows only for the very mark they were read at. Rows kept at 1000 are refused for a
// mark of 1500: the caller would walk on from 1501 and miss 1001 to 1500. The result is a copy, so
// the caller may apply transactions to it.
std::optional<BalanceMap> DagCache::kept_actor_rows(const ActorId& actor, const BigNumber& mark) const {
    std::lock_guard rows(rows_mutex_);
    const auto kept = actor_rows_.find(actor);
    if (kept == actor_rows_.end() || !(kept->second.mark == mark)) return std::nullopt;
    return kept->second.rows;
}

bool DagCache::transaction_statement(const char* sql) {
    // Kept rows are the committed ones at their mark: what a transaction
    // writes counts from its end, so proofs keep their rows until then.
    const bool begin = std::string_view(sql).starts_with("BEGIN");
    // Anything but a BEGIN ends the transaction, COMMIT and ROLLBACK alike. The caller holds
    // mutex_ across the whole transaction, so no other reader reaches the connection between the
    // cleared flag and the statement below.
    in_transaction_ = begin;
    if (!begin) forget_actor_rows();
    return connection_->query(sql);
}

// Has a lock of its own instead of mutex_, so asking for the mark does not wait for a running
// database write.
BigNumber DagCache::cached_section() const {
    std::lock_guard lock(section_mutex_);
    return cached_section_;
}

// Without force the mark only rises: 800 leaves a mark of 1000 as it is. With force it may go
// down, as fold_back needs, and the promise is dropped too; otherwise folded_mark would go on
// answering with the old, higher target.
void DagCache::set_cached_section(const BigNumber& section, bool force) {
    std::lock_guard lock(section_mutex_);
    if (force) promised_section_ = BigNumber() - 1;
    if (force || cached_section_ < section) cached_section_ = section;
}

// Records a fold that is decided but not yet done. From then on folded_mark counts it as folded,
// and fold_target hands it out until the real mark has caught up. A lower target than the promised
// one changes nothing.
void DagCache::promise_fold(const BigNumber& target) {
    std::lock_guard lock(section_mutex_);
    if (promised_section_ < target) promised_section_ = target;
}

// Drops the promise altogether when it lies above `mark`, and keeps it otherwise. With a mark of
// 1000, a promise of 1500 is reset to -1 and one of 1000 stays.
void DagCache::withdraw_promise_above(const BigNumber& mark) {
    std::lock_guard lock(section_mutex_);
    if (mark < promised_section_) promised_section_ = BigNumber() - 1;
}

// The higher of the done and the promised mark: done 1000 and promised 1500 give 1500.
BigNumber DagCache::folded_mark() const {
    std::lock_guard lock(section_mutex_);
    return cached_section_ < promised_section_ ? promised_section_ : cached_section_;
}

// ---------------------------------------------------------------------------
// The balance rule.

namespace {

// What one transaction does to the balances; reverting does the opposite.
void change_balances(const Transaction& transaction, BalanceMap& balances, bool revert) {
    // Read in place: each balance check applies dozens of transactions.
    const ActorId& sender = transaction.sender();
    const ActorId& receiver = transaction.receiver();
    const ActorId& token = transaction.token();
    const BigNumberFloat& amount = transaction.amount();
    // operator[] makes a missing pair with a default balance, so the first booking needs no
    // special case. Swapping the sign here and in debit lets the one switch below serve both
    // directions.
    const auto credit = [&](const ActorId& actor, const ActorId& of_token) {
        BigNumberFloat& balance = balances[{actor, of_token}];
        if (revert) balance -= amount;
        else balance += amount;
    };
    const auto debit = [&](const ActorId& actor, const ActorId& of_token) {
        BigNumberFloat& balance = balances[{actor, of_token}];
        if (revert) balance += amount;
        else balance -= amount;
    };

    // A case that returns has booked the transaction completely; one that breaks falls to the
    // plain transfer at the end. There, 7 T from A to B adds 7 to (B, T) and takes 7 from (A, T).
    switch (transaction.type()) {
    case TransactionType::Unknown: return;
    // Minting creates the amount: the receiver gains it and no one is debited. With an empty
    // receiver or token the plain rule at the end applies.
    case TransactionType::Minting:
        if (!is_native_empty(receiver) && !is_native_empty(token)) {
            credit(receiver, token);
            return;
        }
        break;
    // A Reward pays its own sender, not the receiver. The token is not tested here, so an empty
    // one is booked under the pair of the sender and the empty token.
    case TransactionType::Reward:
        if (!is_native_empty(sender)) {
            credit(sender, token);
            return;
        }
        break;
    // The founder of a token, the sender, starts with the whole amount.
    case TransactionType::InitContract:
        if (!is_native_empty(sender) && !is_native_empty(token)) {
            credit(sender, token);
            return;
        }
        break;
    // The meta text holds the id of the source token, while the token field is the target.
    // Converting 10 from X to Y takes 10 from (sender, X) and adds 10 to (sender, Y); the receiver
    // has no part in it. Without a readable source nothing is booked, so half a conversion cannot
    // happen.
    case TransactionType::Conversion:
        if (!is_native_empty(sender)) {
            const auto meta = transaction.meta();
            if (!meta) return;
            auto from_token = ActorId::from_string(*meta);
            if (!from_token) return;
            debit(sender, *from_token);
            credit(sender, token);
            return;
        }
        break;
    default: break;
    }
    // An empty side is left out, so a transfer without a sender only adds and one without a
    // receiver only takes away.
    if (!is_native_empty(receiver) && !is_native_empty(token)) credit(receiver, token);
    if (!is_native_empty(sender) && !is_native_empty(token)) debit(sender, token);
}

} // namespace

void DagCache::apply_transaction(const Transaction& transaction, BalanceMap& balances) {
    change_balances(transaction, balances, false);
}

// Books the same pairs with the signs swapped. Entries that the first booking created stay in the
// map with what remains of them; they are not erased.
void DagCache::revert_transaction(const Transaction& transaction, BalanceMap& balances) {
    change_balances(transaction, balances, true);
}

// ---------------------------------------------------------------------------
// Balance queries.

BalanceMap DagCache::calculate_balances(const std::vector<ActorId>& actors, const BigNumber& current_section,
                                        const BigNumber& first_saved_section, std::optional<BigNumber> limit) {
    // No section yet, or no one asked for. Otherwise the result is the rows at the mark plus the
    // sections above it: with the mark at 1000 and the current section 1040, sections 1001 to 1040
    // are applied. `limit` replaces the end of the walk but takes nothing back, so a limit below
    // the mark gives the balances at the mark.
    if (current_section == -1 || actors.empty()) return {};

    BalanceMap balances;
    BigNumber start;
    {
        // The cached section and its rows are read as one state.
        std::lock_guard lock(mutex_);
        const BigNumber cached = cached_section();
        if (cached == -1) {
            start = first_saved_section;
        } else {
            start = cached + 1;
            if (auto rows = get_cached_balances_for_actors(actors)) balances = std::move(*rows);
        }
    }
    const BigNumber end = limit ? *limit : current_section;

    // The walk runs after mutex_ is released, so reading sections does not hold up the cache's
    // other callers.
    const std::unordered_set<ActorId> wanted(actors.begin(), actors.end());
    for (BigNumber s = start; s <= end; ++s) {
        if (s < 0) continue;
        const auto section = dag_->section(s);
        if (!section || section->transactions.empty()) continue;
        for (const Transaction& transaction : section->transactions) {
            if (wanted.contains(transaction.sender()) || wanted.contains(transaction.receiver()))
                apply_transaction(transaction, balances);
        }
    }
    // apply_transaction also books the other side of a transfer. For actors not asked for, such a
    // balance covers just part of the walked sections and lacks their rows, so it must not be
    // returned.
    std::erase_if(balances, [&wanted](const auto& entry) { return !wanted.contains(entry.first.first); });

    LOG_MESSAGE(LogLevel::None, "[Dag] Calculating balances: {}", describe(balances));
    return balances;
}

// Gives the rows of the actors over all their tokens; an actor without rows simply adds nothing,
// and nullopt means that the database could not be opened. A request for one actor is answered
// from the kept rows when they fit the mark, and is kept for the next time.
std::optional<BalanceMap> DagCache::get_cached_balances_for_actors(const std::vector<ActorId>& actors) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize db for get_cached_balances_for_actors");
        return std::nullopt;
    }
    const BigNumber mark = cached_section();
    if (actors.size() == 1) {
        if (auto kept = kept_actor_rows(actors.front(), mark)) return kept;
    }
    BalanceMap balances;
    // kIdsPerSelect limits how many ids one statement takes. If it were 100, 250 actors would be
    // read as 0 to 99, 100 to 199 and 200 to 249.
    for (std::size_t begin = 0; begin < actors.size(); begin += kIdsPerSelect) {
        const std::size_t end = std::min(actors.size(), begin + kIdsPerSelect);
        boost::json::array ids;
        ids.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) ids.emplace_back(actors[i].text());
        const DbRow bind{{"actor_id", boost::json::serialize(ids)}};
        add_rows(connection_->select(std::string(kSelectActors), std::string(kTable), bind), balances);
    }
    // Rows read inside a transaction may not be committed: they are not kept.
    if (actors.size() == 1 && !in_transaction_) {
        std::lock_guard rows(rows_mutex_);
        // At the limit the whole map is emptied rather than one entry chosen; the following
        // requests fill it again.
        if (actor_rows_.size() >= kMaxActorRows) actor_rows_.clear();
        actor_rows_.insert_or_assign(actors.front(), ActorRows{mark, balances});
    }
    return balances;
}

// Reads exact pairs and returns them with the mark they belong to, both taken under the same lock.
// A pair without a row is missing from the map. Inside a transaction the read goes through the
// same connection, so it sees what that transaction has written so far.
std::optional<CachedBalances> DagCache::read_cached_balance(const std::vector<std::pair<ActorId, ActorId>>& keys) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize db for read_cached_balance");
        return std::nullopt;
    }
    CachedBalances result{cached_section(), {}};
    for (std::size_t begin = 0; begin < keys.size(); begin += kIdsPerSelect) {
        const std::size_t end = std::min(keys.size(), begin + kIdsPerSelect);
        boost::json::array pairs;
        pairs.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            pairs.push_back(boost::json::array{boost::json::string(keys[i].first.text()),
                                               boost::json::string(keys[i].second.text())});
        const DbRow bind{{"actor_id", boost::json::serialize(pairs)}};
        add_rows(connection_->select(std::string(kSelectPairs), std::string(kTable), bind), result.balances);
    }
    return result;
}

// Reads the whole table. When the database cannot be opened, the answer looks like that of an
// empty cache: mark -1 and no balances.
CachedBalances DagCache::read_cached_balances() {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize db for read_cached_balances");
        return {minus_one(), {}};
    }
    CachedBalances result{cached_section(), {}};
    std::vector<DbRow> rows = connection_->select(fmt::format("SELECT * FROM {}", kTable));
    // Rows that lack a column are dropped with a message here, because add_rows would pass over
    // them in silence.
    std::erase_if(rows, [](const DbRow& row) {
        for (const char* column : {"actor_id", "token_id", "balance"}) {
            if (!row.contains(column)) {
                LOG_MESSAGE(LogLevel::None, "[DagCache] Missing required field in database row: {}",
                            fmt::format("no column {}", column));
                return true;
            }
        }
        return false;
    });
    add_rows(rows, result.balances);
    return result;
}

void DagCache::write_cached_balance(const ActorId& actor, const ActorId& token, const BigNumberFloat& balance) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize db for write_cached_balance");
        return;
    }
    // Outside a transaction the write counts at once, so the kept rows go now. Inside one they
    // stay until its end, where transaction_statement drops them.
    if (!in_transaction_) forget_actor_rows();
    connection_->replace(std::string(kTable), DbRow{{"actor_id", actor.text()},
                                                    {"token_id", token.text()},
                                                    {"balance", balance.to_string(NumeralBase::Hexadecimal)}});
}

// Takes over ready-made balances instead of adding up sections. `counted` holds transactions
// already contained in them: their amounts are not applied again, only their rulers and reward
// times are noted. Balances, notes and mark share one SQL transaction.
void DagCache::write_cached_balances(const BalanceMap& balances, const std::optional<BigNumber>& section,
                                     const std::vector<const Transaction*>& counted) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize db for write_cached_balances");
        return;
    }
    transaction_statement("BEGIN TRANSACTION");
    for (const auto& [key, balance] : balances) write_cached_balance(key.first, key.second, balance);
    // Without them, the proofs above `section` would not know who rules a
    // token founded there, nor a sender's Reward there: a light node would
    // refuse what every full node admits, or admit what they refuse.
    RewardTimes pending;
    for (const Transaction* t : counted) {
        note_ruler(*t, false);
        note_reward_time(*t, pending);
    }
    // A package for section 0 carries no folded history yet.
    const BigNumber candidate = section ? (*section == 0 ? minus_one() : *section) : minus_one();
    // The mark in the file only rises here, like the one in memory that set_cached_section moves
    // below without force.
    if (section && cached_section() < candidate) write_mark(candidate);
    transaction_statement("COMMIT");
    keep_reward_times(pending);
    if (section) {
        set_cached_section(candidate, false);
        LOG_MESSAGE(LogLevel::None, "[DagCache] Updated cache section to {}", *section);
    }
    LOG_MESSAGE(LogLevel::None, "[DagCache] Wrote {} balances to cache", balances.size());
}

// ---------------------------------------------------------------------------
// Moving the cache.

std::optional<BigNumber> DagCache::move_target(const BigNumber& top) const {
    // Gives the highest multiple of kStep that lies at least kSafeDistance below the top, or
    // nothing if no move is due. If kStep were 100 and kSafeDistance 200, a top of 1234 would give
    // ((1234 - 200) / 100) * 100 = 1000. Below kSafeDistance the subtraction would go negative,
    // hence the early return.
    if (top < kSafeDistance) return std::nullopt;
    BigNumber safe_genesis_section = ((top - kSafeDistance) / kStep) * kStep;
    // Counts a promised fold as done, so that the same move is not decided twice while it is still
    // waiting.
    const BigNumber cached = folded_mark();
    if (cached != -1 && safe_genesis_section <= cached) return std::nullopt;
    // Short moves wait until they reach kSafeDistance. With the same example numbers and a mark of
    // 900, a target of 1000 is only 100 ahead and is refused, while 1100 is 200 ahead and passes.
    if (cached != -1 && safe_genesis_section - cached < kSafeDistance) return std::nullopt;
    return safe_genesis_section;
}

std::optional<BigNumber> DagCache::fold_target(const BigNumber& top) const {
    if (auto due = move_target(top)) return due;
    // Locked only now, because move_target takes the same mutex through folded_mark. A promise not
    // yet folded is still due, although move_target treats it as done.
    std::lock_guard lock(section_mutex_);
    if (cached_section_ < promised_section_) return promised_section_;
    return std::nullopt;
}

CacheResult DagCache::check_and_update_cache(const BigNumber& top) {
    const auto target = fold_target(top);
    if (!target) return {};
    return fold_to(*target);
}

// A target above the current section is refused, as its sections are not there yet. On success the
// result spans from the first section newly folded to the target, which is the range
// fold_and_announce makes controls for.
CacheResult DagCache::fold_to(const BigNumber& safe_genesis_section) {
    if (safe_genesis_section > dag_->current_section()) return {};

    auto [ok, from] = update_to_genesis_section(safe_genesis_section, dag_->first_saved_section(),
                                                [this](const BigNumber& s) { return dag_->stored_section(s); });
    if (!ok) return {};
    dag_->update_range();
    return CacheResult{true, from, safe_genesis_section};
}

void DagCache::update_and_announce() {
    if (const auto target = fold_target(dag_->current_section())) fold_and_announce(*target);
}

// Folds, then makes the control hashes from the first folded section on and requires one at the
// last. Only in the Ready status is the interval sent to the network, and only when both that
// control and the last hash exist.
void DagCache::fold_and_announce(const BigNumber& target) {
    const CacheResult result = fold_to(target);
    if (!result.updated) return;
    dag_->update_range();

    if (dag_->status() == DagStatus::Ready) {
        const auto hash = dag_->make_controls(result.from, false, 1);
        if (!dag_->section_control(result.to)) {
            LOG_MESSAGE(LogLevel::Critical, "[DagCache] Problem with control hash from {}", result.to);
            return;
        }
        if (!hash) {
            LOG_MESSAGE(LogLevel::Critical, "[DagCache] No last hash");
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[Dag] Cache from {} to {}", some_or_none(result.from), some_or_none(result.to));
        if (DagNetwork* network = dag_->network()) network->send_hash_interval(HashInterval{result.from, result.to, *hash});
        return;
    }

    // Outside Ready nothing is announced. If the control at the end is missing, the controls are
    // checked and made once more before the problem is logged as critical.
    dag_->make_controls(result.from, false, 1);
    if (dag_->section_control(result.to)) return;
    LOG_MESSAGE(LogLevel::None, "[DagCache] Problem with control hash from {}", result.to);
    dag_->check_controls(true, 0);
    dag_->make_controls(result.from, false, 1);
    if (!dag_->section_control(result.to))
        LOG_MESSAGE(LogLevel::Critical, "[DagCache] Problem with control hash from {}", result.to);
}

// The fold itself, in two passes over the sections above the mark. The first gathers the pairs
// they touch, so that just those rows are read; the second applies the transactions. It returns
// true with the first folded section, or false with -1 when no fold was made.
std::pair<bool, BigNumber> DagCache::update_to_genesis_section(const BigNumber& safe_genesis_section,
                                                               const BigNumber& first_saved_section,
                                                               const SectionGetter& getter) {
    if (!open_database()) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to initialize DB for update_to_genesis_section");
        return {false, minus_one()};
    }
    std::lock_guard lock(mutex_);

    if (dag_->status() != DagStatus::Sync || safe_genesis_section % 500 == 0)
        LOG_MESSAGE(LogLevel::None, "[DagCache] Updating cache to genesis section: {}", safe_genesis_section);

    // Read under mutex_, which a fold keeps to its end, so that two folds cannot both start from
    // the same mark and count sections twice.
    const BigNumber cached = cached_section();
    // A move decided before another one reached as far: the mark written
    // with the rows never goes down here.
    if (cached != -1 && !(cached < safe_genesis_section)) return {false, minus_one()};
    const BigNumber start = cached == -1 ? first_saved_section : cached + 1;

    std::set<std::pair<ActorId, ActorId>> keys;
    for (BigNumber s = start; s <= safe_genesis_section; ++s) {
        const auto section = getter(s);
        if (!section || section->transactions.empty()) continue;
        if (s % 20000 == 0)
            LOG_MESSAGE(LogLevel::None, "update_to_genesis_section scan on 0x{} / {}", s, s.to_grouped_string());
        for (const Transaction& transaction : section->transactions) {
            const ActorId token = transaction.token();
            keys.emplace(transaction.sender(), token);
            keys.emplace(transaction.receiver(), token);
            if (transaction.type() == TransactionType::Conversion) {
                if (const auto meta = transaction.meta()) {
                    if (auto from_token = ActorId::from_string(*meta)) {
                        keys.emplace(transaction.sender(), *from_token);
                        keys.emplace(transaction.receiver(), *from_token);
                    }
                }
            }
        }
    }

    transaction_statement("BEGIN TRANSACTION");
    auto current = read_cached_balance(std::vector<std::pair<ActorId, ActorId>>(keys.begin(), keys.end()));
    if (!current) {
        LOG_MESSAGE(LogLevel::None, "[DagCache] Failed to read cached balances");
        if (connection_) transaction_statement("ROLLBACK");
        return {false, minus_one()};
    }

    // The whole table, not just the gathered pairs: the check below goes on to the current
    // section, past the fold target, where other actors may spend.
    const CachedBalances all = read_cached_balances();
    // Must come before the second pass. It takes transactions out of the stored sections, and
    // those must not reach the rows.
    remove_overdrawn_transactions(all.section + 1, all.balances);

    RewardTimes rewards;
    // The sections are fetched again instead of being kept from the first pass, so that removed
    // transactions are no longer in them. The gathered pairs still suffice, since a removal adds
    // no new ones.
    for (BigNumber s = start; s <= safe_genesis_section; ++s) {
        const auto section = getter(s);
        if (!section || section->transactions.empty()) continue;
        for (const Transaction& transaction : section->transactions) {
            apply_transaction(transaction, current->balances);
            note_ruler(transaction, false);
            note_reward_time(transaction, rewards);
        }
    }
    // A pair that had no row and was not booked is missing from the map and gets no row. That
    // covers the empty sides of transactions and the source-token pair of a conversion's receiver.
    for (const auto& key : keys) {
        const auto it = current->balances.find(key);
        if (it != current->balances.end()) write_cached_balance(key.first, key.second, it->second);
    }
    // The mark goes with the rows: a crash before the range file is written
    // must not fold these sections a second time on the next start.
    write_mark(safe_genesis_section);
    step("rows");
    // The actors whose rows the proofs keep and this fold changes: their
    // rows are read again at the new mark below, so that the next proofs do
    // not wait for the connection, which the writer holds during its group
    // writes. A few only: the fold waits for each read.
    std::vector<ActorId> refreshed;
    {
        std::lock_guard rows(rows_mutex_);
        // The set is sorted by actor first, so pairs of one actor follow each other and a look at
        // the last entry is enough to avoid duplicates: (A, X), (A, Y), (B, X) give A, B.
        for (const auto& key : keys) {
            if (refreshed.size() >= kRefreshedActorRows) break;
            if (actor_rows_.contains(key.first) &&
                (refreshed.empty() || !(refreshed.back() == key.first)))
                refreshed.push_back(key.first);
        }
    }
    const bool committed = transaction_statement("COMMIT");
    // The copy in memory follows only after the commit, so it does not run ahead of the file.
    if (committed) keep_reward_times(rewards);
    step("commit");

    set_cached_section(safe_genesis_section, false);
    // Read as a proof would read them now, committed and at the mark.
    if (committed)
        for (const ActorId& actor : refreshed) (void)get_cached_balances_for_actors({actor});
    dag_->update_range();
    step("range");
    return {true, start};
}

// Replays the sections from `start` to the current one on a copy of the balances and removes from
// the dag each transaction that leaves its sender below zero. With 10 to spend, 7 leaves 3, then 5
// would leave -2: it is taken back to 3 and removed, and a following 3 still passes. Later
// transactions are thus judged as if the removed ones had not been there. Returns the senders
// concerned.
std::set<ActorId> DagCache::remove_overdrawn_transactions(const BigNumber& start, const BalanceMap& balances) {
    BalanceMap work = balances;
    std::set<ActorId> removed;
    for (BigNumber s = start; s <= dag_->current_section(); ++s) {
        if (s < 0) continue;
        const auto section = dag_->stored_section(s);
        if (!section || section->transactions.empty()) continue;
        for (const Transaction& transaction : section->transactions) {
            apply_transaction(transaction, work);
            const TransactionType type = transaction.type();
            // Transactions of sections 0 and 1, and Rewards, count towards the balances but are
            // not removed.
            if (transaction.section() <= 1 || type == TransactionType::Reward) continue;
            // A conversion spends its source token.
            ActorId spent = transaction.token();
            if (type == TransactionType::Conversion) {
                const auto meta = transaction.meta();
                if (!meta) continue;
                // A conversion without a readable source token booked nothing, so it cannot have
                // overdrawn anyone.
                auto from_token = ActorId::from_string(*meta);
                if (!from_token) continue;
                spent = std::move(*from_token);
            }
            const auto entry = work.find({transaction.sender(), spent});
            // No entry means that the transaction booked nothing on the sender for this token. A
            // balance of exactly zero is allowed.
            if (entry == work.end() || !(entry->second < 0)) continue;
            revert_transaction(transaction, work);
            dag_->remove_transaction(s, transaction.hash());
            removed.insert(transaction.sender());
        }
    }
    if (!removed.empty()) LOG_MESSAGE(LogLevel::None, "[Dag] Removed for actors: {}", fmt::join(removed, ", "));
    return removed;
}

// ---------------------------------------------------------------------------
// What the proof of a transaction asks.

void DagCache::write_mark(const BigNumber& section) {
    // Has to run inside the SQL transaction that changes the rows, so that rows and both marks
    // come into force together. The text form matters too: settle_reward_times compares it as it
    // stands.
    const std::string value = section.to_string(NumeralBase::Hexadecimal);
    connection_->replace(std::string(kStateTable), DbRow{{"key", std::string(kMarkKey)}, {"value", value}});
    // The reward times are those of the same sections.
    connection_->replace(std::string(kStateTable), DbRow{{"key", std::string(kRewardTimesKey)}, {"value", value}});
}

// Writes the time of a Reward if it is later than the sender's known one. `pending` holds the
// times of the running transaction and goes before the committed ones in memory. With 100
// committed and 120 pending, a Reward at 110 is skipped and one at 130 is written. The caller
// passes `pending` to keep_reward_times after the commit; after a rollback it is simply dropped.
void DagCache::note_reward_time(const Transaction& transaction, RewardTimes& pending) {
    if (transaction.type() != TransactionType::Reward) return;
    const ActorId& sender = transaction.sender();
    std::optional<std::uint64_t> latest;
    if (const auto it = pending.find(sender); it != pending.end()) {
        latest = it->second;
    } else {
        latest = folded_reward_time(sender);
    }
    if (latest && transaction.timestamp() <= *latest) return;
    pending[sender] = transaction.timestamp();
    (void)write_reward_time(sender, transaction.timestamp());
}

// An empty time takes the sender's row out, which fold_back uses when no Reward of the sender is
// left below the new mark.
bool DagCache::write_reward_time(const ActorId& sender, const std::optional<std::uint64_t>& time) {
    if (!time) {
        connection_->select("DELETE FROM reward_times WHERE sender = ?1", std::string(kRewardTimesTable),
                            DbRow{{"sender", sender.text()}});
        return true;
    }
    return connection_->replace(std::string(kRewardTimesTable),
                                DbRow{{"sender", sender.text()}, {"time", std::to_string(*time)}});
}

// Carries the times of a finished transaction over to the copy in memory; an empty time erases the
// sender there as well.
void DagCache::keep_reward_times(const RewardTimes& committed) {
    std::lock_guard lock(reward_mutex_);
    for (const auto& [sender, time] : committed) {
        if (time) {
            reward_times_.insert_or_assign(sender, *time);
        } else {
            reward_times_.erase(sender);
        }
    }
}

// Builds the new map without holding reward_mutex_ and moves it in at the end, so that readers
// wait for no database access.
void DagCache::load_reward_times() {
    const auto rows = connection_->select_checked("SELECT sender, time FROM reward_times", std::string(kRewardTimesTable));
    std::map<ActorId, std::uint64_t> loaded;
    if (rows) {
        for (const DbRow& row : *rows) {
            const auto sender = row.find("sender");
            const auto time = row.find("time");
            if (sender == row.end() || time == row.end()) continue;
            auto id = ActorId::from_string(sender->second);
            std::uint64_t value = 0;
            const char* end = time->second.data() + time->second.size();
            // Stopping before the end means that other characters follow the digits: "12a" stops
            // at the "a", and the row is skipped.
            if (!id || std::from_chars(time->second.data(), end, value).ptr != end) continue;
            loaded.insert_or_assign(std::move(*id), value);
        }
    }
    std::lock_guard lock(reward_mutex_);
    reward_times_ = std::move(loaded);
}

// Answers from memory under the small lock, without waiting for the connection. Nothing is
// returned for a sender with no Reward in the folded sections; Rewards above the mark are not seen
// here.
std::optional<std::uint64_t> DagCache::folded_reward_time(const ActorId& sender) const {
    std::lock_guard lock(reward_mutex_);
    const auto it = reward_times_.find(sender);
    if (it == reward_times_.end()) return std::nullopt;
    return it->second;
}

// Rebuilds the reward times from the sections when they were not written with the present mark. It
// goes by the mark in memory, so that has to be set before this is called. With a mark of -1 no
// section is read: the table is emptied and marked as matching.
void DagCache::settle_reward_times(const SectionGetter& getter) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return;
    const BigNumber mark = cached_section();
    const auto rows = connection_->select("SELECT value FROM cache_state WHERE key = ?1", std::string(kStateTable),
                                          DbRow{{"key", std::string(kRewardTimesKey)}});
    const std::string wanted = mark.to_string(NumeralBase::Hexadecimal);
    if (!rows.empty()) {
        const auto value = rows.front().find("value");
        if (value != rows.front().end() && value->second == wanted) return;
    }
    if (!(mark == -1))
        LOG_MESSAGE(LogLevel::Warning, "[DagCache] Rebuilding the reward times of the sections up to {}", mark);
    if (!transaction_statement("BEGIN TRANSACTION")) return;
    connection_->select("DELETE FROM reward_times", std::string(kRewardTimesTable));
    {
        std::lock_guard times(reward_mutex_);
        // Has to be empty before the replay: note_reward_time compares with these times, and a
        // later one left over would keep the right one from being written.
        reward_times_.clear();
    }
    RewardTimes rewards;
    // Starts at section 0 and includes the mark itself: for a mark of 2 it reads 0, 1 and 2.
    for (BigNumber s; !(mark < s); ++s) {
        const auto section = getter(s);
        if (!section) continue;
        for (const Transaction& transaction : section->transactions) note_reward_time(transaction, rewards);
    }
    connection_->replace(std::string(kStateTable), DbRow{{"key", std::string(kRewardTimesKey)}, {"value", wanted}});
    if (transaction_statement("COMMIT")) {
        keep_reward_times(rewards);
    } else {
        transaction_statement("ROLLBACK");
    }
}

// The mark as the file has it, in contrast to cached_section, which gives the one in memory.
// Nothing is returned when the database does not open, no mark was written yet, or its text cannot
// be read.
std::optional<BigNumber> DagCache::stored_cached_section() {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return std::nullopt;
    const auto rows = connection_->select("SELECT value FROM cache_state WHERE key = ?1", std::string(kStateTable),
                                          DbRow{{"key", std::string(kMarkKey)}});
    if (rows.empty()) return std::nullopt;
    const auto value = rows.front().find("value");
    if (value == rows.front().end()) return std::nullopt;
    auto mark = BigNumber::create(value->second, NumeralBase::Hexadecimal);
    if (!mark) return std::nullopt;
    return std::move(*mark);
}

// One row is enough for the answer, hence LIMIT 1. If the database cannot be opened the answer is
// false.
bool DagCache::token_has_rows(const ActorId& token) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return false;
    return !connection_
                ->select("SELECT actor_id FROM balance_cache WHERE token_id = ?1 LIMIT 1", std::string(kTable),
                         DbRow{{"token_id", token.text()}})
                .empty();
}

// Counts a single transaction stored in a section that is already folded. With the mark at 1000,
// one added to section 950 would be missed otherwise, as folds and balance walks go on from 1001.
// Whether the section is folded is for the caller to know; it is not tested here.
void DagCache::take_in(const Transaction& transaction) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return;
    std::vector<std::pair<ActorId, ActorId>> keys{{transaction.sender(), transaction.token()},
                                                  {transaction.receiver(), transaction.token()}};
    if (transaction.type() == TransactionType::Conversion) {
        if (const auto meta = transaction.meta()) {
            if (auto from_token = ActorId::from_string(*meta)) keys.emplace_back(transaction.sender(), *from_token);
        }
    }
    transaction_statement("BEGIN TRANSACTION");
    auto current = read_cached_balance(keys);
    if (!current) {
        transaction_statement("ROLLBACK");
        return;
    }
    apply_transaction(transaction, current->balances);
    note_ruler(transaction, false);
    RewardTimes rewards;
    note_reward_time(transaction, rewards);
    for (const auto& key : keys) {
        const auto it = current->balances.find(key);
        // No rows are kept for an empty actor or token. If sender and receiver are the same, their
        // pair is in the list twice and the same balance is written twice, which does no harm.
        if (it != current->balances.end() && !key.first.is_empty() && !key.second.is_empty())
            write_cached_balance(key.first, key.second, it->second);
    }
    // In the same transaction as the rows: either the transaction is counted and its note is gone,
    // or neither. A note that is left therefore means "not yet counted", and settle_take_ins
    // cannot count it twice.
    connection_->select("DELETE FROM pending_take_in WHERE hash = ?1", std::string(kPendingTable),
                        DbRow{{"hash", transaction.hash()}});
    if (transaction_statement("COMMIT")) keep_reward_times(rewards);
}

// The first step of a late write: note the hashes here, store the section, then call take_in for
// its transactions. The notes are kept all together or not at all, and false means that they are
// not in place.
bool DagCache::note_take_in(const BigNumber& section, const std::vector<std::string>& hashes) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return false;
    if (!transaction_statement("BEGIN TRANSACTION")) return false;
    bool ok = true;
    for (const std::string& hash : hashes) {
        ok = connection_->replace(std::string(kPendingTable),
                                  DbRow{{"hash", hash}, {"section", section.to_string(NumeralBase::Hexadecimal)}}) &&
             ok;
    }
    if (!ok) {
        transaction_statement("ROLLBACK");
        return false;
    }
    return transaction_statement("COMMIT");
}

// Works through the notes left by a stop. If the section is folded and holds the transaction, it
// was stored but not counted, and take_in does so now. If the transaction is not there, it was not
// stored, and the note is dropped. Above the mark the note goes too, since a later fold counts the
// section as a whole.
void DagCache::settle_take_ins(const SectionGetter& getter) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return;
    const auto notes = connection_->select_checked("SELECT hash, section FROM pending_take_in",
                                                   std::string(kPendingTable));
    // After a failed read the notes stay in the table for a later call.
    if (!notes) return;
    for (const DbRow& note : *notes) {
        const auto hash = note.find("hash");
        const auto number = note.find("section");
        if (hash == note.end() || number == note.end()) continue;
        const auto n = BigNumber::create(number->second, NumeralBase::Hexadecimal);
        std::optional<Transaction> held;
        // Only a section still folded: above the mark its file is counted.
        if (n && !(cached_section() < *n)) {
            if (const auto section = getter(*n)) {
                for (const Transaction& t : section->transactions) {
                    if (t.hash() == hash->second) held = t;
                }
            }
        }
        if (held) {
            LOG_MESSAGE(LogLevel::Warning, "[DagCache] Taking in {} of section {}, stored before a stop",
                        hash->second, *n);
            // Deletes the note itself, in the commit that counts the transaction.
            take_in(*held);
        } else {
            connection_->select("DELETE FROM pending_take_in WHERE hash = ?1", std::string(kPendingTable),
                                DbRow{{"hash", hash->second}});
        }
    }
}

// Runs inside the caller's SQL transaction. Only an InitContract with a token names a ruler,
// namely its sender; other transactions pass without effect.
void DagCache::note_ruler(const Transaction& transaction, bool revert) {
    if (transaction.type() != TransactionType::InitContract || transaction.token().is_empty()) return;
    if (revert) {
        // The token's rows all come after its founding: they go with it.
        connection_->select("DELETE FROM token_rulers WHERE token_id = ?1", std::string(kRulersTable),
                            DbRow{{"token_id", transaction.token().text()}});
        connection_->select("DELETE FROM balance_cache WHERE token_id = ?1", std::string(kTable),
                            DbRow{{"token_id", transaction.token().text()}});
        return;
    }
    // The first founding stays: a later one is refused before it is stored.
    (void)connection_->insert(std::string(kRulersTable),
                              DbRow{{"token_id", transaction.token().text()}, {"ruler", transaction.sender().text()}});
}

// Knows only foundings up to the mark. Nothing is returned for a token founded above it, so the
// caller cannot take that to mean that the token does not exist.
std::optional<ActorId> DagCache::token_ruler(const ActorId& token) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return std::nullopt;
    const auto rows = connection_->select("SELECT ruler FROM token_rulers WHERE token_id = ?1",
                                          std::string(kRulersTable), DbRow{{"token_id", token.text()}});
    if (rows.empty()) return std::nullopt;
    const auto ruler = rows.front().find("ruler");
    if (ruler == rows.front().end()) return std::nullopt;
    auto id = ActorId::from_string(ruler->second);
    if (!id) return std::nullopt;
    return std::move(*id);
}

// Lowers the mark by undoing the sections above the new one: from 1000 back to 900 it reverts 1000
// down to 901. Returns false when the new mark is not below the present one, the database does not
// open, or a statement fails. The memory copies and the mark change only after the commit.
bool DagCache::fold_back(const BigNumber& mark, const SectionGetter& getter) {
    std::lock_guard lock(mutex_);
    if (!open_database_locked()) return false;
    const BigNumber cached = cached_section();
    if (!(mark < cached)) return false;

    std::vector<Section> sections;
    std::set<std::pair<ActorId, ActorId>> keys;
    // The test for zero matters when everything is folded back to -1, although the walk would end
    // there anyway. The sections are kept, highest first, because the steps below go through them
    // several times in that order.
    for (BigNumber s = cached; s > mark && s >= 0; --s) {
        auto section = getter(s);
        if (!section || section->transactions.empty()) continue;
        for (const Transaction& transaction : section->transactions) {
            const ActorId token = transaction.token();
            keys.emplace(transaction.sender(), token);
            keys.emplace(transaction.receiver(), token);
            if (transaction.type() == TransactionType::Conversion) {
                if (const auto meta = transaction.meta()) {
                    if (auto from_token = ActorId::from_string(*meta)) keys.emplace(transaction.sender(), *from_token);
                }
            }
        }
        sections.push_back(std::move(*section));
    }

    if (!transaction_statement("BEGIN TRANSACTION")) return false;
    auto current = read_cached_balance(std::vector<std::pair<ActorId, ActorId>>(keys.begin(), keys.end()));
    if (!current) {
        transaction_statement("ROLLBACK");
        return false;
    }
    // Top down, each section's transactions in reverse: the exact inverse
    // of the fold.
    for (const Section& section : sections) {
        for (auto it = section.transactions.rbegin(); it != section.transactions.rend(); ++it)
            revert_transaction(*it, current->balances);
    }
    // Writes through replace instead of write_cached_balance, which does not report a failure;
    // here one failed row must undo the whole step.
    bool ok = true;
    for (const auto& key : keys) {
        if (key.first.is_empty() || key.second.is_empty()) continue;
        const auto it = current->balances.find(key);
        if (it == current->balances.end()) continue;
        ok = connection_->replace(std::string(kTable),
                                  DbRow{{"actor_id", key.first.text()},
                                        {"token_id", key.second.text()},
                                        {"balance", it->second.to_string(NumeralBase::Hexadecimal)}}) &&
             ok;
    }
    // Comes after the balances on purpose. The loop above also writes rows of tokens founded in
    // the sections taken back, and undoing their founding deletes those rows again.
    for (const Section& section : sections)
        for (const Transaction& transaction : section.transactions) note_ruler(transaction, true);
    // The latest Reward of each sender rewarded in the sections taken back is
    // found again below the new mark: its Rewards' times grow with their
    // sections, so the highest section holding one gives it.
    RewardTimes rewards;
    // Starts each of these senders with an empty time. If the search below finds no Reward, it
    // stays empty and the sender's row is deleted.
    for (const Section& section : sections)
        for (const Transaction& transaction : section.transactions)
            if (transaction.type() == TransactionType::Reward) rewards[transaction.sender()] = std::nullopt;
    std::set<ActorId> open;
    for (const auto& entry : rewards) open.insert(entry.first);
    // Ends as soon as each sender has its time, or after section 0. With Rewards in 950 and 700
    // and a new mark of 900, the search goes from 900 down to 700.
    for (BigNumber s = mark; !open.empty() && s >= 0; --s) {
        const auto section = getter(s);
        if (!section) continue;
        // Senders are closed only after the whole section is read. Erased at the first hit, a
        // sender with two Rewards in the section could be left with the earlier time.
        std::set<ActorId> found;
        for (const Transaction& transaction : section->transactions) {
            if (transaction.type() != TransactionType::Reward || !open.contains(transaction.sender())) continue;
            auto& latest = rewards[transaction.sender()];
            if (!latest || *latest < transaction.timestamp()) latest = transaction.timestamp();
            found.insert(transaction.sender());
        }
        for (const ActorId& sender : found) open.erase(sender);
    }
    for (const auto& [sender, time] : rewards) ok = write_reward_time(sender, time) && ok;
    write_mark(mark);
    step("fold back rows");
    // A failed row or commit takes everything back, the mark included, so the file stays at the
    // higher mark like the memory.
    if (!ok || !transaction_statement("COMMIT")) {
        transaction_statement("ROLLBACK");
        return false;
    }
    keep_reward_times(rewards);
    step("fold back commit");
    // Forced, because without it the mark would not go down; this also cancels a promised fold.
    set_cached_section(mark, true);
    return true;
}

namespace {

// Balance steps kept per section entry before the oldest are dropped.
constexpr std::size_t kMaxSectionSteps = 4096;

// The section's transactions of the actor applied in their order from
// `before`, the same walk as the balance check makes, with the lowest
// balance right after one of them.
SectionBalanceStep walk_section(const std::set<Transaction>& transactions, const ActorId& actor,
                                const std::pair<ActorId, ActorId>& key, const BigNumberFloat& before) {
    // Only the balance under `key` is of interest; the actor's other tokens are booked along and
    // then thrown away. From 10, a payment of 4 and a receipt of 6 give a lowest of 6 and an end
    // of 12. `lowest` stays empty when the actor has no transaction in the section.
    BalanceMap balances;
    balances[key] = before;
    SectionBalanceStep step{before, before, std::nullopt};
    for (const Transaction& e : transactions) {
        if (!(e.sender() == actor) && !(e.receiver() == actor)) continue;
        DagCache::apply_transaction(e, balances);
        const BigNumberFloat& now = balances[key];
        // Comparisons with a NaN are false, so a NaN taken as the first lowest would never be
        // replaced.
        if (now.is_nan()) continue;
        if (!step.lowest || now < *step.lowest) step.lowest = now;
    }
    step.after = balances[key];
    return step;
}

} // namespace

// Gives the lowest balance from the transaction's own place up to the top, not counting the
// transaction itself: more than that would push a later stored balance below zero. With 10 at its
// place, then a payment of 6 and a receipt of 5, the points are 10, 4 and 9: the result is 4 and
// `at_top` becomes 9. `points`, if given, receives each of them.
BigNumberFloat DagCache::spendable_balance(const Transaction& transaction, const ActorId& actor, const ActorId& token,
                                           const BigNumber& top, const BigNumber& first_saved_section,
                                           const std::set<Transaction>& own_section, BigNumberFloat* at_top,
                                           std::vector<BigNumberFloat>* points) {
    BalanceMap balances;
    BigNumber start;
    bool read = false;
    // The cached section and the actor's rows read at it are one state: kept
    // rows need no wait for the connection, which a write may hold.
    if (const BigNumber cached = cached_section(); cached == -1) {
        // Nothing folded: no rows to read with the mark.
        start = first_saved_section;
        read = true;
    } else if (auto kept = kept_actor_rows(actor, cached)) {
        start = cached + 1;
        balances = std::move(*kept);
        read = true;
    }
    // The kept rows did not fit, so the database is asked. The mark is read again under mutex_,
    // because a fold may have moved it since the first look.
    if (!read) {
        std::lock_guard lock(mutex_);
        const BigNumber cached = cached_section();
        if (cached == -1) {
            start = first_saved_section;
        } else {
            start = cached + 1;
            if (auto rows = get_cached_balances_for_actors({actor})) balances = std::move(*rows);
        }
    }
    const std::pair<ActorId, ActorId> key{actor, token};
    const BigNumber own = transaction.section();
    const std::string& hash = transaction.hash();
    // Also tells whether the transaction's place has been reached: while it is empty, balances are
    // added up but not yet recorded.
    std::optional<BigNumberFloat> lowest;
    const auto track = [&] {
        const BigNumberFloat& now = balances[key];
        if (points) points->push_back(now);
        if (!lowest || now < *lowest) lowest = now;
    };
    const auto visit = [&](const std::set<Transaction>& transactions, bool is_own) {
        for (const Transaction& e : transactions) {
            // The transaction itself takes its place before the first stored
            // one that does not sort below it.
            if (is_own && !lowest && !(e < transaction)) track();
            // The transaction may already be stored; counting it would charge its amount twice.
            if (e.hash() == hash) continue;
            if (!(e.sender() == actor) && !(e.receiver() == actor)) continue;
            apply_transaction(e, balances);
            if (lowest) track();
        }
        // It sorts after all the stored ones, so its place is at the end of the section.
        if (is_own && !lowest) track();
    };
    // The stored sections of the walk, read from memory in one pass.
    const Dag::RecentRange range = dag_->recent_range(start < 0 ? BigNumber() : start, top, hash);
    std::size_t at = 0; // the place of s in `range` once s is not negative
    // Goes on to the own section even when that lies above the top, as for a transaction meant for
    // the next section.
    for (BigNumber s = start; s <= top || s <= own; ++s) {
        if (s < 0) continue;
        // Advances for each section from 0 on, before any `continue`, to stay in step with
        // `range`, which begins at the same section. Sections above the top have no entry there,
        // so the test against the top must come before the access.
        const std::size_t k = at++;
        if (s == own) {
            // The own section comes from the caller's set, not from the stored range.
            visit(own_section, true);
            continue;
        }
        // The own section lies below the start of the walk. Its inner balances are not known any
        // more, so the balance at the start is the first point: with the mark at 1000 and an own
        // section of 950, that is the one before section 1001.
        if (s > own && !lowest) track();
        if (s > top) continue;
        const std::shared_ptr<const RecentSection>& recent = range.entries[k];
        if (!recent || recent->section.transactions.empty()) continue;
        // The transaction itself stored here is left out of the walk: no
        // step fits that. Nor does one give the points inside a section.
        if (range.holds[k] || (points && lowest)) {
            visit(recent->section.transactions, false);
            continue;
        }
        // A stored section and the balance before it give the same step
        // every time; only the first check works it out.
        BigNumberFloat& balance = balances[key];
        std::optional<SectionBalanceStep> step;
        {
            // A kept step fits only the balance it was worked out from; after a change further
            // down, `before` differs and the step is worked out anew. The lock is not held during
            // walk_section, so two checks may do the same work, with the same result.
            std::lock_guard steps(recent->steps_mutex);
            if (const auto it = recent->steps.find(key); it != recent->steps.end() && it->second.before == balance)
                step = it->second;
        }
        if (!step) {
            step = walk_section(recent->section.transactions, actor, key, balance);
            std::lock_guard steps(recent->steps_mutex);
            // Steps can be worked out again at any time, so emptying the map costs time but no
            // correctness.
            if (recent->steps.size() >= kMaxSectionSteps) recent->steps.clear();
            recent->steps.insert_or_assign(key, *step);
        }
        // Only the asked token's balance is carried on here; the actor's other tokens fall behind
        // in the map, which is fine since none of them is read.
        balance = step->after;
        // A NaN lowest stays, as a comparison with it never replaces it.
        if (lowest && step->lowest && *step->lowest < *lowest) lowest = step->lowest;
    }
    // Neither the own section nor one after it was walked, so the balance reached so far is the
    // single point.
    if (!lowest) track();
    if (at_top) *at_top = balances[key];
    return *lowest;
}

namespace {

// The decimal digits of a finite number without its point, its sign and
// how many of them lie after the point.
struct ScaledDigits {
    bool negative = false;
    std::string digits;
    std::size_t fraction = 0;
};

// "-12.5" becomes negative, "125" and 1; "0.05" becomes "005" and 2. Leading zeros stay, as the
// digits are only used to make a whole number. A NaN has no digits and must be kept out by the
// caller.
ScaledDigits scaled_digits(const BigNumberFloat& number) {
    ScaledDigits scaled;
    std::string text = number.to_string(NumeralBase::Decimal);
    if (!text.empty() && text.front() == '-') {
        scaled.negative = true;
        text.erase(0, 1);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        scaled.fraction = text.size() - point - 1;
        text.erase(point, 1);
    }
    scaled.digits = text.empty() ? std::string("0") : text;
    return scaled;
}

} // namespace

// One side of a sum whose digits are kept, so that checks against several other numbers read them
// once. With `negated` it stands for the value with its sign turned, for checking a difference.
DagCache::Addend::Addend(const BigNumberFloat& value, bool negated)
    : value_(value), nan_(value.is_nan()), negated_(negated), small_integer_(value.is_small_integer()) {}

// Fills the fields on first need from a const method and without a lock, so one Addend belongs to
// one thread at a time.
void DagCache::Addend::read_digits() const {
    if (read_) return;
    ScaledDigits scaled = scaled_digits(value_);
    // Different flags mean a negative number: 3 negated is -3, while -3 negated is 3 again.
    negative_ = scaled.negative != negated_;
    digits_ = std::move(scaled.digits);
    fraction_ = scaled.fraction;
    read_ = true;
}

// Tells whether the sum fits into kAmountDigits significant digits, worked out with whole numbers.
// For 1.25 and 0.5 both are brought to two places after the point, 125 and 050; the sum 175 has
// three significant digits.
bool DagCache::Addend::exact_with(const BigNumberFloat& other) const {
    // A sum with a NaN has no digits to lose, and the scaling below could not handle it.
    if (nan_ || other.is_nan()) return true;
    // Below 10^18 each: the sum has 19 digits at most, far within the kept ones.
    if (small_integer_ && other.is_small_integer()) return true;
    read_digits();
    ScaledDigits x = scaled_digits(other);
    std::string y = digits_;
    const std::size_t fraction = std::max(x.fraction, fraction_);
    x.digits.append(fraction - x.fraction, '0');
    y.append(fraction - fraction_, '0');
    const auto first = BigNumber::create((x.negative ? "-" : "") + x.digits, NumeralBase::Decimal);
    const auto second = BigNumber::create((negative_ ? "-" : "") + y, NumeralBase::Decimal);
    // What cannot be read as a whole number counts as not exact.
    if (!first || !second) return false;
    const std::string sum = (*first + *second).abs().to_string(NumeralBase::Decimal);
    // Significant digits: from the first non-zero one to the last.
    const std::size_t begin = sum.find_first_not_of('0');
    // Nothing but zeros: the two cancel out, and zero is exact.
    if (begin == std::string::npos) return true;
    // Zeros at the end do not count, as they only move the point: a scaled sum of 1200 has two
    // significant digits, 1 and 2.
    const std::size_t end = sum.find_last_not_of('0');
    return end - begin + 1 <= kAmountDigits;
}

// For a single check; where one number meets many, a shared Addend saves reading its digits each
// time.
bool DagCache::exact_sum(const BigNumberFloat& a, const BigNumberFloat& b) { return Addend(b).exact_with(a); }
