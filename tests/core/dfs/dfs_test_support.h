#pragma once

// Helpers of the file-store tests: a data folder with an open catalogue,
// signed rows made by a real key, and SQL reads of the stored cells.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "chain/actor.h"
#include "dfs/dir_row.h"
#include "dfs/dirs_file.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"
#include "utils/hash.h"

namespace dfs_test {

inline Actor<KeyPrivate> make_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor;
}

// A text of that many bytes in a pattern that repeats only every 251 bytes.
inline std::string content_of_size(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + 7) % 251);
    return text;
}

// 64 hex digits made from a label.
inline std::string file_id(const std::string& label) { return Utils::calculate_hash(label); }

inline Dfs::DirRow file_row(const Actor<KeyPrivate>& owner, const std::string& label) {
    Dfs::DirRow row;
    row.actor_id = owner.id_;
    row.owner_id = owner.id_;
    row.file_id = file_id(label);
    row.hash = Utils::calculate_hash("content of " + label);
    row.name = label + ".txt";
    row.size = 1000;
    row.type = Dfs::FileType::File;
    row.state = Dfs::FileState::Ready;
    return row;
}

// A data folder made current, with "dfs" and the catalogue open.
class Store {
public:
    Store() : m_cwd(m_dir.path()) {
        std::filesystem::create_directories("dfs");
        auto db = Dfs::Tables::DirsFile::open();
        EXPECT_TRUE(db.has_value());
        if (db) m_db = *db;
    }
    std::shared_ptr<DbConnector> db() const { return m_db; }
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    test_support::TempDir m_dir;
    test_support::CurrentDirGuard m_cwd;
    std::shared_ptr<DbConnector> m_db;
};

// The raw cells of one catalogue row (NULL cells absent).
inline DbRow raw_row(DbConnector& db, const std::string& file_id) {
    const auto rows = db.select("SELECT * FROM ActorsFiles WHERE file_id = ?1", "ActorsFiles", {{"file_id", file_id}});
    return rows.empty() ? DbRow{} : rows.front();
}

} // namespace dfs_test
