// Section files, the range file, control strings, the DAG mode, clearing and
// the start-up migration.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <sodium.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dag_test_support.h"
#include "utils/ostrel_settings.h"

namespace fs = std::filesystem;
using namespace dag_test;

namespace {

// Checks what the Dag leaves on disk below the relative folder dag, by reading and planting files
// there directly and comparing them with what the Dag reports. Section n lives in dag/<n /
// 10000>/<n>, both in hexadecimal, and the range file records the first, last and cached section
// in the same notation, with -1 for none. Writes go through a temporary file that is renamed, so
// tests block a step by putting a folder in its place. Before the first test the environment class
// starts libsodium, whose sodium_init returns a negative number on failure and 1 when it was
// already started.
class Sodium : public testing::Environment {
public:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// The variable exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const sodium = testing::AddGlobalTestEnvironment(new Sodium);

// A file that can't be opened gives an empty string, not an error, so a missing file shows up as a
// text mismatch.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// in the file before the Dag reads it.
void write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

Section section_with(long long n, std::set<Transaction> transactions, std::optional<std::string> control = {}) {
    return Section{num(n), std::move(transactions), std::move(control)};
}

} // namespace

TEST(DagStorage, SavedSectionReadsBackWithItsNumberAndCompactJson) {
    DagRig rig;
    const auto a = new_actor();
    const auto b = new_actor();
    const ActorId token(std::string(chain::kNativeCoinTokenId));
    const Transaction t = signed_transaction(TransactionType::Regular, a, b.id_, "2.5", token, 10000);

    ASSERT_EQ(rig.dag->save_section(section_with(10000, {t}, "abc")), std::optional<bool>(true));
    // 10000 / 10000 = 1 names the folder, and 10000 in hexadecimal is 2710.
    const std::string text = read_text("dag/1/2710");
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with("{\"transactions\":[{")) << text;
    EXPECT_TRUE(text.ends_with(",\"control\":\"abc\"}")) << text;
    // No temporary file stays behind the atomic write.
    EXPECT_FALSE(fs::exists("dag/1/2710.tmp"));

    const auto read = rig.dag->section(num(10000));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->number, num(10000));
    ASSERT_EQ(read->transactions.size(), 1u);
    EXPECT_EQ(read->transactions.begin()->hash(), t.hash());
    EXPECT_EQ(read->control, std::optional<std::string>("abc"));
}

TEST(DagStorage, MissingOrBrokenSectionsReadAsAbsent) {
    DagRig rig;
    // A negative number, a missing file, text that isn't JSON and an empty file all give an empty
    // optional, so callers need a single check.
    EXPECT_FALSE(rig.dag->section(num(-1)));
    EXPECT_FALSE(rig.dag->section(num(7)));
    write_text("dag/0/7", "{not json");
    EXPECT_FALSE(rig.dag->section(num(7)));
    write_text("dag/0/8", "");
    EXPECT_FALSE(rig.dag->section(num(8)));
}

TEST(DagStorage, FailedWriteLeavesEarlierFileAndRangeAlone) {
    DagRig rig;
    ASSERT_TRUE(rig.dag->save_section(section_with(3, {}, "first")));
    const std::string range_before = read_text("dag/range");
    // A folder where the file should go makes the write fail.
    fs::create_directories("dag/0/4");
    // The result is an optional, so this expects no value at all, which is how a failed write is
    // told from a finished one.
    EXPECT_FALSE(rig.dag->save_section(section_with(4, {}, "x")));
    EXPECT_EQ(read_text("dag/range"), range_before);
    EXPECT_EQ(rig.dag->section(num(3))->control, std::optional<std::string>("first"));
    // The dag folder itself is not created by a section write.
    fs::remove_all("dag");
    EXPECT_FALSE(rig.dag->save_section(section_with(5, {})));
}

TEST(DagStorage, AnInterruptedWriteNeverLeavesHalfASection) {
    DagRig rig;
    ASSERT_TRUE(rig.dag->save_section(section_with(3, {}, "old")));
    const std::string before = read_text("dag/0/3");
    // The new text goes to a temporary file first; when that cannot be
    // written the stored section is untouched.
    fs::create_directories("dag/0/3.tmp");
    // A folder with the temporary file's name keeps that file from being opened, so the write
    // stops before it reaches the stored section.
    EXPECT_FALSE(rig.dag->save_section(section_with(3, {}, "new")));
    EXPECT_EQ(read_text("dag/0/3"), before);
    EXPECT_EQ(rig.dag->section(num(3))->control, std::optional<std::string>("old"));
    // A temporary file left by a crash is simply replaced.
    fs::remove_all("dag/0/3.tmp");
    // This leftover is cut off in the middle of its JSON. The next save must overwrite it from the
    // start, since appending to it would leave a section that can't be read.
    write_text("dag/0/3.tmp", "{\"transactions\":[");
    ASSERT_TRUE(rig.dag->save_section(section_with(3, {}, "new")));
    EXPECT_EQ(rig.dag->section(num(3))->control, std::optional<std::string>("new"));
    EXPECT_FALSE(fs::exists("dag/0/3.tmp"));
}

TEST(DagStorage, RangeFileHoldsFirstLastAndCachedSection) {
    DagRig rig;
    EXPECT_FALSE(fs::exists("dag/range"));
    rig.dag->update_range();
    EXPECT_EQ(read_text("dag/range"), R"({"first":"-1","last":"-1","last_cached":"-1"})");
    rig.dag->raise_current_section(num(500));
    // A lower number is ignored: after 500, raising to 20 leaves the top at 500.
    rig.dag->raise_current_section(num(20));
    EXPECT_EQ(rig.dag->current_section(), num(500));
    rig.dag->cache().set_cached_section(num(480), false);
    rig.dag->update_range();
    // The numbers are hexadecimal: 500 is 1f4 and 480 is 1e0. The first section stays -1 because
    // raising the top stores nothing.
    EXPECT_EQ(read_text("dag/range"), R"({"first":"-1","last":"1f4","last_cached":"1e0"})");
}

// Most stores leave the range as it was; its file, flushed at each write,
// is written only when its sections move.
TEST(DagStorage, TheRangeFileIsWrittenOnlyWhenItMoves) {
    DagRig rig;
    int writes = 0;
    // The hook receives the name of each step the Dag reports. Counting this one counts the times
    // a new range file was put in place.
    rig.dag->set_step_hook([&writes](std::string_view at) { writes += at == "range renamed" ? 1 : 0; });
    const ActorId token(std::string(chain::kNativeCoinTokenId));
    const auto a = new_actor();
    const auto b = new_actor();
    ASSERT_TRUE(rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", token, 3)));
    // The first store moves both ends from -1 to 3. The test asks for at least one write here, not
    // an exact number.
    EXPECT_GT(writes, 0);
    writes = 0;
    // Another transaction for section 3 moves neither end, so the range file must not be touched.
    ASSERT_TRUE(rig.dag->add_transaction(make_transaction(TransactionType::Reward, b.id_, b.id_, "1", token, 3)));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(read_text("dag/range"), R"({"first":"3","last":"3","last_cached":"-1"})");
    ASSERT_TRUE(rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1", token, 4)));
    // Section 4 moves only the last section, which takes exactly one write.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(read_text("dag/range"), R"({"first":"3","last":"4","last_cached":"-1"})");
}

TEST(DagStorage, RangeFirstNeverMovesDown) {
    struct Case {
        long long first; // first saved section when the range is written
        bool written;
    };
    // The planted file says first is 14 in hexadecimal, which is 20. An equal 20, a higher 35 and
    // an empty -1 may replace it, but 15 lies below 20 and the file must stay as it is.
    for (const Case& c : {Case{20, true}, Case{35, true}, Case{-1, true}, Case{15, false}}) {
        DagRig rig;
        const auto a = new_actor();
        // Stored sections set the first saved section through the Dag itself.
        if (c.first >= 0) {
            rig.dag->add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "1",
                                                      ActorId(std::string(chain::kNativeCoinTokenId)), c.first));
        }
        // This has to follow the store above, which writes a range file of its own and would
        // replace the planted one.
        write_text("dag/range", R"({"first":"14","last":"1f4","last_cached":"1e0"})");
        rig.dag->update_range();
        const std::string text = read_text("dag/range");
        if (c.written) {
            // A write shows as any change of text: the Dag's own last section is the stored one or
            // -1, never the planted 1f4.
            EXPECT_NE(text, R"({"first":"14","last":"1f4","last_cached":"1e0"})") << c.first;
        } else {
            EXPECT_EQ(text, R"({"first":"14","last":"1f4","last_cached":"1e0"})") << c.first;
        }
    }
}

TEST(DagStorage, UnusableRangeFileNeverBlocks) {
    // The three texts are not JSON, a number that isn't hexadecimal, and JSON without the fields.
    // None can be compared with, so the Dag writes its own state over them.
    for (const char* text : {"garbage", R"({"first":"zz","last":"1","last_cached":"1"})", "{}"}) {
        DagRig rig;
        rig.dag->raise_current_section(num(3));
        write_text("dag/range", text);
        rig.dag->update_range();
        EXPECT_EQ(read_text("dag/range"), R"({"first":"-1","last":"3","last_cached":"-1"})") << text;
    }
}

TEST(DagStorage, ControlsOnlyOnMultiplesOfTwenty) {
    DagRig rig;
    // 25 isn't a multiple of 20, so the answer is empty and no file 19, which is 25 in
    // hexadecimal, appears.
    EXPECT_EQ(rig.dag->set_control(num(25), "c"), std::nullopt);
    EXPECT_FALSE(fs::exists("dag/0/19"));
    // False means the stored control was missing or different and has been written; true means the
    // same one was already there. Hence c, c, d gives false, true, false.
    EXPECT_EQ(rig.dag->set_control(num(40), "c"), std::optional<bool>(false));
    EXPECT_EQ(rig.dag->set_control(num(40), "c"), std::optional<bool>(true));
    EXPECT_EQ(rig.dag->set_control(num(40), "d"), std::optional<bool>(false));
    // A control on a missing section creates an empty section file.
    EXPECT_EQ(rig.dag->current_section(), num(-1));
    const auto control = rig.dag->section_control(num(40));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->section_id, num(40));
    EXPECT_EQ(control->control, "d");
    EXPECT_TRUE(rig.dag->section(num(40))->transactions.empty());
    // 60 is a valid place for a control, but nothing was stored there, so the result is empty.
    EXPECT_FALSE(rig.dag->section_control(num(60)));
}

TEST(DagStorage, AlignDown20) {
    // 39 goes down to 20 and 40 stays. A negative number ends at 0, where plain rounding down
    // would turn -5 into -20.
    for (const auto& [in, out] : std::vector<std::pair<long long, long long>>{{39, 20}, {40, 40}, {0, 0}, {-5, 0}})
        EXPECT_EQ(align_down20(num(in)), num(out)) << in;
}

TEST(DagStorage, ModeIsWrittenToTheSettings) {
    DagRig rig(DagMode::Full);
    EXPECT_EQ(rig.dag->mode(), DagMode::Full);
    rig.dag->set_mode(DagMode::Light);
    EXPECT_EQ(rig.dag->mode(), DagMode::Light);
    // Reading the settings back shows that the change was saved and not just held by the Dag.
    EXPECT_EQ(Utils::load_settings().dag_mode, std::optional<DagMode>(DagMode::Light));
}

TEST(DagStorage, ForcingAModeClearsAndStartsASync) {
    DagRig rig(DagMode::Light);
    // The Dag is already in Light mode, so forcing it again must neither clear anything nor ask
    // for a sync.
    rig.dag->force_light_mode();
    EXPECT_EQ(rig.network.sync_requests, 0);

    ASSERT_TRUE(rig.dag->save_section(section_with(0, {}, "c")));
    // The top is set to 0 first, so that the -1 expected below can only come from the clearing.
    rig.dag->raise_current_section(num(0));
    rig.dag->force_full_mode();
    EXPECT_EQ(rig.dag->mode(), DagMode::Full);
    EXPECT_EQ(Utils::load_settings().dag_mode, std::optional<DagMode>(DagMode::Full));
    EXPECT_EQ(rig.dag->current_section(), num(-1));
    EXPECT_EQ(rig.dag->status(), DagStatus::Sync);
    EXPECT_EQ(rig.network.sync_requests, 1);
    EXPECT_EQ(rig.events.timer_starts, std::vector<int>{15001});
    // Already syncing: a second request does nothing.
    rig.dag->request_sync();
    EXPECT_EQ(rig.network.sync_requests, 1);
}

TEST(DagStorage, ClearRenamesBlocksUpToTheTopAndResets) {
    DagRig rig;
    for (const char* folder : {"dag/0", "dag/1", "dag/2", "dag/3", "dag/other"}) fs::create_directories(folder);
    write_text("dag/0/0", "{}");
    // The top decides which folders go: 25000 / 10000 = 2, so 0 to 2 are cleared away. Folder 3
    // lies above the top and "other" is not a block number, so both stay.
    rig.dag->raise_current_section(num(25000));
    // Writes the range file, so that its absence after the clearing means something.
    rig.dag->update_range();
    rig.make_ready();

    rig.dag->clear();
    EXPECT_FALSE(fs::exists("dag/0"));
    EXPECT_FALSE(fs::exists("dag/1"));
    EXPECT_FALSE(fs::exists("dag/2"));
    EXPECT_TRUE(fs::exists("dag/3"));
    EXPECT_TRUE(fs::exists("dag/other"));
    EXPECT_FALSE(fs::exists("dag/range"));
    EXPECT_EQ(rig.dag->current_section(), num(-1));
    EXPECT_EQ(rig.dag->first_saved_section(), num(-1));
    EXPECT_EQ(rig.dag->status(), DagStatus::Started);
    EXPECT_FALSE(rig.dag->section(num(0)));
    // The balance cache starts over with an empty file and nothing cached.
    EXPECT_TRUE(fs::exists("dag/cache/BalanceCache.db"));
    EXPECT_EQ(rig.dag->cache().cached_section(), num(-1));
    // The history database stays.
    EXPECT_TRUE(fs::exists("dag/cache/SelfTransactions.db"));
}
