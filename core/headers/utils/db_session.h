#pragma once

// One connection to a database file for the length of one operation: opened
// when made, closed when it goes out of scope.

#include <filesystem>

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
    DbConnector* operator->() { return &m_db; }
    DbConnector& connector() { return m_db; }

private:
    DbConnector m_db;
    bool m_open = false;
};
