// Construction of the DAG: folders, files and tables it prepares, the
// migration of an older layout, the range file and the mode.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <sodium.h>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "managers/ostrel_node.h"
#include "support/isolated.h"
#include "support/dag_folders.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"
#include "utils/json_convert.h"
#include "utils/ostrel_settings.h"

namespace {

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

// Checks what building a Dag does to the data folder and what a started node adds. A DagTest case
// runs in a temporary folder that is also the current directory: it seeds settings, the
// "dag_migrated" marker, "dag/range" or section files, builds a Dag, then compares sections, log
// lines and leftover files. Seeding comes first, because the constructor migrates, clears and
// loads. Folder removals run in the background, so the tests poll for them and wait before their
// folder goes.
class Sodium : public testing::Environment {
public:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// The initialiser runs before main, which registers the environment in time for RUN_ALL_TESTS.
// GoogleTest then owns the object, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const sodium = testing::AddGlobalTestEnvironment(new Sodium);

std::string read_text(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

void write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is complete before a
    // Dag is built. An existing file is truncated, which lets a loop rewrite "dag/range".
    std::ofstream(path, std::ios::binary) << text;
}

BigNumber big(long long value) {
    BigNumber n;
    n = value;
    return n;
}

// The identifier of 64 letters lets a test check that other settings survive a mode change. A
// failed ASSERT only leaves this helper; the calling test goes on.
void set_mode_setting(DagMode mode) {
    OstrelSettings settings;
    settings.dag_mode = mode;
    settings.node_identifier = std::string(64, 'a');
    ASSERT_TRUE(Utils::save_settings(settings));
}

// The lines of `log` that come from the DAG and its caches, in order.
std::vector<std::string> dag_lines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < log.size()) {
        auto end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        // Text in front of the tag is dropped, and the break keeps a line with both tags from
        // being listed twice. The closing bracket keeps "[Dag]" from matching "[DagCache]".
        for (const char* tag : {"[Dag]", "[DagCache]"}) {
            const auto at = line.find(tag);
            if (at != std::string::npos) {
                lines.push_back(line.substr(at));
                break;
            }
        }
        start = end + 1;
    }
    return lines;
}

bool eventually_gone(const fs::path& path) {
    // Polls up to 1000 times at 10 ms, about ten seconds. A path that never existed counts as gone
    // at once, so this alone does not prove a removal.
    for (int i = 0; i < 1000 && fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !fs::exists(path);
}

std::vector<std::string> column_names(const std::string& file, const std::string& table) {
    DbConnector db(file);
    EXPECT_TRUE(db.open());
    std::vector<std::string> names;
    for (const auto& column : db.table_columns(table)) names.push_back(column.name + " " + column.type);
    return names;
}

// Two of these for one sender differ only by timestamp, which is how a test puts two into one
// std::set.
Transaction genesis_transaction(const ActorId& sender, std::uint64_t timestamp) {
    Transaction transaction;
    transaction.set_type(TransactionType::Genesis);
    transaction.set_sender(sender);
    transaction.set_receiver(sender);
    transaction.set_timestamp(timestamp);
    transaction.set_section(big(0));
    return transaction;
}

// Writes the file without going through a Dag, so it can be in place before the node starts. The
// section's own number is left unset; the path carries it.
void write_section(const BigNumber& n, const std::set<Transaction>& transactions) {
    Section section;
    section.transactions = transactions;
    write_text(Dag::section_path(n), json_convert::to_json_string(section));
}

class DagTest : public testing::Test {
protected:
    // Runs while `folder` and `in_folder` still exist, so the background removals finish before
    // the temporary folder is deleted.
    void TearDown() override { test_support::wait_for_background_removals(); }

    TempDir folder;
    CurrentDirGuard in_folder{folder.path()};
};

// Without settings the Dag takes the light mode, and -1 stands for "no section". The log is
// compared as a whole ordered list, so an extra, missing or moved line fails.
TEST_F(DagTest, FirstStartInAnEmptyFolder) {
    LogCapture log;
    {
        Dag dag(nullptr);
        EXPECT_EQ(dag.mode(), DagMode::Light);
        EXPECT_EQ(dag.status(), DagStatus::Started);
        EXPECT_EQ(dag.current_section(), big(-1));
        EXPECT_EQ(dag.first_saved_section(), big(-1));
        EXPECT_EQ(dag.cache().cached_section(), big(-1));
    }
    const auto lines = dag_lines(log.text());
    const std::vector<std::string> expected = {
        "[Dag] Clearing...",
        "[DagCache] Cache database initialized",
        "[Dag] Cleared",
        "[Dag] Clearing...",
        "[DagCache] Cache database initialized",
        "[Dag] Cleared",
        "[DagCache] Cache database initialized",
        "[Dag] Started. Mode: DagMode::Light",
    };
    EXPECT_EQ(lines, expected);

    // The light mode is stored. The history cache, a member built first,
    // has made the "dag" folder before the migration looks, so even a first
    // start leaves the marker; the folder moved aside held only that cache.
    EXPECT_EQ(read_text(".settings"), "{\"dag_mode\":1}");
    EXPECT_TRUE(fs::exists("dag_migrated"));
    EXPECT_TRUE(eventually_gone("dag_to_remove"));
    EXPECT_FALSE(fs::exists("dag/range"));
    EXPECT_TRUE(fs::is_directory("dag/cache"));

    EXPECT_EQ(column_names("dag/cache/BalanceCache.db", "balance_cache"),
              (std::vector<std::string>{"actor_id TEXT", "token_id TEXT", "balance TEXT"}));
    EXPECT_EQ(column_names("dag/cache/SelfTransactions.db", "Transactions"),
              (std::vector<std::string>{"type INT", "sender TEXT", "receiver TEXT", "amount TEXT", "meta TEXT",
                                        "token TEXT", "timestamp TEXT", "section TEXT", "hash TEXT",
                                        "signature TEXT"}));
}

// The settings are loaded back through Utils, not asked of the Dag, to show that neither the start
// nor set_mode() drops another field.
TEST_F(DagTest, StoredModeIsKeptAndSettingItKeepsOtherSettings) {
    set_mode_setting(DagMode::Full);
    Dag dag(nullptr);
    EXPECT_EQ(dag.mode(), DagMode::Full);
    EXPECT_EQ(Utils::load_settings().node_identifier, std::string(64, 'a'));
    dag.set_mode(DagMode::Light);
    EXPECT_EQ(dag.mode(), DagMode::Light);
    const auto settings = Utils::load_settings();
    EXPECT_EQ(settings.dag_mode, DagMode::Light);
    EXPECT_EQ(settings.node_identifier, std::string(64, 'a'));
}

// Full mode rules out the clearing that light mode does at every start, so the missing section
// file points to the migration. Had the old range been loaded, the top would be 0 and not -1.
TEST_F(DagTest, ADagFolderWithoutTheMarkerIsMovedAsideAndRemoved) {
    write_text("dag/0/0", "{}");
    write_text("dag/range", "{\"first\":\"0\",\"last\":\"0\",\"last_cached\":\"-1\"}");
    set_mode_setting(DagMode::Full);
    {
        Dag dag(nullptr);
        EXPECT_EQ(dag.current_section(), big(-1));
    }
    EXPECT_TRUE(fs::exists("dag_migrated"));
    EXPECT_EQ(fs::file_size("dag_migrated"), 0u);
    EXPECT_TRUE(eventually_gone("dag_to_remove"));
    EXPECT_FALSE(fs::exists("dag/0/0"));

    // With the marker in place the next start leaves the folder alone.
    write_text("dag/0/0", "{}");
    write_text("dag/range", "{\"first\":\"0\",\"last\":\"0\",\"last_cached\":\"-1\"}");
    {
        LogCapture log;
        Dag dag(nullptr);
        EXPECT_EQ(dag.current_section(), big(0));
        EXPECT_NE(log.text().find("[Dag] Loaded: 0, first: 0, last cached: -1"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists("dag/0/0"));
}

TEST_F(DagTest, ALeftoverFolderToRemoveIsRemovedInTheBackground) {
    write_text("dag_to_remove/1/a", "x");
    // With the marker present no migration is due, so the leftover folder has to be picked up on
    // its own.
    write_text("dag_migrated", "");
    Dag dag(nullptr);
    EXPECT_TRUE(eventually_gone("dag_to_remove"));
}

TEST_F(DagTest, FullModeKeepsARangeThatStartsAtGenesis) {
    write_text("dag_migrated", "");
    set_mode_setting(DagMode::Full);
    // Range values are hexadecimal: 1f4 is 500 and 1e0 is 480. Section 500 lies in folder 0, as
    // 500 / 10000 is 0.
    write_text("dag/range", "{\"first\":\"0\",\"last\":\"1f4\",\"last_cached\":\"1e0\"}");
    write_text("dag/0/1f4", "{\"transactions\":[]}");
    LogCapture log;
    Dag dag(nullptr);
    EXPECT_NE(log.text().find("[Dag] Loaded: 1f4, first: 0, last cached: 1e0"), std::string::npos);
    EXPECT_EQ(log.text().find("[Dag] Clearing..."), std::string::npos);
    EXPECT_EQ(dag.current_section(), big(500));
    EXPECT_EQ(dag.first_saved_section(), big(0));
    EXPECT_EQ(dag.cache().cached_section(), big(480));
    const auto section = dag.section(big(500));
    ASSERT_TRUE(section.has_value());
    // The file holds no number, so the section takes the one it was asked for.
    EXPECT_EQ(section->number, big(500));
    EXPECT_TRUE(section->transactions.empty());
    EXPECT_FALSE(dag.section(big(-1)).has_value());
    EXPECT_FALSE(dag.section(big(499)).has_value());
}

TEST_F(DagTest, FullModeClearsARangeThatDoesNotStartAtGenesis) {
    write_text("dag_migrated", "");
    set_mode_setting(DagMode::Full);
    // 0x14 is 20, so the range does not begin at 0; 0x61a8 is 25000, which lies in folder 2.
    // Folder 3 is the first one past the range, and "notes" is no section folder.
    write_text("dag/range", "{\"first\":\"14\",\"last\":\"61a8\",\"last_cached\":\"0\"}");
    for (const char* block : {"0", "1", "2", "3"}) write_text(std::string("dag/") + block + "/x", "{}");
    write_text("dag/notes/x", "{}");
    LogCapture log;
    Dag dag(nullptr);
    const auto text = log.text();
    EXPECT_NE(text.find("[Dag] Clearing..."), std::string::npos);
    // The loaded line comes after the clearing and shows its result.
    EXPECT_NE(text.find("[Dag] Loaded: -1, first: -1, last cached: -1"), std::string::npos);
    EXPECT_EQ(dag.current_section(), big(-1));
    EXPECT_FALSE(fs::exists("dag/range"));
    // Blocks 0 to 25000 / 10000 are moved aside and removed; others stay.
    for (const char* block : {"dag/0", "dag/1", "dag/2"}) EXPECT_FALSE(fs::exists(block)) << block;
    EXPECT_TRUE(fs::exists("dag/3/x"));
    EXPECT_TRUE(fs::exists("dag/notes/x"));
    // Folders moved aside stay in "dag" under a name containing "_del_" until the background
    // removal reaches them. Each pass lists "dag" afresh, for about ten seconds at most.
    for (int i = 0; i < 1000; ++i) {
        bool moved_left = false;
        for (const auto& entry : fs::directory_iterator("dag"))
            moved_left = moved_left || entry.path().filename().string().find("_del_") != std::string::npos;
        if (!moved_left) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const auto& entry : fs::directory_iterator("dag"))
        EXPECT_EQ(entry.path().filename().string().find("_del_"), std::string::npos) << entry.path();
}

TEST_F(DagTest, UnreadableRangeFilesLoadNothingAndDoNotStopTheStart) {
    write_text("dag_migrated", "");
    set_mode_setting(DagMode::Full);
    // A good value beside a bad one is not kept: the third text leaves the top at -1, not 5. None
    // of these may pass for a range that starts above 0, since that would clear the stored
    // sections.
    for (const char* range : {"not json", "[]", "{\"first\":\"x\",\"last\":\"5\"}", "{\"first\":\"0\",\"last\":\"-\"}"}) {
        write_text("dag/range", range);
        write_text("dag/0/0", "{}");
        LogCapture log;
        Dag dag(nullptr);
        const auto text = log.text();
        EXPECT_EQ(text.find("[Dag] Loaded"), std::string::npos) << range;
        EXPECT_EQ(text.find("[Dag] Clearing..."), std::string::npos) << range;
        EXPECT_NE(text.find("[Dag] Started. Mode: DagMode::Full"), std::string::npos) << range;
        EXPECT_EQ(dag.current_section(), big(-1));
        EXPECT_TRUE(fs::exists("dag/cache/BalanceCache.db"));
        EXPECT_TRUE(fs::exists("dag/0/0"));
    }
}

TEST_F(DagTest, ARangeWithMissingKeysReadsThemAsZero) {
    write_text("dag_migrated", "");
    set_mode_setting(DagMode::Full);
    // The absent "last_cached" reads as 0, not as -1, the value for nothing cached.
    write_text("dag/range", "{\"first\":\"0\"}");
    LogCapture log;
    Dag dag(nullptr);
    EXPECT_NE(log.text().find("[Dag] Loaded: 0, first: 0, last cached: 0"), std::string::npos);
}

TEST_F(DagTest, LightModeClearsEveryStartEvenWithAHugeRange) {
    write_text("dag_migrated", "");
    set_mode_setting(DagMode::Light);
    // The last section is far beyond 64 bits, so stepping through every folder number up to it
    // would not finish. The clearing has to go by the folders that exist, such as "ff", number
    // 255.
    write_text("dag/range", "{\"first\":\"0\",\"last\":\"ffffffffffffffffffffffffffffffffffff\",\"last_cached\":\"0\"}");
    write_text("dag/0/0", "{}");
    write_text("dag/ff/1", "{}");
    Dag dag(nullptr);
    EXPECT_EQ(dag.current_section(), big(-1));
    EXPECT_FALSE(fs::exists("dag/0"));
    EXPECT_FALSE(fs::exists("dag/ff"));
    EXPECT_TRUE(fs::exists("dag/cache/SelfTransactions.db"));
}

TEST_F(DagTest, SectionPaths) {
    EXPECT_EQ(Dag::section_path(big(0)), "dag/0/0");
    EXPECT_EQ(Dag::section_path(big(10000)), "dag/1/2710");
    // The folder is the number divided by 10000 and the file is the number itself, both in
    // hexadecimal: 123456 / 10000 is 12, or c, and 123456 is 1e240. For -1 the division truncates
    // to 0.
    EXPECT_EQ(Dag::section_path(big(123456)), "dag/c/1e240");
    EXPECT_EQ(Dag::section_path(big(-1)), "dag/0/-1");
    EXPECT_EQ(Dag::section_folder(big(9999)), "dag/0");
    EXPECT_EQ(chain::kControlSpacing, big(20));
    EXPECT_EQ(chain::kControlSpacingMinusOne, big(19));
    EXPECT_EQ(chain::kSectionsPerFolderNumber, big(10000));
}

TEST_F(DagTest, RaiseCurrentSectionNeverLowers) {
    Dag dag(nullptr);
    dag.raise_current_section(big(5));
    dag.raise_current_section(big(3));
    EXPECT_EQ(dag.current_section(), big(5));
}

// The network id needs the node's actor index, so these start a node, one
// per process.
TEST(DagNodeTest, NodeStartPreparesFoldersAndTheActorStore) {
    // Without a fixture, the body makes its own folder and waits for background removals before
    // that folder goes. An empty folder holds no genesis, hence the empty network id.
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        OstrelNode node(false, true, 17593);
        node.process();
        ASSERT_NE(node.dag(), nullptr);
        for (const char* name : {"profiles", "tmp", "dag", "actors"}) EXPECT_TRUE(fs::is_directory(name)) << name;
        EXPECT_EQ(column_names("actors/actors", "Actors"), (std::vector<std::string>{"id TEXT", "type INT"}));
        EXPECT_TRUE(node.network_id().is_empty());
        test_support::wait_for_background_removals();
    });
}

TEST(DagNodeTest, TheGenesisSenderBecomesTheNetworkId) {
    // Full mode and the marker keep the seeded files from being cleared or moved aside. The log
    // capture starts after the node is constructed, so the expected line shows that process()
    // saves the id.
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        write_text("dag_migrated", "");
        set_mode_setting(DagMode::Full);
        write_text("dag/range", "{\"first\":\"0\",\"last\":\"0\",\"last_cached\":\"-1\"}");
        const ActorId sender(std::string(39, '0') + "7");
        write_section(big(0), {genesis_transaction(sender, 1)});
        OstrelNode node(false, true, 17593);
        LogCapture log;
        node.process();
        EXPECT_EQ(node.network_id(), sender);
        EXPECT_NE(log.text().find("[ActorIndex] Save network id: " + sender.text()), std::string::npos);
        test_support::wait_for_background_removals();
    });
}

TEST(DagNodeTest, AGenesisWithTwoTransactionsSetsNoNetworkId) {
    // The setup of the previous test plus a second genesis transaction. The node then takes no
    // network id, although both transactions name the same sender.
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        write_text("dag_migrated", "");
        set_mode_setting(DagMode::Full);
        write_text("dag/range", "{\"first\":\"0\",\"last\":\"0\",\"last_cached\":\"-1\"}");
        const ActorId sender(std::string(39, '0') + "7");
        write_section(big(0), {genesis_transaction(sender, 1), genesis_transaction(sender, 2)});
        OstrelNode node(false, true, 17593);
        node.process();
        EXPECT_TRUE(node.network_id().is_empty());
        test_support::wait_for_background_removals();
    });
}

TEST(DagNodeDeathTest, ASecondNodeInOneProcessIsFatal) {
    const std::string style = testing::FLAGS_gtest_death_test_style;
    // The "fast" style forks and runs the statement directly in the child. The flag is global, so
    // the old value is put back at the end for later tests.
    testing::FLAGS_gtest_death_test_style = "fast";
    // Made in the parent, because the dying child does not run its destructors and could not
    // remove the folder.
    const TempDir folder;
    // EXPECT_DEATH matches its pattern against stderr only; dup2(2, 1) sends stdout there too, so
    // the message is found on either stream.
    EXPECT_DEATH(
        {
            ::dup2(2, 1);
            CurrentDirGuard in_folder(folder.path());
            OstrelNode first(false, true, 17593);
            first.process();
            OstrelNode second(false, true, 17593);
            second.process();
        },
        "Two instances of Node");
    testing::FLAGS_gtest_death_test_style = style;
}

} // namespace
