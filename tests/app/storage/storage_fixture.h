#pragma once

// A real node in a temporary data folder (the current directory while it
// lives) with a logged-in profile, and helpers that put files into its store
// as this client does (kind 111, sealed for the main actor). Models are
// watched by QAbstractItemModelTester: any "FAIL!" message counts.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include "core/managers/node_harness.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "support/model_watch.h"
#include "support/qt_message_capture.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace storage_test {

using ModelWatch = test_support::ModelWatch;

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file of `size` bytes that takes no disk space.
inline void sparseFile(const std::filesystem::path& path, std::uintmax_t size) {
    writeFile(path, "");
    std::filesystem::resize_file(path, size);
}

class StorageNode {
public:
    StorageNode() : m_started(m_dir.path()) {
        accounts().create_profile(Utils::calculate_hash(std::string("user") + "pass"), ActorType::User);
        main = accounts().current_profile().main()->get().id_;
        // The login's file jobs seal the main actor's plain files: a test's
        // own rows must not be taken by them while it looks.
        node().wait_for_file_jobs();
    }

    OstrelNode& node() { return m_started.node(); }
    DfsController& dfs() { return *m_started.node().dfs_controller(); }
    AccountController& accounts() { return m_started.accounts(); }
    const std::filesystem::path& folder() const { return m_dir.path(); }
    QString mainText() const { return QString::fromStdString(main.text()); }

    // A local file written into "sources" and stored for the main actor.
    std::optional<Dfs::DirRow> upload(const std::string& name, const std::string& content,
                                      const std::string& folder = {}, int type = 0) {
        const std::filesystem::path source = m_dir / "sources" / name;
        writeFile(source, content);
        const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{main};
        const int kind = static_cast<int>(Dfs::DataSecurity::Self);
        const auto row = type == 0 ? dfs().load_file(main, main, source, folder, name, kind, &security)
                                   : dfs().load_typed_file(main, main, source, type, name, kind, &security);
        if (!row) return std::nullopt;
        return *row;
    }

    std::optional<Dfs::DirRow> folderRow(const std::string& name, const std::optional<std::string>& parent = {}) {
        const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{main};
        const auto row = dfs().create_folder(main, name, parent, static_cast<int>(Dfs::DataSecurity::Self), &security);
        if (!row) return std::nullopt;
        return *row;
    }

    ActorId main;

private:
    test_support::TempDir m_dir;
    node_test::ConsoleNode m_started;
};

} // namespace storage_test
