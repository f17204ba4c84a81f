#pragma once

// A table definition built from DbColumn values and turned into one
// "CREATE TABLE IF NOT EXISTS" statement. The table keeps the error of the
// last failing column added (or of its own name) and then produces nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utils/db_column.h"
#include "utils/expected.h"

class DbTable {
public:
    explicit DbTable(std::string name);
    DbTable(DbTable&&) noexcept = default;
    DbTable& operator=(DbTable&&) noexcept = default;
    ~DbTable();

    void add_column(const DbColumn& column);

    Utils::expected<std::string, SqlCreateError> to_sql() const;

    const std::string& name() const { return m_name; }
    const std::optional<SqlCreateError>& error() const { return m_error; }

private:
    std::string m_name;
    std::vector<std::unique_ptr<DbColumn>> m_columns;
    std::vector<std::string> m_constraints;
    std::optional<SqlCreateError> m_error;
};
