/*
 * Builds a CREATE TABLE statement from columns gathered beforehand. Name and column errors are
 * stored rather than thrown, and to_sql returns the stored error instead of any SQL.
 */
#include "utils/db_table.h"

#include <fmt/format.h>

DbTable::DbTable(std::string name) : m_name(std::move(name)) {
    if (auto valid = validate_sql_name(m_name); !valid) m_error = valid.error();
}

DbTable::~DbTable() = default;

void DbTable::add_column(const DbColumn& column) {
    // A later failing column replaces the error stored earlier, so to_sql reports the latest one.
    if (column.error()) m_error = column.error();
    m_columns.push_back(std::make_unique<DbColumn>(column));
}

Utils::expected<std::string, SqlCreateError> DbTable::to_sql() const {
    if (m_error) return Utils::unexpected(*m_error);
    std::string sql = fmt::format("CREATE TABLE IF NOT EXISTS {} (\n", m_name);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        auto column = m_columns[i]->to_sql();
        if (!column) return Utils::unexpected(column.error());
        // Constraints follow the columns in one comma-separated list, so with two columns and one
        // constraint both columns get a comma and the constraint none.
        const bool last = i + 1 == m_columns.size() && m_constraints.empty();
        sql += fmt::format("    {}{}\n", *column, last ? "" : ",");
    }
    for (std::size_t i = 0; i < m_constraints.size(); ++i)
        sql += fmt::format("    {}{}\n", m_constraints[i], i + 1 == m_constraints.size() ? "" : ",");
    sql += ");";
    return sql;
}
