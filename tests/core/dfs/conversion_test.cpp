// The one-time copy of the older per-owner ".dir" catalogues into the
// current catalogue, with crafted old files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/dfs/dfs_test_support.h"
#include "dfs/dirs_manager.h"
#include "support/file_text.h"
#include "support/log_capture.h"
#include "utils/db_connector.h"

namespace {

namespace fs = std::filesystem;
using dfs_test::file_id;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

// Writes old ".dir" databases by hand under dfs/<owner>, then constructs a DirsManager, whose
// construction runs the conversion. The tests judge the outcome from the rows in the new
// catalogue, the files left on disk, the "dfs/.converted" marker and the captured log. Paths are
// relative, so the fixture has to make its temporary folder current before anything is created.
// The marker decides whether a start converts at all, so a test that wants a second conversion
// removes it first.
const std::string kOwner(40, 'a');

// An old catalogue with the given rows (prev_file_id text per row).
void write_old_catalogue(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& rows) {
    DbConnector old(file, DbConnectorType::Regular);
    // ASSERT_* returns from the enclosing function, so this helper must return void, and a failure
    // here ends the helper but not the calling test.
    ASSERT_TRUE(old.open());
    ASSERT_TRUE(old.query("CREATE TABLE Files(file_id TEXT, prev_file_id TEXT, actor_id TEXT, hash TEXT, folder TEXT, "
                          "name TEXT, size INTEGER, created INTEGER, last_modified INTEGER, type INTEGER, encryption "
                          "INTEGER, state INTEGER, sign TEXT)"));
    for (const auto& [id, prev] : rows) {
        const DbRow row{{"file_id", id},  {"prev_file_id", prev}, {"actor_id", kOwner}, {"hash", "h"},
                        {"name", "n"},    {"size", "1"},          {"created", "2"},     {"last_modified", "3"},
                        {"type", "10"},   {"encryption", "0"},    {"state", "2"},       {"sign", std::string(88, 'A')}};
        ASSERT_TRUE(old.insert("Files", row));
    }
    old.close();
}

class Conversion : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories("dfs/" + kOwner); }
    std::unique_ptr<DirsManager> start() { return std::make_unique<DirsManager>(nullptr); }

    // Declaration order matters: cwd is built from dir.path(), and reverse destruction ends the
    // guard before the folder object.
    TempDir dir;
    CurrentDirGuard cwd{dir.path()};
};

TEST_F(Conversion, RowsAreCopiedWithTheirOwnerAndTheOldFileGoes) {
    write_old_catalogue("dfs/" + kOwner + "/.dir", {{file_id("1"), ""}, {file_id("2"), file_id("1")}});
    // This extra file keeps the owner folder from being empty once ".dir" is gone, so the folder
    // must survive.
    std::ofstream("dfs/" + kOwner + "/" + file_id("1")) << "stored";
    // Capture has to begin before start(), because the conversion logs while the manager is being
    // constructed.
    LogCapture log;
    const auto dirs = start();
    const std::string text = log.text();
    EXPECT_NE(text.find("Total entries: 2"), std::string::npos); // the owner folder and the new catalogue
    // The count is of old catalogues, not rows: two rows were copied, yet one file is reported.
    EXPECT_NE(text.find("work done. Proccessed files: 1, Deleted files: 1."), std::string::npos);
    EXPECT_FALSE(fs::exists("dfs/" + kOwner + "/.dir"));
    EXPECT_TRUE(fs::is_directory("dfs/" + kOwner)); // holds a stored file
    // The old table has no owner_id column, so the conversion has to supply this value.
    EXPECT_EQ(dfs_test::raw_row(*dirs->dirs_db(), file_id("1")).at("owner_id"), kOwner);
    // The old row held an empty text here; raw_row leaves out NULL cells, so a missing key shows
    // the change to NULL.
    EXPECT_FALSE(dfs_test::raw_row(*dirs->dirs_db(), file_id("1")).contains("prev_file_id")); // NULL
    EXPECT_EQ(dfs_test::raw_row(*dirs->dirs_db(), file_id("2")).at("prev_file_id"), file_id("1"));
    EXPECT_EQ(test_support::file_text("dfs/.converted"), "DFS converted\n");
}

TEST_F(Conversion, AFolderHoldingOnlyItsOldFileIsRemovedAndExistingRowsStay) {
    {
        // The catalogue already holds this row, with another name.
        const auto first = start();
        const DbRow row{{"owner_id", kOwner}, {"file_id", file_id("1")}, {"actor_id", kOwner}, {"hash", "h"},
                        {"name", "existing"}, {"size", "1"}, {"created", "2"}, {"last_modified", "3"},
                        {"type", "10"}, {"encryption", "0"}, {"state", "2"}, {"sign", "s"}};
        ASSERT_TRUE(first->dirs_db()->insert("ActorsFiles", row));
    }
    // The first start left the marker, which would make the second one skip the conversion.
    fs::remove("dfs/.converted");
    fs::create_directories("dfs/" + kOwner);
    write_old_catalogue("dfs/" + kOwner + "/.dir", {{file_id("1"), ""}, {file_id("2"), file_id("1")}});
    LogCapture log;
    const auto dirs = start();
    EXPECT_FALSE(fs::exists("dfs/" + kOwner));
    EXPECT_NE(log.text().find("empty folder deleted"), std::string::npos);
    // Both catalogues hold file 1: the present name wins over the old "n", and the clash does not
    // stop file 2 from being added.
    EXPECT_EQ(dfs_test::raw_row(*dirs->dirs_db(), file_id("1")).at("name"), "existing");
    EXPECT_EQ(dfs_test::raw_row(*dirs->dirs_db(), file_id("2")).at("name"), "n");
}

TEST_F(Conversion, UnreadableOldFilesAreKeptAndTheMarkerStillWritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases{
        {"not a database", [](const fs::path& p) { std::ofstream(p) << std::string(4096, 'x'); }},
        {"no Files table",
         [](const fs::path& p) {
             DbConnector old(p, DbConnectorType::Regular);
             ASSERT_TRUE(old.open());
             ASSERT_TRUE(old.query("CREATE TABLE Other(a TEXT)"));
             old.close();
         }},
        {"a folder, not a file", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's catalogue and marker; with the marker left in place, the next
        // start would convert nothing.
        fs::remove_all("dfs");
        fs::create_directories("dfs/" + kOwner);
        const fs::path old = "dfs/" + kOwner + "/.dir";
        c.make(old);
        LogCapture log;
        const auto dirs = start();
        EXPECT_TRUE(fs::exists(old));
        EXPECT_NE(log.text().find("copy data error. File is not deleted: " + old.string()), std::string::npos);
        // The marker is written even though the copy failed, so a later start does not retry the
        // kept file.
        EXPECT_TRUE(fs::exists("dfs/.converted"));
        EXPECT_EQ(dirs->dirs_db()->count("ActorsFiles"), 0);
    }
}

TEST_F(Conversion, TheMarkerMeansDoneAndTheSignalsFramePass) {
    write_old_catalogue("dfs/" + kOwner + "/.dir", {{file_id("1"), ""}});
    // The text differs from what the conversion writes, showing that the marker's presence counts
    // and not its content.
    std::ofstream("dfs/.converted") << "anything";
    LogCapture log;
    const auto dirs = start();
    EXPECT_NE(log.text().find(".converted file already exists."), std::string::npos);
    EXPECT_TRUE(fs::exists("dfs/" + kOwner + "/.dir"));
    EXPECT_EQ(dirs->dirs_db()->count("ActorsFiles"), 0);

    fs::remove("dfs/.converted");
    std::vector<std::string> seen;
    // Signals sent during construction cannot be observed, so the converter is called again on the
    // live object. These lambdas have no receiver context and run directly on emission, so the
    // order in seen is that of the signals.
    QObject::connect(dirs.get(), &DirsManager::convertion_started, [&] { seen.push_back("started"); });
    QObject::connect(dirs.get(), &DirsManager::convertion_finished, [&] { seen.push_back("finished"); });
    dirs->old_dfs_to_new_dfs_converter();
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(dirs->dirs_db()->count("ActorsFiles"), 1);
}

} // namespace
