/*
 * Builds the SQL definition of one table column from chained calls. The constructor checks the
 * name, the setters record constraints and return the column itself, and to_sql joins the parts. A
 * setter that refuses its input doesn't throw but stores an error, which to_sql returns in place
 * of the text; a later error replaces an earlier one.
 */
#include "utils/db_column.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <fmt/format.h>

namespace {

// Upper case only, as is_reserved_word raises the name before it searches. A new word needs the
// array size raised with it, or the list no longer compiles.
constexpr std::array<std::string_view, 58> kReservedWords = {
    "ADD",      "ALL",    "ALTER",   "AND",       "ANY",      "AS",       "ASC",     "BETWEEN",  "BY",
    "CASE",     "CHECK",  "COLUMN",  "CONSTRAINT", "CREATE",  "DATABASE", "DEFAULT", "DELETE",   "DESC",
    "DISTINCT", "DROP",   "EXEC",    "EXISTS",    "FOREIGN",  "FROM",     "FULL",    "GROUP",    "HAVING",
    "IN",       "INDEX",  "INNER",   "INSERT",    "INTO",     "IS",       "JOIN",    "KEY",      "LEFT",
    "LIKE",     "LIMIT",  "NOT",     "NULL",      "OR",       "ORDER",    "OUTER",   "PRIMARY",  "PROCEDURE",
    "RIGHT",    "ROWNUM", "SELECT",  "SET",       "TABLE",    "TOP",      "TRUNCATE", "UNION",   "UNIQUE",
    "UPDATE",   "VALUES", "VIEW",    "WHERE",
};

// ASCII only, as the identifier pattern ^[a-zA-Z_][a-zA-Z0-9_]*$ reads bytes.
bool is_identifier_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool is_identifier_char(char c) { return is_identifier_start(c) || (c >= '0' && c <= '9'); }

bool is_reserved_word(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return std::find(kReservedWords.begin(), kReservedWords.end(), upper) != kReservedWords.end();
}

} // namespace

std::string_view sql_type_word(DbColumnType type) {
    switch (type) {
    case DbColumnType::Integer: return "INTEGER";
    case DbColumnType::Real: return "REAL";
    case DbColumnType::Text: return "TEXT";
    case DbColumnType::Blob: return "BLOB";
    case DbColumnType::Json: return "JSON";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn about a missing one.
    return {};
}

Utils::expected<void, SqlCreateError> validate_sql_name(std::string_view name) {
    // Has to come first, since front() and begin() + 1 below need at least one character.
    if (name.empty()) return Utils::unexpected(SqlCreateError::EmptyName);
    if (!is_identifier_start(name.front()) || !std::all_of(name.begin() + 1, name.end(), is_identifier_char))
        return Utils::unexpected(SqlCreateError::InvalidName);
    // The whole name is compared: "Order" is refused, "order_id" passes.
    if (is_reserved_word(name)) return Utils::unexpected(SqlCreateError::ReservedWord);
    return {};
}

DbColumn::DbColumn(std::string name, DbColumnType type) : m_name(std::move(name)), m_type(type) {
    // Checks the member, because the parameter has been moved from by now.
    if (auto valid = validate_sql_name(m_name); !valid) m_error = valid.error();
}

DbColumn& DbColumn::primary_key(SqlAutoincrement autoincrement) {
    m_primary_key = true;
    if (autoincrement == SqlAutoincrement::Autoincrement) {
        // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY.
        if (m_type == DbColumnType::Integer)
            m_autoincrement = true;
        else
            m_error = SqlCreateError::AutoincrementNotInteger;
    }
    return *this;
}

DbColumn& DbColumn::not_null() {
    m_not_null = true;
    return *this;
}

DbColumn& DbColumn::unique() {
    m_unique = true;
    return *this;
}

DbColumn& DbColumn::default_value(const std::string& value) {
    // The value goes into the statement unquoted, so a quote or semicolon in it would end or split
    // the definition.
    if (value.find_first_of("'\";") != std::string::npos) {
        m_error = SqlCreateError::InvalidDefault;
        return *this;
    }
    m_default = fmt::format("DEFAULT {}", value);
    return *this;
}

namespace {

// [+-]digits[.digits][(e|E)[+-]digits]
bool is_decimal_literal(std::string_view text) {
    std::size_t at = 0;
    // Moves the shared position past a run of digits and tells whether there was one; this makes
    // "1.", ".5" and "1e" fail, while "-1.5e3" passes.
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > from;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!digits()) return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == text.size();
}

// A letter or '_', then letters, digits and '_': SQLite reads it as a text
// value or as one of its constant keywords.
bool is_plain_word(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (text.empty() || !letter(text.front())) return false;
    for (const char c : text)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

} // namespace

// Stricter than default_value: it takes just a number or a single word of limited length, then
// hands over to it.
DbColumn& DbColumn::literal_default(const std::string& value) {
    if (value.size() > max_literal_default || (!is_decimal_literal(value) && !is_plain_word(value))) {
        m_error = SqlCreateError::InvalidDefault;
        return *this;
    }
    return default_value(value);
}

DbColumn& DbColumn::check_range(const int& lower, const int& upper, bool lower_exclusive, bool upper_exclusive) {
    const auto low = fmt::format("{} {} {}", m_name, lower_exclusive ? ">" : ">=", lower);
    const auto high = fmt::format("{} {} {}", m_name, upper_exclusive ? "<" : "<=", upper);
    // The inner format adds the parentheses that CHECK requires. For a column age with 0, 150 and
    // an exclusive upper bound the result is "CHECK (age >= 0 AND age < 150)". Another call adds a
    // further constraint.
    m_constraints.push_back(fmt::format("CHECK {}", fmt::format("({} AND {})", low, high)));
    return *this;
}

Utils::expected<std::string, SqlCreateError> DbColumn::to_sql() const {
    if (m_error) return Utils::unexpected(*m_error);
    std::string sql = fmt::format("{} {}", m_name, sql_type_word(m_type));
    if (m_primary_key) {
        sql += " PRIMARY KEY";
        // SQLite's grammar wants AUTOINCREMENT directly after PRIMARY KEY, ahead of the other
        // constraints.
        if (m_autoincrement) sql += " AUTOINCREMENT";
    }
    if (m_not_null) sql += " NOT NULL";
    if (m_unique) sql += " UNIQUE";
    if (!m_default.empty()) {
        sql += ' ';
        sql += m_default;
    }
    for (const auto& constraint : m_constraints) {
        sql += ' ';
        sql += constraint;
    }
    return sql;
}
