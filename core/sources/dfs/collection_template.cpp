/*
 * Builds collection templates and turns them into database tables. Fields are gathered in order,
 * each becomes a column through to_column, and to_table adds the columns in that same order. A
 * template may also be named by a link to a file, and resolve_template accepts either form and
 * yields the template itself.
 */
#include "dfs/collection_template.h"

#include "dfs/dfs_utils.h"

namespace Dfs {

DbColumnType column_type(FieldType type) {
    switch (static_cast<std::int32_t>(type)) {
    case 0:
    case 2:
    case 3:
    case 13: return DbColumnType::Integer;
    case 4: return DbColumnType::Real;
    case 6: return DbColumnType::Blob;
    case 7: return DbColumnType::Json;
    default: return DbColumnType::Text; // 1, 5, 8-12 and anything else
    }
}

DbColumn FieldBuilder::to_column() const {
    DbColumn column(m_name, column_type(m_type));
    // A primary key takes this path only when its autoincrement setting is present; the value then
    // goes to primary_key and the other flags aren't looked at.
    if (m_is_primary && m_autoincrement) {
        column.primary_key(*m_autoincrement);
        return column;
    }
    // The presence of a flag counts, whatever its value.
    if (m_required) column.not_null();
    if (m_unique) column.unique();
    // The current-time default wins over a literal one, but only on a Timestamp field; on another
    // type the flag is passed over and a literal default still applies.
    if (m_default_now && m_type == Fields::Timestamp) {
        column.default_value("CURRENT_TIMESTAMP");
    } else if (m_default) {
        column.literal_default(*m_default);
    }
    return column;
}

CollectionTemplate& CollectionTemplate::append_fields(const std::vector<FieldBuilder>& fields) {
    m_fields.insert(m_fields.end(), fields.begin(), fields.end());
    return *this;
}

CollectionTemplate& CollectionTemplate::prepend_fields(const std::vector<FieldBuilder>& fields) {
    m_fields.insert(m_fields.begin(), fields.begin(), fields.end());
    return *this;
}

CollectionTemplate& CollectionTemplate::set_primary_id() {
    FieldBuilder id("id", Fields::Key);
    id.m_required = true;
    id.m_unique = true;
    primary = std::move(id);
    return *this;
}

void CollectionTemplate::set_source(const ActorId& owner, const std::string& file_id) {
    m_owner_id = owner;
    m_file_id = file_id;
}

DbTable CollectionTemplate::to_table() const {
    DbTable table(m_name);
    for (const FieldBuilder& field : m_fields) table.add_column(field.to_column());
    return table;
}

std::optional<CollectionTemplate> make_template(const std::string& name) {
    CollectionTemplate result;
    result.m_name = name;
    return result;
}

std::optional<CollectionTemplate> resolve_template(
    const std::variant<CollectionTemplateLink, CollectionTemplate>& source) {
    if (const auto* given = std::get_if<CollectionTemplate>(&source)) return *given;
    const auto& link = std::get<CollectionTemplateLink>(source);
    return read_template_file(link.owner_id, link.file_id);
}

} // namespace Dfs
