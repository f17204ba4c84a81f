/*
 * Runs the luminance manager against a real SQLite file and checks the integer it keeps for each
 * peer. The fixture makes a fresh temporary folder the current directory, so the relative path
 * luminance/Luminance.db belongs to one test alone. Values are changed and read through the
 * manager, while RawDb opens a second connection to the same file to count rows or to age a
 * timestamp without waiting. RawDb needs the table to exist, so the tests build it after the
 * manager has been used.
 */
#include "managers/luminance_manager.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

namespace {

const ActorId kActor("00112233445566778899aabbccddeeff00112233");

std::int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reads the stored row of a key with SQLite itself, and ages it.
struct RawDb {
    // sqlite3_open creates a missing file, so success here does not show that the manager made the
    // database.
    RawDb() { EXPECT_EQ(sqlite3_open("luminance/Luminance.db", &db), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db); }
    std::int64_t timestamp(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT timestamp FROM luminance WHERE node_id = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // Stays -1 when no row matches, so a comparison such as "greater than 1000" also fails if
        // the row is gone.
        std::int64_t value = -1;
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }
    void set_timestamp(const std::string& key, std::int64_t value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "UPDATE luminance SET timestamp = ? WHERE node_id = ?", -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, value);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        // An UPDATE that matches no row still ends in SQLITE_DONE, so a wrong key is not noticed
        // here.
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    int rows() {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM luminance", -1, &statement, nullptr);
        int value = -1;
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }
    sqlite3* db = nullptr;
};

class LuminanceTest : public testing::Test {
protected:
    // The folder is declared before the guard: members are destroyed in reverse order, so the
    // guard ends while the folder still exists.
    TempDir dir;
    CurrentDirGuard cwd{dir.path()};
};

} // namespace

TEST_F(LuminanceTest, OpensItsDatabaseInItsFolder) {
    LuminanceManager manager(nullptr);
    EXPECT_TRUE(manager.init_database());
    EXPECT_TRUE(fs::is_regular_file("luminance/Luminance.db"));
    RawDb raw;
    EXPECT_EQ(raw.rows(), 0);
}

TEST_F(LuminanceTest, IncreaseCreatesThenRaisesAndRefreshes) {
    LuminanceManager manager(nullptr);
    const LuminancePeer peer{kActor, "node-a"};
    EXPECT_EQ(manager.luminance(peer), -1);

    manager.increase(peer);
    EXPECT_EQ(manager.luminance(peer), 1);

    RawDb raw;
    const std::string key = LuminanceManager::node_key(peer);
    EXPECT_EQ(key, kActor.text() + "_node-a");
    // Puts the timestamp far in the past, so the refresh made by the next increase shows without a
    // sleep.
    raw.set_timestamp(key, 1000);
    manager.increase(peer);
    EXPECT_EQ(manager.luminance(peer), 2);
    EXPECT_GT(raw.timestamp(key), 1000);

    // Other peers are separate rows.
    EXPECT_EQ(manager.luminance({kActor, "node-b"}), -1);
}

TEST_F(LuminanceTest, ChangeKinds) {
    LuminanceManager manager(nullptr);
    struct Step {
        std::string node;
        int kind;
        int value;
        int expected;
    };
    // The steps run in order on one manager, so a node's value carries over: "d" goes 0, 0, 1, 2,
    // 1. Set replaces the value, and a negative one is stored as 0, for a new row as well.
    const Step steps[] = {
        {"d", LuminanceManager::Decrease, 0, 0}, // a new row made by a decrease holds 0
        {"d", LuminanceManager::Decrease, 0, 0}, // and never goes below 0
        {"d", LuminanceManager::Increase, 0, 1},
        {"d", LuminanceManager::Increase, 0, 2},
        {"d", LuminanceManager::Decrease, 0, 1},
        {"s", LuminanceManager::Set, 7, 7},
        {"s", LuminanceManager::Set, -5, 0},
        {"n", LuminanceManager::Set, -1, 0},
        {"n", LuminanceManager::Increase, 0, 1},
    };
    for (const Step& step : steps) {
        manager.change({kActor, step.node}, step.kind, step.value);
        EXPECT_EQ(manager.luminance({kActor, step.node}), step.expected) << step.node << " kind " << step.kind;
    }
}

TEST_F(LuminanceTest, KeysWithQuotesAreBoundNotSpliced) {
    LuminanceManager manager(nullptr);
    const LuminancePeer quoted{kActor, "x'); DROP TABLE luminance; --"};
    manager.increase(quoted);
    manager.increase(quoted);
    EXPECT_EQ(manager.luminance(quoted), 2);
    EXPECT_EQ(manager.luminance({kActor, "x"}), -1);
    RawDb raw;
    // One row after two increases shows that both calls met the same key and that the table is
    // still there.
    EXPECT_EQ(raw.rows(), 1);
}

TEST_F(LuminanceTest, AutoremoveForgetsRowsUnchangedFor30Seconds) {
    LuminanceManager manager(nullptr);
    const LuminancePeer old_peer{kActor, "old"};
    const LuminancePeer fresh_peer{kActor, "fresh"};
    manager.increase(old_peer);
    manager.increase(fresh_peer);
    RawDb raw;
    // 31000 ms is one second past the 30 second limit, while the other row is only as old as the
    // test.
    raw.set_timestamp(LuminanceManager::node_key(old_peer), now_ms() - 31000);

    EXPECT_TRUE(manager.autoremove());
    EXPECT_EQ(manager.luminance(old_peer), -1);
    EXPECT_EQ(manager.luminance(fresh_peer), 1);
}

TEST_F(LuminanceTest, ALaterStartKeepsTheRows) {
    {
        // The inner block destroys the first manager, so the 2 read below has to come from the
        // file.
        LuminanceManager first(nullptr);
        first.increase({kActor, "kept"});
        first.increase({kActor, "kept"});
    }
    LuminanceManager second(nullptr);
    EXPECT_EQ(second.luminance({kActor, "kept"}), 2);
}

TEST_F(LuminanceTest, WithoutADatabaseNothingBreaks) {
    // A file where the folder should be: the database cannot be opened.
    { std::ofstream("luminance") << "not a folder"; }
    LuminanceManager manager(nullptr);
    EXPECT_FALSE(manager.init_database());
    // The call has to return quietly without storing anything; the read then gives -1, as for an
    // unknown peer.
    manager.increase({kActor, "n"});
    EXPECT_EQ(manager.luminance({kActor, "n"}), -1);
    EXPECT_FALSE(manager.autoremove());
}
