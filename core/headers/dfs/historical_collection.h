#pragma once

// A historical collection: a catalogued file of type Collection whose data
// table (dfs/<owner>/<file id>) comes with the signed chain of the operations
// that produced it (the same path plus ".collection", table
// "historical_chain"). The genesis row (id 0) carries the template, so a
// peer that receives the history can rebuild the data table.
//
// A HistoricalCollection is a short-lived handle made for one request; it
// keeps no connection and no lock.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "dfs/collection_template.h"
#include "dfs/data_security.h"
#include "dfs/historical_collection_row.h"
#include "utils/db_connector.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

class OstrelNode;

enum class CollectionError : std::int32_t {
    TemplateError = 0,      // no data table from the template, or no template in the genesis row
    NoCollectionFile = 1,   // the data database is missing, empty or unopenable
    NoRows = 2,             // the data table holds no row
    NoHistory = 3,          // the history database is missing, empty, unopenable or without the row
    HistoryCreateError = 4, // the history table could not be made
    ApplyError = 5,         // an applied row could not be inserted
};
OSTREL_REFLECT_ENUM(CollectionError, TemplateError, NoCollectionFile, NoRows, NoHistory, HistoryCreateError,
                    ApplyError)

class HistoricalCollection {
public:
    using Result = Utils::expected<HistoricalCollection, CollectionError>;
    using GenesisTemplate = std::variant<Dfs::CollectionTemplateLink, Dfs::CollectionTemplate>;

    // Both databases and, for a history that has no rows yet, the genesis
    // row. An owner and file id that give no
    // stored path: HistoryCreateError.
    static Result create(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                         const std::string& file_id, const Dfs::CollectionTemplate& collection_template,
                         Dfs::DataSecurity security_kind, const Dfs::DataSecurityVariant& security);
    // An existing collection. No stored path: NoHistory.
    static Result open(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                       const std::string& file_id, Dfs::DataSecurity security_kind,
                       const Dfs::DataSecurityVariant& security);

    // Rows of the data table in id order, after the condition (fixed SQL).
    Utils::expected<std::vector<DbRow>, CollectionError> read_rows(const std::string& condition = {}) const;
    Utils::expected<GenesisTemplate, CollectionError> genesis_template() const;
    std::optional<HistoricalCollectionRow> last_row() const;
    // Completes (id, prev_id, time), signs and stores a new row.
    void add_row(HistoricalCollectionRow row);
    // Writes the row unchanged; rows the table refuses are dropped.
    void store_row(const HistoricalCollectionRow& row);
    Utils::expected<void, CollectionError> apply_row(const HistoricalCollectionRow& row);
    // The data row that applying the history row writes; none for
    // unreadable operation-2 data.
    static std::optional<DbRow> applied_cells(const HistoricalCollectionRow& row);

    // 64 hex digits over id, prev_id, operation, data, timestamp and actor,
    // each length-prefixed.
    static std::string row_hash(const HistoricalCollectionRow& row);

    const std::filesystem::path& data_path() const { return m_data_path; }
    const std::filesystem::path& history_path() const { return m_history_path; }
    const std::string& table() const { return m_table; }

private:
    HistoricalCollection(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                         const std::string& file_id, Dfs::DataSecurity security_kind,
                         const Dfs::DataSecurityVariant& security);

    OstrelNode* m_node;
    std::filesystem::path m_data_path;
    std::filesystem::path m_history_path;
    Actor<KeyPrivate> m_actor;
    ActorId m_owner_id;
    std::string m_file_id;
    std::string m_table;
    Dfs::DataSecurity m_security;
    Dfs::DataSecurityVariant m_security_data;
};

namespace Dfs {

// The table "historical_chain" of a history database.
DbTable history_table();

// Every row of the collection's history, in the order stored; rows that do
// not read are left out. NoHistory when the database does not open.
Utils::expected<std::vector<HistoricalCollectionRow>, CollectionError> history_rows(
    const HistoricalCollection& collection);

} // namespace Dfs
