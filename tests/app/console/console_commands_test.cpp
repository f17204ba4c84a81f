// Commands typed at the console node's prompt, with its line editing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/pty_process.h"

namespace fs = std::filesystem;
using test_support::PtyProcess;

namespace {

// Joins the contents of all files directly in the folder. The directory order is unspecified, so
// the result suits searches for a text, not checks of the order of lines.
std::string read_logs(const fs::path& folder) {
    std::string text;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // A new stream for each file: inserting an empty file sets the fail bit, which would stop
        // a shared stream from taking the files after it.
        std::ostringstream part;
        part << in.rdbuf();
        text += part.str();
    }
    return text;
}

// One node for the whole suite: starting one costs a second or two.
class ConsoleCommands : public testing::Test {
protected:
    // Runs once before the first test of the suite. The tests share this node and its data, so
    // wallets and files left by one test are there for the next.
    static void SetUpTestSuite() {
        s_dir = new test_support::TempDir();
        // Every folder lies in the temporary directory, which keeps the user's own profile out of
        // the test. The free space is given as 100 GiB, so adding files does not depend on the
        // disk of the machine.
        const std::map<std::string, std::string> env = {
            {"TARVEL_DATA_ROOT", (s_dir->path() / "root").string()},
            {"XDG_CONFIG_HOME", (s_dir->path() / "config").string()},
            {"XDG_DATA_HOME", (s_dir->path() / "share").string()},
            {"MIRELK_AVAILABLE_DISK_BYTES", "107374182400"}};
        s_node = new PtyProcess(MIRELK_PROGRAM, {"--login", "cmd", "--password", "Pw-cmd-4417"}, env);
        // The prompt comes after the start-up text, so once it is seen the mnemonic phrase is
        // already in the output.
        ASSERT_TRUE(s_node->wait_for("> ")) << s_node->output();
        std::smatch match;
        // Kept in a named string because the match holds iterators into it; a temporary would be
        // gone before match[1] is read.
        const std::string out = s_node->output();
        ASSERT_TRUE(std::regex_search(out, match, std::regex("Mnemonic phrase: ([a-z ]+)")));
        s_phrase = match[1].str();
    }
    static void TearDownTestSuite() {
        // The node goes first, as it keeps its data in the folder that s_dir owns.
        delete s_node;
        delete s_dir;
    }

    // Types the line and Enter; true once `answer` has been printed.
    static bool command(const std::string& keys, const std::string& answer) {
        // Marked before typing, so since_mark() gives the output of this command without that of
        // earlier ones.
        s_node->mark();
        s_node->type(keys + "\r");
        return s_node->wait_for(answer, std::chrono::seconds(20));
    }

    static fs::path data() { return s_dir->path() / "root" / "public-data"; }
    // Reads the ids from the printed list, in the order of its rows. Only rows with the figure 0
    // before KELT match, so a wallet with another figure would be left out.
    static std::vector<std::string> wallet_ids() {
        std::vector<std::string> ids;
        command("wallet list", "KELT");
        // The answer to a later command means every line before it is in.
        command("section count", "Sections count:");
        const std::string out = s_node->output();
        // The output covers the whole session. The last "wallet list" is the echo of the command
        // just typed, so rows of earlier lists are not counted again.
        const std::size_t from = out.rfind("wallet list");
        const std::string tail = out.substr(from);
        const std::regex line("([0-9a-f]{40}) 0 KELT");
        // The iterator refers to both tail and line, so both must be named objects that outlive
        // the loop. Group 1 is the id without the rest of the row.
        for (std::sregex_iterator it(tail.begin(), tail.end(), line), end; it != end; ++it) ids.push_back((*it)[1]);
        return ids;
    }

    static test_support::TempDir* s_dir;
    static PtyProcess* s_node;
    static std::string s_phrase;
};

test_support::TempDir* ConsoleCommands::s_dir = nullptr;
PtyProcess* ConsoleCommands::s_node = nullptr;
std::string ConsoleCommands::s_phrase;

TEST_F(ConsoleCommands, AnswersByTable) {
    struct Case {
        // Answers are listed in the order they are printed, because the test waits for the last
        // one only.
        std::string typed;
        std::vector<std::string> answers;
    };
    // The order counts: "dfs count size" expects 0, which holds only while no test has stored a
    // file. Commands are matched by case and by their full text, and the argument counts leave out
    // the words of the command itself: "wallet transfer a b" has 2.
    const std::vector<Case> cases = {
        {"help", {"Available commands:", "  wallet list                          : List of available wallets",
                  "  help                                 : Show this help message"}},
        {"Wallet list", {"Incorrect command: \"Wallet list\""}},
        {"wallet list now", {"Incorrect command: \"wallet list now\""}},
        {"   ", {"Incorrect command: \"\""}},
        {"section count", {"Sections count: -1"}},
        {"section get 5", {"Incorrect command: \"section get 5\""}},
        {"dfs add", {"Arguments were not provided"}},
        {"dfs add a b", {"<dfs add> expects 1 argument(s). 2 were provided"}},
        {"dfs add /tmp/some/file.txt",
         {"File path: /tmp/some/file.txt", "File name: file.txt",
          "Failed to add file: file.txt, error: The file is not readable."}},
        {"dfs remove abc", {"Failed to remove file: abc"}},
        {"dfs count size", {"Total dfs size: 0"}},
        {"export file", {"Arguments were not provided", "Need folder"}},
        {"export file /nonexistent-folder-xyz", {"Can't open /nonexistent-folder-xyz/Mirelk_"}},
        {"wallet transfer a b", {"<wallet transfer> expects 3 argument(s). 2 were provided"}},
        {"wallet transfer zz 0000000000000000000000000000000000000001 10",
         {"Incorrect wallet id: zz", "Can not create transaction"}},
        {"wallet transfer 0000000000000000000000000000000000000002 0000000000000000000000000000000000000001 10",
         {"Can not create transaction"}},
        {"wallet rename zz name", {"Incorrect wallet id: zz"}},
        {"wallet rename onlyone", {"<wallet rename> expects 2 argument(s). 1 were provided"}},
        {"wallet add a b", {"<wallet add> expects 1 argument(s). 2 were provided", "Wallet was not created"}},
    };
    for (const Case& c : cases) {
        // Once the last answer is in, the earlier ones must be there too, so they are looked up
        // below without more waiting.
        ASSERT_TRUE(command(c.typed, c.answers.back())) << c.typed << "\n" << s_node->output();
        const std::string out = s_node->since_mark();
        for (const std::string& answer : c.answers)
            EXPECT_NE(out.find(answer), std::string::npos) << c.typed << ": " << answer;
    }
}

// In the first input "\x7f" and "c" are separate literals, since a hex escape would take the c as
// one more digit. "\x1b[D" is the sequence of the left arrow; were only its first byte dropped,
// "[D" would end up in the command.
TEST_F(ConsoleCommands, LineEditing) {
    // "ab", Backspace, "c": the processor gets "ac".
    ASSERT_TRUE(command("xab\x7f" "c", "Incorrect command: \"xac\""));
    // Enter on an empty line only shows the prompt again.
    s_node->mark();
    s_node->type("\r");
    // The line break is part of the text, so only a prompt at the start of a new line counts.
    EXPECT_TRUE(s_node->wait_for("\n> ", std::chrono::seconds(5)));
    // An arrow key is ignored whole, not typed.
    ASSERT_TRUE(command("xy\x1b[Dz", "Incorrect command: \"xyz\""));
    // Blanks around and between the words do not matter.
    ASSERT_TRUE(command("   wallet    list  ", "KELT"));
}

TEST_F(ConsoleCommands, WalletsAreAddedAndRenamed) {
    const auto before = wallet_ids();
    // A new profile starts with two wallets, and the failed "wallet add a b" of the table must not
    // have added a third.
    ASSERT_EQ(before.size(), 2u);
    ASSERT_TRUE(command("wallet add", "Address: "));
    // The terminal turns each line end into "\r\n", so the expected text has to spell it that way.
    EXPECT_NE(s_node->output().rfind("Wallet created successfully.\r\nAddress: "), std::string::npos);
    ASSERT_TRUE(command("wallet add savings", "Name: savings"));
    const auto after = wallet_ids();
    // Two at the start, one without a name and one called savings make four.
    EXPECT_EQ(after.size(), 4u);
    ASSERT_TRUE(command("wallet rename " + after.back() + " renamed", "Wallet renamed successfully"));
}

// The file commands act for one actor: what "dfs add" stored, "dfs remove"
// finds and removes, and its stored copy goes.
TEST_F(ConsoleCommands, WhatDfsAddStoresDfsRemoveRemoves) {
    // The source lies outside the data root, so it cannot be mistaken for the stored copy.
    const fs::path source = s_dir->path() / "note.txt";
    {
        // The block closes the stream, which puts the text on disk before the node is asked to
        // read it.
        std::ofstream out(source, std::ios::binary);
        out << "a note kept in the file store";
    }
    // Looks for copies at dfs/<owner>/<name of 64 characters> under the data folder; other files
    // there are passed over. Without a dfs folder the list is empty, where the directory iterator
    // would throw.
    const auto stored_copies = [] {
        std::vector<fs::path> copies;
        if (!fs::exists(data() / "dfs")) return copies;
        for (const auto& owner : fs::directory_iterator(data() / "dfs")) {
            if (!owner.is_directory()) continue;
            for (const auto& entry : fs::directory_iterator(owner.path()))
                if (entry.is_regular_file() && entry.path().filename().string().size() == 64)
                    copies.push_back(entry.path());
        }
        return copies;
    };
    // Comparing the lists before and after finds the new copy without knowing its owner or its
    // name beforehand.
    const auto before = stored_copies();
    ASSERT_TRUE(command("dfs add " + source.string(), "File: note.txt added successfully")) << s_node->since_mark();
    std::vector<fs::path> added;
    for (const fs::path& copy : stored_copies())
        if (std::find(before.begin(), before.end(), copy) == before.end()) added.push_back(copy);
    // Must stop the test on failure, since added.front() below needs an element.
    ASSERT_EQ(added.size(), 1u) << "one stored copy expected for the added file";
    // The stored copy is named by the file's id, which is the argument "dfs remove" takes.
    const std::string file_id = added.front().filename().string();

    // Before the mend the owner looked up was the system actor: "Failed to remove file".
    EXPECT_TRUE(command("dfs remove " + file_id, "File: " + file_id + " deleted successfully"))
        << "expected the removal of the added file, saw:\n"
        << s_node->since_mark();
    // Checked without a wait: the copy has to be gone by the time the success line is printed.
    EXPECT_FALSE(fs::exists(added.front())) << "the stored copy should be gone";
}

TEST_F(ConsoleCommands, SeedExportsStayOffTheLogFile) {
    // Gives the log an ordinary answer to hold, so the last check does not rely on another test
    // having run.
    ASSERT_TRUE(command("help", "Show this help message"));
    // The phrase must be the very one shown at start-up, not just some phrase.
    ASSERT_TRUE(command("export phrase", "Mnemonic phrase: " + s_phrase));
    ASSERT_TRUE(command("export phrases", "Mnemonic phrase: "));
    ASSERT_TRUE(command("export hex", "Hex (encrypted with login and password): "));
    // Read after every export has answered. The check for "Available commands:" at the end also
    // proves that the logs were found, as the three searches for secrets would pass on an empty
    // text.
    const std::string logs = read_logs(data() / "logs");
    EXPECT_EQ(logs.find(s_phrase), std::string::npos);
    EXPECT_EQ(logs.find("Hex (encrypted"), std::string::npos);
    // The password came in on the command line at start, so this covers the logging of the
    // start-up as well.
    EXPECT_EQ(logs.find("Pw-cmd-4417"), std::string::npos);
    // Answers of other commands do reach the log file.
    EXPECT_NE(logs.find("Available commands:"), std::string::npos);
}

TEST_F(ConsoleCommands, ExportFileWritesTheProfile) {
    // A fresh folder, so whatever is in it afterwards came from the export and the count must be
    // exactly one.
    const fs::path folder = s_dir->path() / "out";
    fs::create_directories(folder);
    ASSERT_TRUE(command("export file " + folder.string(), "Exported profile to file Mirelk_"));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_GT(fs::file_size(entry.path()), 0u);
        // For its owner only, whatever the umask.
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(files, 1u);
}

// A file the data folder's disk cannot take: the console says so with the
// disk's own figures, not as an encryption fault, and stores nothing.
TEST(ConsoleDiskFull, AddingAFileOnAFullDiskSaysSoWithTheFigures) {
    test_support::TempDir dir;
    // The free space is fixed when the process starts, so this case needs a node of its own; the
    // shared one has 100 GiB.
    const std::map<std::string, std::string> env = {{"TARVEL_DATA_ROOT", (dir.path() / "root").string()},
                                                    {"XDG_CONFIG_HOME", (dir.path() / "config").string()},
                                                    {"XDG_DATA_HOME", (dir.path() / "share").string()},
                                                    {"MIRELK_AVAILABLE_DISK_BYTES", "5000"}};
    PtyProcess node(MIRELK_PROGRAM, {"--login", "full", "--password", "Pw-full-2231"}, env);
    ASSERT_TRUE(node.wait_for("> ")) << node.output();
    const fs::path source = dir.path() / "big.bin";
    {
        std::ofstream out(source, std::ios::binary);
        // 20000 bytes against 5000 free. Both numbers must come back in the message below.
        out << std::string(20000, 'x');
    }
    node.mark();
    node.type("dfs add " + source.string() + "\r");
    ASSERT_TRUE(node.wait_for("Failed to add file: big.bin", std::chrono::seconds(30))) << node.since_mark();
    EXPECT_TRUE(node.wait_for("Not enough free space on the disk of the data folder: 20000 bytes needed, 5000 bytes free",
                              std::chrono::seconds(10)))
        << node.since_mark();
    // Searched only after the reason has been printed, so the output of the refusal is already
    // there to search.
    EXPECT_EQ(node.since_mark().find("The encryption is incorrect."), std::string::npos) << node.since_mark();
    // The refusal must leave the node working: it still takes a command and ends with code 0.
    node.type("quit\r");
    EXPECT_EQ(node.wait_exit(), 0) << node.output();
}

// Last: the node ends.
TEST_F(ConsoleCommands, ZQuitEndsTheNode) {
    // Tests of a suite run in the order they are written, so no test of ConsoleCommands may follow
    // this one: the shared node no longer answers. ConsoleDiskFull is a separate suite with its
    // own node and is not affected.
    s_node->type("quit\r");
    EXPECT_EQ(s_node->wait_exit(), 0) << s_node->output();
}

} // namespace
