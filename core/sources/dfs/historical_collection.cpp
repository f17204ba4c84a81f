/*
 * Keeps a collection as two databases side by side: a history of signed, numbered rows and a data
 * table filled from them. create makes both tables and writes the genesis row that carries the
 * template; open finds both files and learns the data table's name from that genesis row. New
 * history rows go through add_row, which chains and signs them, and then store_row. apply_row
 * turns one history row into cells of the data table, and read_rows reads that table back.
 * Sessions are opened per call, so the object itself holds paths, the actor's key and the table
 * name, but no open database.
 */
#include "dfs/historical_collection.h"

#include <system_error>

#include "dfs/dfs_utils.h"
#include "dfs/historical_collection_row_forms.h"
#include "utils/db_session.h"
#include "utils/db_table.h"
#include "utils/encoding.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/signed_text.h"

namespace {

Utils::unexpected<CollectionError> fail(CollectionError error) { return Utils::unexpected(error); }

// The error_code overload reports a missing file through ec instead of throwing, so a size that
// cannot be read counts as missing.
bool missing_or_empty(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec || size == 0;
}


// Gives nothing both for an empty result and for a row from_row cannot read, so callers cannot
// tell the two apart.
std::optional<HistoricalCollectionRow> first_row(const std::vector<DbRow>& rows) {
    if (rows.empty()) return std::nullopt;
    return DbConnector::from_row<HistoricalCollectionRow>(rows.front());
}

} // namespace

// Starts from the generic conversion and then overrides the cells whose stored form is set by hand
// here.
template <>
DbRow DbConnector::to_row<HistoricalCollectionRow>(const HistoricalCollectionRow& row) {
    DbRow cells = Utils::to_dbrow(row);
    // Without the cell the column stays NULL, as in the genesis row. A number in its place would
    // claim a predecessor.
    if (!row.prev_id) cells.erase("prev_id");
    cells["sign"] = Utils::to_base64(row.sign.data(), row.sign.size(), Utils::Base64Alphabet::Standard);
    cells["id"] = std::to_string(row.id);
    cells["timestamp"] = std::to_string(row.timestamp);
    return cells;
}

namespace Dfs {

// The ids are assigned by add_row and not by the database, hence no autoincrement. prev_id is
// unique so that two rows cannot both follow the same predecessor, which keeps the history one
// chain.
DbTable history_table() {
    DbTable table{std::string(historical_table)};
    table.add_column(DbColumn::integer("id").primary_key(SqlAutoincrement::NoAutoincrement));
    table.add_column(DbColumn::integer("prev_id").unique());
    table.add_column(DbColumn::text("actor_id").not_null());
    table.add_column(DbColumn::integer("operation").not_null().check_range(0, 3, false, false));
    table.add_column(DbColumn::json("data").not_null());
    table.add_column(DbColumn::integer("timestamp").not_null());
    table.add_column(DbColumn::blob("sign").not_null());
    return table;
}

// Reads the whole history. A history that opens but holds no rows gives an empty vector, while one
// that cannot be opened or queried gives NoHistory. The statement asks for no order, so code that
// walks the chain must order by id itself.
Utils::expected<std::vector<HistoricalCollectionRow>, CollectionError> history_rows(
    const HistoricalCollection& collection) {
    DbSession db(collection.history_path());
    if (!db.is_open()) return fail(CollectionError::NoHistory);
    // A file that opens but is no readable database counts as not opened.
    const auto stored = db->select_checked(fmt::format("SELECT * FROM {}", historical_table));
    if (!stored) return fail(CollectionError::NoHistory);
    std::vector<HistoricalCollectionRow> rows;
    for (const DbRow& cells : *stored) {
        // A row that does not read is logged by the reader and left out.
        if (auto row = DbConnector::from_row<HistoricalCollectionRow>(cells)) rows.push_back(std::move(*row));
    }
    return rows;
}

} // namespace Dfs

HistoricalCollection::HistoricalCollection(OstrelNode* node, const Actor<KeyPrivate>& actor, const ActorId& owner,
                                           const std::string& file_id, Dfs::DataSecurity security_kind,
                                           const Dfs::DataSecurityVariant& security)
    : m_node(node),
      m_actor(actor),
      m_owner_id(owner),
      m_file_id(file_id),
      m_security(security_kind),
      m_security_data(security) {
    // Both paths stay empty when the stored path cannot be formed, and only the history path when
    // the suffixed one cannot. The constructor reports nothing; create and open test
    // m_history_path, which covers both cases.
    if (const auto path = Dfs::stored_file_path(owner, file_id)) {
        m_data_path = *path;
        if (const auto history = Utils::to_path(fmt::format("{}{}", m_data_path.string(), Dfs::history_file_suffix)))
            m_history_path = *history;
    }
}

HistoricalCollection::Result HistoricalCollection::create(OstrelNode* node, const Actor<KeyPrivate>& actor,
                                                          const ActorId& owner, const std::string& file_id,
                                                          const Dfs::CollectionTemplate& collection_template,
                                                          Dfs::DataSecurity security_kind,
                                                          const Dfs::DataSecurityVariant& security) {
    HistoricalCollection collection(node, actor, owner, file_id, security_kind, security);
    if (collection.m_history_path.empty()) return fail(CollectionError::HistoryCreateError);
    try {
        // A failure here is only logged: whether the folder is usable shows when the history
        // database is opened next.
        Dfs::create_actor_dir(owner);
    } catch (const std::filesystem::filesystem_error& error) {
        LOG_MESSAGE(LogLevel::Warning, "[Dfs] Failed to create directory: {}", error.what());
    }
    {
        // The block closes this session before last_row and add_row open their own on the same
        // file.
        DbSession history(collection.m_history_path);
        // A file that cannot be opened fails this collection, not the node.
        if (!history.is_open()) {
            LOG_MESSAGE(LogLevel::Critical, "[History] Can't create historical file");
            return fail(CollectionError::HistoryCreateError);
        }
        const auto sql = Dfs::history_table().to_sql();
        if (!sql || !history->query_compacted(*sql)) return fail(CollectionError::HistoryCreateError);
    }
    // A template that gives no SQL or has no fields is refused here, before a genesis row is
    // written for it.
    const auto data_sql = collection_template.to_table().to_sql();
    if (!data_sql || collection_template.m_fields.empty()) return fail(CollectionError::TemplateError);
    collection.m_table = collection_template.m_name;

    // A collection made before keeps its history: a second genesis would
    // only lengthen it at every start.
    if (!collection.last_row()) {
        HistoricalCollectionRow genesis;
        // Operation 1 says that data holds the template itself; genesis_template reads 0 as a link
        // to a template file instead. In an empty history add_row gives this row id 0, the id
        // genesis_template looks for.
        genesis.operation = CollectionOperation{1};
        genesis.data = json_convert::to_json_string(collection_template);
        genesis.actor_id = actor.id_;
        collection.add_row(std::move(genesis));
    }

    DbSession data(collection.m_data_path);
    if (!data.is_open() || !data->query_compacted(*data_sql)) return fail(CollectionError::TemplateError);
    return collection;
}

HistoricalCollection::Result HistoricalCollection::open(OstrelNode* node, const Actor<KeyPrivate>& actor,
                                                        const ActorId& owner, const std::string& file_id,
                                                        Dfs::DataSecurity security_kind,
                                                        const Dfs::DataSecurityVariant& security) {
    HistoricalCollection collection(node, actor, owner, file_id, security_kind, security);
    if (collection.m_history_path.empty()) return fail(CollectionError::NoHistory);
    // Tested before any session is opened, since create relies on a session to make the file: an
    // absent history has to be reported here, not brought into being.
    if (missing_or_empty(collection.m_history_path)) {
        LOG_MESSAGE(LogLevel::Warning, "[HistoricalCollection] Can't find historical file, or size == 0: {}",
                    collection.m_history_path.string());
        return fail(CollectionError::NoHistory);
    }
    if (missing_or_empty(collection.m_data_path)) {
        LOG_MESSAGE(LogLevel::Warning, "[HistoricalCollection] Can't find collection file, or size == 0: {}",
                    collection.m_data_path.string());
        return fail(CollectionError::NoCollectionFile);
    }
    const auto genesis = collection.genesis_template();
    if (!genesis) return fail(genesis.error());
    if (const auto* given = std::get_if<Dfs::CollectionTemplate>(&*genesis)) {
        collection.m_table = given->m_name;
    } else {
        // genesis_template yields either a template or a link, so the link is what remains. A
        // linked file that cannot be read leaves m_table empty, and the test below turns that into
        // TemplateError.
        const auto& link = std::get<Dfs::CollectionTemplateLink>(*genesis);
        if (const auto linked = Dfs::read_template_file(link.owner_id, link.file_id))
            collection.m_table = linked->m_name;
    }
    if (collection.m_table.empty()) return fail(CollectionError::TemplateError);
    return collection;
}

// Reads row 0 and lets its operation decide how data is parsed. A row that is missing or cannot be
// read is NoHistory; one that is there but does not parse, or carries another operation, is
// TemplateError.
Utils::expected<HistoricalCollection::GenesisTemplate, CollectionError> HistoricalCollection::genesis_template() const {
    if (missing_or_empty(m_history_path)) return fail(CollectionError::NoHistory);
    DbSession history(m_history_path);
    if (!history.is_open()) return fail(CollectionError::NoHistory);
    const auto genesis = first_row(history->select(fmt::format("SELECT * FROM {} WHERE id = 0;", Dfs::historical_table)));
    if (!genesis) return fail(CollectionError::NoHistory);
    switch (static_cast<std::int32_t>(genesis->operation)) {
    case 1:
        if (auto read = Utils::from_json<Dfs::CollectionTemplate>(genesis->data)) return GenesisTemplate(std::move(*read));
        return fail(CollectionError::TemplateError);
    case 0:
        if (auto read = Utils::from_json<Dfs::CollectionTemplateLink>(genesis->data))
            return GenesisTemplate(std::move(*read));
        return fail(CollectionError::TemplateError);
    default: return fail(CollectionError::TemplateError);
    }
}

// Gives the row with the highest id. An empty path, a file that does not open and an empty table
// all give nothing, and add_row then numbers its row 0.
std::optional<HistoricalCollectionRow> HistoricalCollection::last_row() const {
    if (m_history_path.empty()) return std::nullopt;
    DbSession history(m_history_path);
    if (!history.is_open()) return std::nullopt;
    return first_row(history->select(fmt::format("SELECT * FROM {} ORDER BY id DESC LIMIT 1;", Dfs::historical_table)));
}

// Takes the row by value and fills in its place in the chain: after a last row with id 4 the new
// one gets prev_id 4 and id 5, and the first row of all gets id 0. An id or timestamp set by the
// caller is overwritten.
void HistoricalCollection::add_row(HistoricalCollectionRow row) {
    if (const auto last = last_row()) {
        row.prev_id = last->id;
        row.id = last->id + 1;
    } else {
        row.id = 0;
    }
    // id, prev_id and timestamp have to be final before signing, because row_hash covers them.
    // Setting one afterwards would leave a signature that does not match the row.
    row.timestamp = Dfs::now_ms();
    if (const auto signature = m_actor.key_.sign(row_hash(row))) row.sign = *signature;
    store_row(row);
}

// Stores the row exactly as given, without numbering or signing it. There is no result, so a
// caller that must know whether the row landed has to read the history back.
void HistoricalCollection::store_row(const HistoricalCollectionRow& row) {
    if (m_history_path.empty()) return;
    DbSession history(m_history_path);
    if (!history.is_open()) return;
    (void)history.write(std::string(Dfs::historical_table), DbConnector::to_row(row), false);
}

// Works out the data table's cells for one history row. Only operation 2 takes columns from data;
// the others give just id and timestamp. Nothing is returned when the JSON cannot be read.
std::optional<DbRow> HistoricalCollection::applied_cells(const HistoricalCollectionRow& row) {
    DbRow cells;
    if (static_cast<std::int32_t>(row.operation) == 2) {
        try {
            const boost::json::value parsed = json_convert::detail::parse(row.data);
            json_convert::detail::read_value(parsed, cells);
        } catch (const std::exception& error) {
            LOG_MESSAGE(LogLevel::Warning, "Json deserialize error: {}, data: {}", error.what(),
                        json_convert::detail::logged_input(row.data));
            return std::nullopt;
        }
    }
    // Set after the JSON is read so that the history row's values win: an id of 9 inside the data
    // of row 3 still ends up as 3.
    cells["id"] = std::to_string(row.id);
    cells["timestamp"] = std::to_string(row.timestamp);
    return cells;
}

// Cells and table name are checked before the data file is opened, so a bad row or name leaves the
// database untouched. Only the data table is written; adding the row to the history is a separate
// call.
Utils::expected<void, CollectionError> HistoricalCollection::apply_row(const HistoricalCollectionRow& row) {
    const auto cells = applied_cells(row);
    if (!cells) return fail(CollectionError::ApplyError);
    if (!validate_sql_name(m_table)) return fail(CollectionError::TemplateError);
    DbSession data(m_data_path);
    if (!data.is_open()) return fail(CollectionError::NoCollectionFile);
    if (!data.write(m_table, *cells, false)) return fail(CollectionError::ApplyError);
    return {};
}

// condition goes into the statement verbatim between the table name and the ordering, so it is
// either empty or a whole clause such as WHERE id > 5, without an ORDER BY or LIMIT of its own.
Utils::expected<std::vector<DbRow>, CollectionError> HistoricalCollection::read_rows(const std::string& condition) const {
    // The table's name comes from the genesis row: only a plain identifier
    // enters the statement.
    if (!validate_sql_name(m_table)) return fail(CollectionError::TemplateError);
    if (m_data_path.empty()) return fail(CollectionError::NoCollectionFile);
    DbSession data(m_data_path);
    if (!data.is_open()) return fail(CollectionError::NoCollectionFile);
    auto rows = data->select_checked(fmt::format("SELECT * FROM {} {} ORDER by id", m_table, condition));
    if (!rows) return fail(CollectionError::NoCollectionFile);
    // No match is an error of its own and not an empty vector, so callers have to expect NoRows in
    // normal use.
    if (rows->empty()) return fail(CollectionError::NoRows);
    return std::move(*rows);
}

// Builds the hash that add_row signs. The signature is left out, being made from this very hash.
// The order and the form of the fields are part of the result: changing either makes signatures
// already stored fail to match.
std::string HistoricalCollection::row_hash(const HistoricalCollectionRow& row) {
    Utils::SignedText text("dfs history row");
    text.add(std::uint64_t{row.id});
    // Row 1 has prev_id 0 and the genesis row has none; passing an optional keeps the missing
    // value apart from the number.
    text.add_optional(row.prev_id ? std::optional<std::string>(std::to_string(*row.prev_id)) : std::nullopt);
    text.add(std::string_view(std::to_string(static_cast<std::int32_t>(row.operation))))
        .add(row.data)
        .add(row.timestamp)
        .add(row.actor_id.text());
    return text.hash();
}
