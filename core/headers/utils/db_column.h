#pragma once

// One column of a table whose layout is decided at run time. Every name and
// value that ends up inside the CREATE statement is validated here; a problem
// is kept in the column as an SqlCreateError instead of being thrown, so a
// whole definition can be written as one chain of marking calls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/expected.h"

enum class DbColumnType : std::int32_t {
    Integer = 0,
    Real = 1,
    Text = 2,
    Blob = 3,
    Json = 4,
};

enum class SqlCreateError : std::int32_t {
    EmptyName = 0,
    InvalidName = 1,
    ReservedWord = 2,
    InvalidDefault = 4,
    AutoincrementNotInteger = 5,
};

// Read as a number from collection templates: only 0 asks for AUTOINCREMENT.
enum class SqlAutoincrement : std::int32_t {
    Autoincrement = 0,
    NoAutoincrement = 1,
};

// The SQL word of a column type ("INTEGER", "REAL", "TEXT", "BLOB", "JSON").
std::string_view sql_type_word(DbColumnType type);

// A table or column name must be a plain identifier that is not a reserved word.
Utils::expected<void, SqlCreateError> validate_sql_name(std::string_view name);

class DbColumn {
public:
    DbColumn(std::string name, DbColumnType type);
    DbColumn(const DbColumn&) = default;
    DbColumn(DbColumn&&) = default;
    DbColumn& operator=(const DbColumn&) = default;
    DbColumn& operator=(DbColumn&&) = default;
    virtual ~DbColumn() = default;

    static DbColumn integer(const char* name) { return DbColumn(name, DbColumnType::Integer); }
    static DbColumn text(const char* name) { return DbColumn(name, DbColumnType::Text); }
    static DbColumn blob(const char* name) { return DbColumn(name, DbColumnType::Blob); }
    static DbColumn json(const char* name) { return DbColumn(name, DbColumnType::Json); }

    DbColumn& primary_key(SqlAutoincrement autoincrement);
    DbColumn& not_null();
    DbColumn& unique();
    // The value is pasted into the statement as it stands, so quotes and
    // semicolons are refused.
    DbColumn& default_value(const std::string& value);
    // A default from outside text (a template a peer sent): only a literal
    // that costs nothing to evaluate, a decimal number or a plain word of at
    // most max_literal_default characters; anything else, an expression
    // above all, is refused.
    DbColumn& literal_default(const std::string& value);
    static constexpr std::size_t max_literal_default = 64;
    DbColumn& check_range(const int& lower, const int& upper, bool lower_exclusive, bool upper_exclusive);

    Utils::expected<std::string, SqlCreateError> to_sql() const;

    const std::string& name() const { return m_name; }
    DbColumnType type() const { return m_type; }
    const std::optional<SqlCreateError>& error() const { return m_error; }

protected:
    std::string m_name;
    DbColumnType m_type;
    bool m_primary_key = false;
    bool m_not_null = false;
    bool m_unique = false;
    bool m_autoincrement = false;
    std::string m_default;
    // Clauses written after the definition; derived columns add their own.
    std::vector<std::string> m_constraints;
    std::optional<SqlCreateError> m_error;
};
