/*
 * Checks a process-wide logger that sends a line to a file under logs/ in the current directory,
 * to the console, or to both, depending on the level and an echo switch. The logger is one shared
 * instance that keeps its file open, so tests that change it run inside RUN_ISOLATED. Those that
 * need a file first make a temporary directory current, then turn on file output, log, and read
 * the file back by the path the logger reports. Console tests capture stdout instead.
 */
#include "utils/logs_manager.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/isolated.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

namespace {

// Counts how often fmt formats it, to prove a suppressed line formats nothing.
struct Counted {
    // Static, because the formatter receives a const object and still has to count.
    static inline std::atomic<int> formatted{0};
};

// A missing folder gives an empty list instead of the exception directory_iterator would throw.
// The order of entries is unspecified, so callers check the count or treat all files alike.
std::vector<fs::path> log_files(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// getline drops the newline and gives no extra entry after the last one, so the size equals the
// number of lines logged.
std::vector<std::string> read_lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The write has to come before the time change, because writing the file sets its time to now.
void set_age(const fs::path& file, std::chrono::minutes age) {
    std::ofstream(file) << "old";
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

} // namespace

// Inheriting from the int formatter supplies the parsing of "{}". The printed 7 carries no meaning
// for the test; only the counter is checked.
template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted&, fmt::format_context& ctx) const {
        ++Counted::formatted;
        return fmt::formatter<int>::format(7, ctx);
    }
};

// Logs one line each at Info, None and Success and matches them whole against regular expressions.
// All three must reach the file, in the order they were logged.
TEST(LogsManager, FileLinesHaveTheDocumentedLayout) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        auto& logs = LogsManager::instance();
        logs.enable_file_output();
        ASSERT_TRUE(logs.log_file_open());

        LOG_MESSAGE(LogLevel::Info, "Section {} added", 42);
        LOG_MESSAGE(LogLevel::None, "plain [with] brackets");
        LOG_MESSAGE(LogLevel::Success, "done");

        const auto lines = read_lines(logs.log_file_path());
        ASSERT_EQ(lines.size(), 3u);
        const std::string stamp = R"(\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}\.\d{3})";
        EXPECT_TRUE(std::regex_match(
            lines[0], std::regex(stamp + R"( \[Info\] \[file:/logs_manager_test\.cpp:\d+\] \[main\] Section 42 added)")))
            << lines[0];
        // Level 0 has no level field and no extra space.
        EXPECT_TRUE(std::regex_match(
            lines[1], std::regex(stamp + R"( \[file:/logs_manager_test\.cpp:\d+\] \[main\] plain \[with\] brackets)")))
            << lines[1];
        EXPECT_TRUE(std::regex_match(lines[2], std::regex(stamp + R"( \[Success\] \[file:/.*\] \[main\] done)")))
            << lines[2];
    });
}

// The 1100 ms pause moves the clock into another second, so a freshly built name would differ from
// the first. The unchanged path, the single file and its two lines together show that neither the
// repeated enable nor the explicit open started a new file.
TEST(LogsManager, LogFileIsNamedByStartTimeAndOpenedOnce) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        auto& logs = LogsManager::instance();
        EXPECT_FALSE(logs.log_file_open());
        logs.enable_file_output();
        const std::string first = logs.log_file_path();
        EXPECT_TRUE(std::regex_match(first, std::regex(R"(logs/mirelk-\d{4}\.\d{2}\.\d{2}_\d{2}-\d{2}-\d{2}\.log)")))
            << first;
        LOG_MESSAGE(LogLevel::None, "one");

        // A second caller finds file output on and opens nothing; an explicit
        // reopen keeps writing to the open file.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        logs.enable_file_output();
        EXPECT_EQ(logs.log_file_path(), first);
        logs.open_log_file();
        // The path still names the open file, which the log viewer reads.
        EXPECT_EQ(logs.log_file_path(), first);
        LOG_MESSAGE(LogLevel::None, "two");

        EXPECT_EQ(log_files(dir / "logs").size(), 1u);
        EXPECT_EQ(read_lines(first).size(), 2u);
    });
}

TEST(LogsManager, RunsInTheSameSecondAppendToOneFile) {
    // Two runs share a file name when they start within one second; the
    // second must append, not truncate. Retry until two runs hit one second.
    bool same_second = false;
    // Each attempt gets its own temporary directory, so files from an earlier attempt do not enter
    // the count.
    for (int attempt = 0; attempt < 5 && !same_second; ++attempt) {
        TempDir dir;
        for (int run = 0; run < 2; ++run) {
            RUN_ISOLATED({
                CurrentDirGuard cwd(dir.path());
                LogsManager::instance().enable_file_output();
                LOG_MESSAGE(LogLevel::None, "run {}", run);
            });
        }
        const auto files = log_files(dir / "logs");
        ASSERT_GE(files.size(), 1u);
        ASSERT_LE(files.size(), 2u);
        // One file means that both runs started within the same second; two mean that the clock
        // ticked between them and this attempt proves nothing about appending.
        if (files.size() == 1) {
            same_second = true;
            // A truncating open would leave only the line of the second run.
            EXPECT_EQ(read_lines(files.front()).size(), 2u);
        } else {
            for (const auto& file : files) EXPECT_EQ(read_lines(file).size(), 1u);
        }
    }
    // Fails when all five attempts crossed a second boundary, because appending was then not
    // tested at all.
    EXPECT_TRUE(same_second);
}

// Sends one message per table row and compares the captured stdout with the row. Info and Fatal
// print even with echo off, while None, Warning and Success print only with it on. Fatal goes
// through log_message here, which prints the line and returns, so the loop can go on.
TEST(LogsManager, ConsoleRoutingByLevelAndEcho) {
    struct Case {
        LogLevel level;
        bool echo;
        bool printed;
        const char* colour; // escape that must lead the line, or empty
    };
    // The sequence 38;2;r;g;b selects a 24-bit text colour, so 255;255;000 is yellow. Fatal puts
    // the code for bold, 1, in front of its red.
    const Case cases[] = {
        {LogLevel::None, false, false, ""},          {LogLevel::None, true, true, ""},
        {LogLevel::Info, false, true, ""},           {LogLevel::Warning, false, false, ""},
        {LogLevel::Warning, true, true, "\x1b[38;2;255;255;000m"},
        {LogLevel::Critical, true, true, "\x1b[38;2;255;069;000m"},
        {LogLevel::Fatal, false, true, "\x1b[1m\x1b[38;2;255;000;000m"},
        {LogLevel::Success, false, false, ""},       {LogLevel::Success, true, true, "\x1b[38;2;000;128;000m"},
    };
    RUN_ISOLATED({
        auto& logs = LogsManager::instance();
        for (const Case& c : cases) {
            // The logger keeps this setting between calls, so each row has to set it anew.
            logs.set_console_echo(c.echo);
            // The capture covers just the one call. It ends before the checks, so that their
            // failure messages reach the real stdout.
            testing::internal::CaptureStdout();
            log_message(c.level, std::source_location::current(), "msg {}", 1);
            const std::string out = testing::internal::GetCapturedStdout();
            SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " echo " << c.echo);
            if (!c.printed) {
                EXPECT_EQ(out, "");
                continue;
            }
            // Has to stop the test on an empty string, because back() on one is undefined.
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(out.back(), '\n');
            EXPECT_NE(out.find("] msg 1"), std::string::npos);
            if (*c.colour) {
                // rfind from position 0 can match only at the start, which makes this a prefix
                // test.
                EXPECT_EQ(out.rfind(c.colour, 0), 0u) << out;
                // Without the reset the colour would run on into whatever the terminal prints
                // next.
                EXPECT_NE(out.find("\x1b[0m"), std::string::npos);
            } else {
                EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
            }
        }
    });
}

// Leaves the echo switch as the logger starts with it. The file line must carry the level but no
// escape character, since colours belong to the console alone.
TEST(LogsManager, WarningWithEchoOffGoesToFileOnly) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        auto& logs = LogsManager::instance();
        logs.enable_file_output();
        testing::internal::CaptureStdout();
        LOG_MESSAGE(LogLevel::Warning, "careful");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const auto lines = read_lines(logs.log_file_path());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("[Warning]"), std::string::npos);
        EXPECT_EQ(lines[0].find('\x1b'), std::string::npos);
    });
}

// With echo off and no log file open, a Critical line has nowhere to go and the count stays 0. The
// same call with echo on raises it to 1, which shows that the formatter does count when a line is
// printed.
TEST(LogsManager, SuppressedLineFormatsNothing) {
    RUN_ISOLATED({
        auto& logs = LogsManager::instance();
        logs.set_console_echo(false);
        Counted::formatted = 0;
        LOG_MESSAGE(LogLevel::Critical, "{}", Counted{});
        EXPECT_EQ(Counted::formatted, 0);
        logs.set_console_echo(true);
        testing::internal::CaptureStdout();
        LOG_MESSAGE(LogLevel::Critical, "{}", Counted{});
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Counted::formatted, 1);
    });
}

TEST(LogsManager, FileNameExtraction) {
    // Both kinds of slash separate, even within one path: a/b\c gives c. A path that ends in a
    // separator gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"plain.cpp", "plain.cpp"}, {"a/b\\c", "c"}, {"/x/y/z.h", "z.h"}, {"dir\\f.cpp", "f.cpp"}, {"end/", ""}};
    for (const auto& [path, name] : cases) EXPECT_EQ(Logging::extract_file_name(path), name) << path;
}

TEST(LogsManager, LevelNames) {
    EXPECT_EQ(Logging::level_name(LogLevel::None), "");
    EXPECT_EQ(Logging::level_name(LogLevel::Critical), "Critical");
    // A number outside the named levels gets a fallback name, and the console does not accept it.
    EXPECT_EQ(Logging::level_name(static_cast<LogLevel>(9)), "Unknown");
    EXPECT_FALSE(LogsManager::instance().goes_to_console(static_cast<LogLevel>(9)));
}

// Lines from the main thread carry [main]; those from another thread carry its kernel thread id
// instead. The worker stores its own id through the captured variable, and the join makes both
// that value and the log line ready before the check.
TEST(LogsManager, OtherThreadsAreNamedByTheirId) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        auto& logs = LogsManager::instance();
        logs.enable_file_output();
        long tid = 0;
        std::thread worker([&] {
            tid = static_cast<long>(::syscall(SYS_gettid));
            LOG_MESSAGE(LogLevel::None, "from worker");
        });
        worker.join();
        const auto lines = read_lines(logs.log_file_path());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("] [" + std::to_string(tid) + "] from worker"), std::string::npos) << lines[0];
    });
}

// Eight threads with 200 lines each must give 1600 lines. Two writes mixed together would change
// that count or break the match, which covers the whole line.
TEST(LogsManager, LinesFromManyThreadsStayWhole) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        auto& logs = LogsManager::instance();
        logs.enable_file_output();
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([t] {
                // The 300 letters make each line long, so that pieces of another thread's line
                // inside it would show up in the match.
                for (int i = 0; i < 200; ++i) LOG_MESSAGE(LogLevel::None, "t{} i{} {}", t, i, std::string(300, 'x'));
            });
        for (auto& th : threads) th.join();
        const auto lines = read_lines(logs.log_file_path());
        ASSERT_EQ(lines.size(), 1600u);
        const std::regex whole(R"(.* \[\d+\] t\d i\d+ x{300})");
        for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
    });
}

// The limit is 7 * 24 = 168 hours: a file aged 167 h 50 min stays and one aged 168 h 5 min goes.
// The spare minutes absorb the time the test itself takes. The entries aged 400 hours stay for
// other reasons: an upper-case extension, a name that does not end in .log, and a folder instead
// of a file.
TEST(LogsManager, OldLogsAreRemovedAfterSevenFullDays) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        fs::create_directory("logs");
        using std::chrono::hours;
        using std::chrono::minutes;
        set_age("logs/keep-167h.log", hours(167) + minutes(50));
        set_age("logs/drop-168h.log", hours(168) + minutes(5));
        set_age("logs/upper.LOG", hours(400));
        set_age("logs/other.log.old", hours(400));
        fs::create_directory("logs/folder.log");
        fs::last_write_time("logs/folder.log", fs::file_time_type::clock::now() - hours(400));

        LogsManager::instance().remove_old_logs(7);

        EXPECT_TRUE(fs::exists("logs/keep-167h.log"));
        EXPECT_FALSE(fs::exists("logs/drop-168h.log"));
        EXPECT_TRUE(fs::exists("logs/upper.LOG"));
        EXPECT_TRUE(fs::exists("logs/other.log.old"));
        EXPECT_TRUE(fs::exists("logs/folder.log"));
    });
}

// A 30-day-old file must be gone once file output is on, and the one file left is the newly opened
// log.
TEST(LogsManager, OpeningTheFileCleansOldLogs) {
    RUN_ISOLATED({
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        fs::create_directory("logs");
        set_age("logs/ancient.log", std::chrono::hours(24 * 30));
        LogsManager::instance().enable_file_output();
        EXPECT_FALSE(fs::exists("logs/ancient.log"));
        EXPECT_EQ(log_files("logs").size(), 1u);
    });
}

TEST(LogsManagerDeathTest, FatalLogsThenAborts) {
    TempDir dir;
    // The block runs in a child process, so neither its change of directory nor its open log
    // touches the parent. The empty pattern accepts whatever the child writes to stderr; the
    // evidence is in the file.
    EXPECT_DEATH(
        {
            CurrentDirGuard cwd(dir.path());
            LogsManager::instance().enable_file_output();
            LOG_FATAL("cannot go on: {}", "second node");
        },
        "");
    const auto files = log_files(dir / "logs");
    ASSERT_EQ(files.size(), 1u);
    // The line has to be in the file by the time the process dies, so it cannot wait in a buffer
    // for a normal exit.
    const auto lines = read_lines(files.front());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" [Fatal] [file:/logs_manager_test.cpp:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("] [main] cannot go on: second node"), std::string::npos) << lines[0];
}
