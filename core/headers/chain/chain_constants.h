#pragma once

// Where the chain keeps its state: folders and SQLite files under the data
// folder (the process's current directory), and the statements of the two
// fixed tables. Paths are relative and joined with '/'.

#include <string_view>

namespace chain {

inline constexpr std::string_view kActorsFolder = "actors";
inline constexpr std::string_view kDagFolder = "dag";
inline constexpr std::string_view kRangeFileName = "range";
inline constexpr std::string_view kRangeFile = "dag/range";
inline constexpr std::string_view kCacheFolder = "dag/cache";
inline constexpr std::string_view kBalanceCacheDb = "dag/cache/BalanceCache.db";
inline constexpr std::string_view kSelfTransactionsDb = "dag/cache/SelfTransactions.db";
inline constexpr std::string_view kTransactionStatusCacheDb = "tmp/TrxCache.db";
inline constexpr std::string_view kProfilesFolder = "profiles";
inline constexpr std::string_view kProfileExtension = ".profile";
// The list of profile ids inside the profiles folder.
inline constexpr std::string_view kProfilesListFile = "profiles";

// Suffixes of the start-up migration, joined to the DAG folder's name.
inline constexpr std::string_view kToRemoveSuffix = "_to_remove";
inline constexpr std::string_view kMigratedSuffix = "_migrated";

inline constexpr std::string_view kCreateTablePrefix = "CREATE TABLE IF NOT EXISTS ";

inline constexpr std::string_view kActorsTable = "Actors";
inline constexpr std::string_view kActorsColumns =
    " (id   TEXT PRIMARY KEY NOT NULL, type INT              NOT NULL  );";

inline constexpr std::string_view kTransactionsTable = "Transactions";
inline constexpr std::string_view kTransactionsColumns =
    " (type         INT   NOT NULL, sender       TEXT  NOT NULL, receiver     TEXT  NOT NULL, amount       TEXT  "
    "NOT NULL, meta         TEXT          , token        TEXT  NOT NULL, timestamp    TEXT  NOT NULL, section      "
    "TEXT  NOT NULL, hash         TEXT  NOT NULL UNIQUE, signature    TEXT  NOT NULL );";

// Sections per folder: section n lives in dag/hex(n / 10000)/hex(n).
inline constexpr int kSectionsPerFolder = 10000;
// A section is a control section when its number is divisible by this.
inline constexpr int kControlSectionSpacing = 20;

} // namespace chain
