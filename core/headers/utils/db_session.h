#pragma once

// One connection to a database file for the length of one operation: opened
// when made, closed when it goes out of scope.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "utils/db_connector.h"

class DbSession {
public:
    explicit DbSession(const std::filesystem::path& path) : m_db(path, DbConnectorType::Regular) { m_open = m_db.open(); }
    ~DbSession() {
        if (m_open) m_db.close();
    }
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    bool is_open() const { return m_open; }
    // insert (or replace) of a row that may come from a peer: a cell that a
    // number column cannot read fails the write instead of throwing.
    bool write(const std::string& table, const DbRow& row, bool replace) {
        try {
            return m_db.implementation_insert(table, row, replace);
        } catch (const std::logic_error&) {
            return false;
        }
    }
    DbConnector* operator->() { return &m_db; }
    DbConnector& connector() { return m_db; }

private:
    DbConnector m_db;
    bool m_open = false;
};
