/*
 * Checks how the settings record is loaded from, saved to and updated in the JSON file .settings
 * in the current directory. The fixture gives each test a fresh directory, and the tests either
 * write raw text and load it or save a record and look at the raw text. Loading has no error
 * result: a missing or malformed file gives an empty record, and only the malformed one logs a
 * warning. Saving and updating report success as a bool. The last tests check that parallel
 * writers, a killed writer and a failed replacement leave no half-written file and no lasting
 * .settings.tmp.
 */
#include "utils/ostrel_settings.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace fs = std::filesystem;

namespace {

// Lives in an unnamed namespace, so a helper of the same name in another test source doesn't clash
// with it. The echo setting belongs to the shared logger and is restored before returning.
template <typename Action>
std::string captured_log(Action&& action) {
    LogsManager& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    action();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

// Needs a part that isn't empty, since the search moves on by the length of the part.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Every test runs in a data directory of its own, made current.
class SettingsFile : public testing::Test {
protected:
    // Goes round save_settings() so that a test can store text which a save wouldn't produce.
    // Truncating matters when a shorter document follows a longer one.
    static void write(const std::string& text) {
        std::ofstream out(".settings", std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Returns the raw bytes, so tests can compare the exact text; a file that can't be opened
    // gives an empty string.
    static std::string content() {
        std::ifstream in(".settings", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Has to be declared before m_current, which takes its path. Members are destroyed in reverse
    // order, so the guard goes first and the folder after it.
    test_support::TempDir m_folder;
    test_support::CurrentDirGuard m_current{m_folder.path()};
};

OstrelSettings full_settings() {
    OstrelSettings settings;
    settings.first_node = "node.internal";
    settings.dag_mode = DagMode::Light;
    // Full is stored as 0, which shows that a member set to zero is written and not mistaken for
    // an unset one.
    settings.dfs_mode = DfsMode::Full;
    settings.node_identifier = std::string(64, 'a');
    return settings;
}

// Compares member by member; a new member of the settings has to be added here, or the tests won't
// notice its loss.
void expect_same(const OstrelSettings& a, const OstrelSettings& b) {
    EXPECT_EQ(a.first_node, b.first_node);
    EXPECT_EQ(a.dag_mode, b.dag_mode);
    EXPECT_EQ(a.dfs_mode, b.dfs_mode);
    EXPECT_EQ(a.node_identifier, b.node_identifier);
}

} // namespace

TEST_F(SettingsFile, MissingFileGivesEmptyRecordSilently) {
    // Starts out full, so the empty record checked below can only come from the load.
    OstrelSettings settings = full_settings();
    const std::string log = captured_log([&] { settings = Utils::load_settings(); });
    expect_same(settings, OstrelSettings{});
    EXPECT_EQ(log, "");
}

TEST_F(SettingsFile, ReadsNumbersTextsAndNullsAndIgnoresUnknownKeys) {
    write("{\"dag_mode\":\"1\",\"extra\":true}");
    OstrelSettings settings = Utils::load_settings();
    EXPECT_EQ(settings.dag_mode, DagMode::Light);
    // Tests whether the optionals are set, not their values, so a mode of 0 would count as
    // present.
    EXPECT_FALSE(settings.first_node || settings.dfs_mode || settings.node_identifier);

    write("{\"first_node\":null,\"dag_mode\":null,\"dfs_mode\":1,\"node_identifier\":\"abc\"}");
    settings = Utils::load_settings();
    EXPECT_FALSE(settings.first_node || settings.dag_mode);
    EXPECT_EQ(settings.dfs_mode, DfsMode::Light);
    EXPECT_EQ(settings.node_identifier, std::optional<std::string>("abc"));
}

TEST_F(SettingsFile, MalformedFileGivesEmptyRecordAndOneWarningWithItsText) {
    // One bad member discards the whole record: the fourth document has a valid dag_mode after the
    // bad first_node, and still nothing is kept.
    const char* documents[] = {
        "{\"dag_mode\":1.5}",
        "[]",
        "{\"first_node\":",
        "{\"first_node\":5,\"dag_mode\":1}",
        "{\"dag_mode\":\"light\"}",
        "{\"dfs_mode\":99999999999999999999}",
        "{\"dag_mode\":true}",
        "\"text\"",
    };
    for (const char* document : documents) {
        write(document);
        OstrelSettings settings = full_settings();
        const std::string log = captured_log([&] { settings = Utils::load_settings(); });
        expect_same(settings, OstrelSettings{});
        EXPECT_EQ(count_of(log, "[Warning]"), 1U) << document << "\n" << log;
        EXPECT_NE(log.find(std::string("Json deserialize error: ")), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(", data: ") + document), std::string::npos) << log;
    }
}

TEST_F(SettingsFile, WritesOnlyTheMembersThatAreSet) {
    OstrelSettings settings;
    settings.dfs_mode = DfsMode::Light;
    ASSERT_TRUE(Utils::save_settings(settings));
    // The match is exact: no spaces, no line end and no key for an unset member.
    EXPECT_EQ(content(), "{\"dfs_mode\":1}");

    ASSERT_TRUE(Utils::save_settings(OstrelSettings{}));
    EXPECT_EQ(content(), "{}");

    ASSERT_TRUE(Utils::save_settings(full_settings()));
    EXPECT_EQ(content(), "{\"first_node\":\"node.internal\",\"dag_mode\":1,\"dfs_mode\":0,\"node_identifier\":\"" +
                             std::string(64, 'a') + "\"}");
    expect_same(Utils::load_settings(), full_settings());
}

TEST_F(SettingsFile, ReadModifyWriteKeepsTheOtherMembers) {
    ASSERT_TRUE(Utils::save_settings(full_settings()));
    // The callback gets the stored record and changes one member; the others must come back as
    // they were.
    ASSERT_TRUE(Utils::update_settings([](OstrelSettings& s) { s.dag_mode = DagMode::Full; }));
    OstrelSettings expected = full_settings();
    expected.dag_mode = DagMode::Full;
    expect_same(Utils::load_settings(), expected);

    // The same cycle spelled out by a caller.
    OstrelSettings settings = Utils::load_settings();
    settings.first_node = "10.0.0.1";
    ASSERT_TRUE(Utils::save_settings(settings));
    expected.first_node = "10.0.0.1";
    expect_same(Utils::load_settings(), expected);
}

TEST_F(SettingsFile, ConcurrentWritersOfDifferentMembersLoseNoUpdate) {
    constexpr int kRounds = 60;
    // Set by the reader thread and checked only after it has been joined.
    std::atomic<bool> torn{false};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            std::ifstream in(".settings", std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string read = text.str();
            // Empty text is let through because the file doesn't exist until the first writer has
            // saved. Any other text has to parse as a whole record.
            if (!read.empty() && !json_convert::from_json_string<OstrelSettings>(read)) torn = true;
        }
    });
    std::vector<std::thread> writers;
    // Each writer changes one member of its own. If two updates both started from the same old
    // file, the later save would bring back an older value of the other's member.
    writers.emplace_back([] {
        for (int i = 0; i < kRounds; ++i)
            Utils::update_settings([i](OstrelSettings& s) { s.first_node = "node" + std::to_string(i); });
    });
    writers.emplace_back([] {
        for (int i = 0; i < kRounds; ++i)
            Utils::update_settings([i](OstrelSettings& s) { s.node_identifier = "id" + std::to_string(i); });
    });
    writers.emplace_back([] {
        for (int i = 0; i < kRounds; ++i)
            Utils::update_settings([i](OstrelSettings& s) { s.dag_mode = static_cast<DagMode>(i % 2); });
    });
    writers.emplace_back([] {
        for (int i = 0; i < kRounds; ++i)
            Utils::update_settings([i](OstrelSettings& s) { s.dfs_mode = static_cast<DfsMode>((i + 1) % 2); });
    });
    for (auto& writer : writers) writer.join();
    // Set only after the writers have been joined, so the reader keeps polling for as long as they
    // write.
    done = true;
    reader.join();

    const OstrelSettings settings = Utils::load_settings();
    // The last round has i = 59, giving "node59" and "id59". The modes end at 59 % 2 = 1 and (59 +
    // 1) % 2 = 0, the same as kRounds % 2.
    EXPECT_EQ(settings.first_node, std::optional<std::string>("node" + std::to_string(kRounds - 1)));
    EXPECT_EQ(settings.node_identifier, std::optional<std::string>("id" + std::to_string(kRounds - 1)));
    EXPECT_EQ(settings.dag_mode, static_cast<DagMode>((kRounds - 1) % 2));
    EXPECT_EQ(settings.dfs_mode, static_cast<DfsMode>(kRounds % 2));
    EXPECT_FALSE(torn) << "a reader met a half-written file";
    EXPECT_FALSE(fs::exists(".settings.tmp"));
}

TEST_F(SettingsFile, WriterKilledMidWriteLeavesAWholeFile) {
    OstrelSettings first = full_settings();
    OstrelSettings second;
    // Makes this record thousands of bytes longer than the other, so a cut or mixed file would
    // match neither of them.
    second.first_node = std::string(4000, 'x') + ".internal";
    second.dfs_mode = DfsMode::Light;
    ASSERT_TRUE(Utils::save_settings(first));

    for (int attempt = 0; attempt < 12; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no end condition: the child saves the two records in turn until it is killed,
            // and so doesn't return into the test runner.
            for (int i = 0;; ++i) Utils::save_settings(i % 2 ? first : second);
        }
        // Waits 2, 5, 8 and so on up to 35 milliseconds, so the kill lands at different points of
        // the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + attempt * 3));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read, and leaves no
        // zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);

        OstrelSettings read;
        const std::string log = captured_log([&] { read = Utils::load_settings(); });
        // A malformed file would log a warning. A missing one loads silently, so the match against
        // the two records below is needed to rule that out.
        EXPECT_EQ(log, "") << "attempt " << attempt;
        const bool is_first = read.node_identifier == first.node_identifier && read.dag_mode == first.dag_mode;
        const bool is_second = read.first_node == second.first_node && read.dfs_mode == second.dfs_mode;
        EXPECT_TRUE(is_first || is_second) << "attempt " << attempt << ": " << content().substr(0, 80);
    }
    // A temporary file left by the killed writer changes nothing and goes
    // with the next save.
    ASSERT_TRUE(Utils::save_settings(first));
    expect_same(Utils::load_settings(), first);
    EXPECT_FALSE(fs::exists(".settings.tmp"));
}

TEST_F(SettingsFile, FailedReplaceReportsFalseAndLeavesNoTemporaryFile) {
    // A directory with something in it can't be replaced by a file, which makes the save fail at
    // the replacement.
    fs::create_directory(".settings");
    fs::create_directory(".settings/inside");
    EXPECT_FALSE(Utils::save_settings(full_settings()));
    EXPECT_FALSE(Utils::update_settings([](OstrelSettings& s) { s.dag_mode = DagMode::Light; }));
    EXPECT_FALSE(fs::exists(".settings.tmp"));
    // The failed attempts must leave what stood at the target path untouched.
    EXPECT_TRUE(fs::is_directory(".settings/inside"));
}
