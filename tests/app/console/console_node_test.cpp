// The console node as a user meets it: the real program on a terminal of its
// own, with a data root, a settings folder and a data folder of the test's.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "chain/actor.h"
#include "chain/private_profile.h"
#include "managers/account_controller.h"
#include "support/temp_dir.h"
#include "support/pty_process.h"
#include "utils/hash.h"

namespace fs = std::filesystem;
using test_support::PtyProcess;

namespace {

// Long and unusual on purpose: the tests search whole log files for it, and a short password could
// turn up there by chance. A one-letter login such as "a" could not be checked that way.
constexpr const char* kPassword = "Pw-7391-unique";
// More than enough free space for both full modes.
constexpr const char* kPlentyOfSpace = "107374182400";

// A file that is missing or can't be opened gives an empty string, not an error. A check that some
// text is absent therefore passes on a missing file too, so it says little unless another check
// shows that the file has content.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program against folders under one temporary directory. GoogleTest builds a new
// fixture for each test, so the runs inside one test share profile, settings and logs, while
// separate tests share nothing. A test either holds a live process from start() and talks to it,
// or calls run_to_prompt() for a complete run, then looks at the terminal output and the files
// left behind. Files are best read after the process has ended.
class ConsoleNode : public testing::Test {
protected:
    fs::path root() const { return m_dir / "root"; }
    // The program makes this folder itself beneath the root it gets in TARVEL_DATA_ROOT; only a
    // test that plants a profile beforehand has to create it.
    fs::path data() const { return root() / "public-data"; }
    // The program-wide store under XDG_CONFIG_HOME, outside root(). It outlives the removal of the
    // data root and is a different file from the node's own ".settings", which settings_text()
    // reads.
    fs::path settings_file() const { return m_dir / "config" / "Velmor Group" / "MirelkVpn Console.conf"; }

    // Points the home, config, share and data folders into the temporary directory, so a run
    // doesn't touch the real user's. The free space is passed as a number of bytes, which keeps
    // the choice of storage modes independent of the disk the test runs on.
    std::map<std::string, std::string> environment(const std::string& free_bytes = kPlentyOfSpace) const {
        return {{"TARVEL_DATA_ROOT", root().string()},
                {"XDG_CONFIG_HOME", (m_dir / "config").string()},
                {"XDG_DATA_HOME", (m_dir / "share").string()},
                {"HOME", m_dir.path().string()},
                {"MIRELK_AVAILABLE_DISK_BYTES", free_bytes}};
    }

    std::unique_ptr<PtyProcess> start(const std::vector<std::string>& args,
                                      const std::string& free_bytes = kPlentyOfSpace) const {
        auto process = std::make_unique<PtyProcess>(MIRELK_PROGRAM, args, environment(free_bytes));
        // An ASSERT macro returns without a value and can't be used in a function that returns
        // one, so a failed start is only recorded here and the caller carries on with the process
        // object.
        EXPECT_TRUE(process->started());
        return process;
    }

    // Returns a fresh vector each time, so callers can append options to it freely.
    static std::vector<std::string> credentials(const std::string& login = "a",
                                                const std::string& password = kPassword) {
        return {"--login", login, "--password", password};
    }

    // Runs to the prompt and ends with Ctrl+C; returns what it printed.
    std::string run_to_prompt(std::vector<std::string> args, const std::string& free_bytes = kPlentyOfSpace) {
        auto node = start(args, free_bytes);
        EXPECT_TRUE(node->wait_for("> ")) << node->output();
        // The byte that Ctrl+C sends on a terminal. It is typed only after the prompt has shown,
        // so the start-up is complete; the exit code 0 then shows an orderly end.
        node->type("\x03");
        EXPECT_EQ(node->wait_exit(), 0) << node->output();
        // Read after the exit, so it also holds what the program prints while closing.
        return node->output();
    }

    // Every log file of the data directory, one after another.
    std::string all_logs() const {
        std::string text;
        // With the error code, a missing logs folder gives an empty range instead of an exception,
        // and the result is an empty string. The order of the files is unspecified, so the joined
        // text is fit for searching but not for comparing the order of runs.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data() / "logs", ec)) text += read_text(entry.path());
        return text;
    }

    std::string settings_text() const { return read_text(data() / ".settings"); }

    // Gives the phrase without its label, or an empty string when none was printed. The match
    // stops at the first character that is neither a lower-case letter nor a space, such as the
    // line end. Callers that compare two phrases must first rule out the empty result, since two
    // missing phrases would be equal.
    static std::string seed_phrase_in(const std::string& output) {
        std::smatch match;
        const std::regex line("Mnemonic phrase: ([a-z ]+)");
        return std::regex_search(output, match, line) ? match[1].str() : std::string();
    }

    test_support::TempDir m_dir;
};

TEST_F(ConsoleNode, FirstStartCreatesAProfileAndReachesThePrompt) {
    auto node = start(credentials());
    ASSERT_TRUE(node->wait_for("> ")) << node->output();
    const std::string out = node->output();

    EXPECT_NE(out.find("\u2588"), std::string::npos) << "banner";
    EXPECT_NE(out.find("[Info] [file:/Helper.cpp"), std::string::npos);
    EXPECT_NE(out.find("Mirelk VPN version: 0.5.2.5 (Unknown)"), std::string::npos);
    EXPECT_NE(out.find("Ostrel Core version: 0.25.0"), std::string::npos);
    EXPECT_NE(out.find("Dag Mode: Full. Dfs Mode: Full"), std::string::npos);
    EXPECT_NE(out.find("Warning: No profile files found. Use --registration to create new profile"), std::string::npos);
    const std::string phrase = seed_phrase_in(out);
    // 24 words have 23 single spaces between them. A doubled or trailing space would be captured
    // as well and raise the count.
    EXPECT_EQ(std::count(phrase.begin(), phrase.end(), ' '), 23) << phrase;
    // 96 hex digits are 48 bytes. The search has no end anchor, so it asks for at least that many
    // digits in a row.
    EXPECT_TRUE(std::regex_search(out, std::regex("Hex \\(encrypted with login and password\\): [0-9a-f]{96}")));
    // The order of the start-up: the seed lines come before the prompt.
    EXPECT_LT(out.find("Mnemonic phrase"), out.rfind("> "));

    node->type("\x03");
    EXPECT_EQ(node->wait_exit(), 0);
    // The output is fetched again here, as the copy in "out" was taken before Ctrl+C.
    EXPECT_NE(node->output().find("Exiting..."), std::string::npos);

    // The data directory was the current one: the node's files are in it.
    EXPECT_TRUE(fs::is_regular_file(data() / ".settings"));
    EXPECT_TRUE(fs::is_regular_file(data() / "profiles" / "profiles"));
    EXPECT_TRUE(fs::exists(data() / ".Mirelk.single-instance.lock"));
    const std::string logs = all_logs();
    // Either role is accepted, because it depends on the address of the machine that runs the
    // test.
    EXPECT_TRUE(std::regex_search(logs, std::regex("\\[VPN\\] Set to VPNPermission::(CLIENT|PROXY_SERVER)")));
    EXPECT_NE(logs.find("Mirelk 0.5.2.5, core 0.25.0"), std::string::npos);
    // Secrets stay off the log file.
    EXPECT_EQ(logs.find(phrase), std::string::npos);
    EXPECT_EQ(logs.find("Mnemonic phrase"), std::string::npos);
    EXPECT_EQ(logs.find(kPassword), std::string::npos);

    const std::string store = read_text(settings_file());
    // The root was given only through the environment, so finding it here shows that the program
    // saved the choice.
    EXPECT_NE(store.find("dataRootPath=" + root().string()), std::string::npos) << store;
    EXPECT_NE(store.find("settingsMigratedFrom_v1=TARVEL TECHNOLOGY LTD/Mirelk Console"), std::string::npos);
}

TEST_F(ConsoleNode, LogFileIsNamedByStartTime) {
    run_to_prompt(credentials());
    std::vector<std::string> names;
    // No error code here: a missing logs folder throws and fails the test. One run must leave
    // exactly one file, and the size is asserted before names[0] is used.
    for (const auto& entry : fs::directory_iterator(data() / "logs")) names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex("mirelk-\\d{4}\\.\\d{2}\\.\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.log")))
        << names[0];
}

TEST_F(ConsoleNode, SecondStartLogsIn) {
    const std::string first = run_to_prompt(credentials());
    // Same credentials and same data folder: this run finds the profile the first one made, so it
    // logs in and prints no new phrase.
    const std::string again = run_to_prompt(credentials());
    EXPECT_NE(again.find("Login successfully"), std::string::npos) << again;
    EXPECT_EQ(again.find("Mnemonic phrase"), std::string::npos);
    EXPECT_EQ(all_logs().find(kPassword), std::string::npos);
}

TEST_F(ConsoleNode, WrongPasswordStopsWithMinusOneUnlessRegistering) {
    run_to_prompt(credentials());
    {
        auto node = start(credentials("a", "wrong-Pw-55"));
        // The program returns -1, and an exit status keeps only the low eight bits, which makes it
        // 255.
        EXPECT_EQ(node->wait_exit(), 255) << node->output();
        EXPECT_NE(node->output().find("Error: Incorrect login or password"), std::string::npos);
        EXPECT_EQ(node->output().find("Mnemonic phrase"), std::string::npos);
    }
    {
        std::vector<std::string> args = credentials("a", "wrong-Pw-55");
        // The credentials just refused are accepted with this option: a second profile is made
        // beside the first, so the notice about missing profiles must not appear.
        args.push_back("--registration");
        const std::string out = run_to_prompt(args);
        EXPECT_NE(out.find("Mnemonic phrase: "), std::string::npos) << out;
        EXPECT_EQ(out.find("No profile files found"), std::string::npos);
    }
    const std::string list = read_text(data() / "profiles" / "profiles");
    // One comma separates two entries: the profile of the first run and the registered one. The
    // refused login in between added nothing.
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 1) << list;
    const std::string logs = all_logs();
    EXPECT_EQ(logs.find("wrong-Pw-55"), std::string::npos);
    EXPECT_EQ(logs.find(kPassword), std::string::npos);
}

TEST_F(ConsoleNode, MissingCredentialsReturnOne) {
    struct Case {
        std::vector<std::string> args;
        std::string text;
    };
    // An absent login and an empty one must give the same message. Nothing waits for a prompt
    // here, as the program ends by itself with 1, unlike the 255 of a wrong password.
    const std::vector<Case> cases = {
        {{"--password", "x"}, "Login is not set or empty. Please, use --login <login>"},
        {{"--login", "", "--password", "x"}, "Login is not set or empty. Please, use --login <login>"},
        {{"--login", "a"}, "Password is not set or empty. Please, use --password <password>"},
    };
    for (const Case& c : cases) {
        auto node = start(c.args);
        EXPECT_EQ(node->wait_exit(), 1) << node->output();
        EXPECT_NE(node->output().find(c.text), std::string::npos) << node->output();
    }
}

TEST_F(ConsoleNode, SecondConsoleOnTheSameDataDirectoryStops) {
    auto first = start(credentials());
    // The first console has to be at its prompt before the second starts; otherwise the two would
    // race for the directory and either could be the one that stops.
    ASSERT_TRUE(first->wait_for("> ")) << first->output();
    {
        auto second = start(credentials());
        // Finding another console at work is not treated as an error: the exit code is 0, and only
        // the message and the missing prompt tell this from a normal run.
        EXPECT_EQ(second->wait_exit(), 0) << second->output();
        EXPECT_NE(second->output().find("Mirelk Console already running in directory " + data().string()),
                  std::string::npos)
            << second->output();
        EXPECT_EQ(second->output().find("> "), std::string::npos);
    }
    first->type("\x03");
    EXPECT_EQ(first->wait_exit(), 0);
    // The first one is free to start again once the other has ended.
    run_to_prompt(credentials());
}

TEST_F(ConsoleNode, StorageModesFollowOptionsAndFreeSpace) {
    // The last two fields are the numbers expected in ".settings", where 0 stands for full and 1
    // for light.
    struct Case {
        std::vector<std::string> options;
        std::string free_bytes;
        std::string warning;
        std::string modes;
        int dag_mode;
        int dfs_mode;
    };
    // Shifting by 30 multiplies by 2^30, so 12 GB is 12884901888 bytes. The LL suffix is needed
    // because that value doesn't fit a 32-bit int.
    const std::string gb12 = std::to_string(12LL << 30);
    const std::string gb20 = std::to_string(20LL << 30);
    // Mode names are read without regard to case, and an unknown one counts as full. Space
    // outranks the options: at 12 GB an explicit "full" still becomes light for both, while at 20
    // GB only Dfs is forced to light and Dag keeps what was asked.
    const std::vector<Case> cases = {
        {{}, kPlentyOfSpace, "", "Dag Mode: Full. Dfs Mode: Full", 0, 0},
        {{"--dag-mode", "LIGHT"}, kPlentyOfSpace, "", "Dag Mode: Light. Dfs Mode: Full", 1, 0},
        {{"--dfs-mode", "light", "--dag-mode", "full"}, kPlentyOfSpace, "", "Dag Mode: Full. Dfs Mode: Light", 0, 1},
        {{"--dag-mode", "whatever"}, kPlentyOfSpace, "", "Dag Mode: Full. Dfs Mode: Full", 0, 0},
        {{"--dag-mode", "full"}, gb12, "Warning: available only 12 GB, set Dag and Dfs to light mode",
         "Dag Mode: Light. Dfs Mode: Light", 1, 1},
        {{}, gb20, "Warning: available only 20 GB, set Dfs to light mode", "Dag Mode: Full. Dfs Mode: Light", 0, 1},
        {{"--dag-mode", "light"}, gb20, "set Dfs to light mode", "Dag Mode: Light. Dfs Mode: Light", 1, 1},
    };
    // All cases share one data folder, so each run finds the modes stored by the one before. The
    // fourth case expects Dfs back at 0 after the third stored 1, which shows that a mode left out
    // of the options is not carried over.
    for (const Case& c : cases) {
        std::vector<std::string> args = credentials();
        args.insert(args.end(), c.options.begin(), c.options.end());
        const std::string out = run_to_prompt(args, c.free_bytes);
        // An empty expected warning can't be searched for, since an empty string is found in any
        // text. The common beginning of the warnings must be absent instead.
        if (c.warning.empty()) {
            EXPECT_EQ(out.find("Warning: available only"), std::string::npos) << out;
        } else {
            EXPECT_NE(out.find(c.warning), std::string::npos) << out;
        }
        EXPECT_NE(out.find(c.modes), std::string::npos) << out;
        const std::string stored = settings_text();
        EXPECT_NE(stored.find("\"dag_mode\":" + std::to_string(c.dag_mode)), std::string::npos) << stored;
        EXPECT_NE(stored.find("\"dfs_mode\":" + std::to_string(c.dfs_mode)), std::string::npos) << stored;
    }
}

TEST_F(ConsoleNode, VpnRoleFromOptionAndAddress) {
    // Whether this machine's LAN address counts as public decides the role;
    // the warning names the role that was refused.
    struct Case {
        std::vector<std::string> options;
        std::string refused;
        std::string granted;
    };
    // Unlike the storage modes, this option is case-sensitive: only "proxy" asks for PROXY.
    // "Proxy", "exit-point" and no option at all lead to PROXY_SERVER, which the warning calls
    // "server".
    const std::vector<Case> cases = {
        {{"--vpn-mode", "proxy"}, "proxy", "PROXY"},
        {{"--vpn-mode", "Proxy"}, "server", "PROXY_SERVER"},
        {{"--vpn-mode", "exit-point"}, "server", "PROXY_SERVER"},
        {{}, "server", "PROXY_SERVER"},
    };
    for (const Case& c : cases) {
        // The role is read from the logs, so those of earlier cases must go first, or an old line
        // could satisfy the search. On the first pass there is no folder yet, and remove_all
        // simply removes nothing.
        fs::remove_all(data() / "logs");
        std::vector<std::string> args = credentials();
        args.insert(args.end(), c.options.begin(), c.options.end());
        const std::string out = run_to_prompt(args);
        const std::string logs = all_logs();
        std::smatch warning;
        if (std::regex_search(out, warning, std::regex("Warning: Private IP (\\S+) detected, VPN (\\w+) disabled "
                                                       "\\(requires public IP\\)"))) {
            // Group 1 is the address and group 2 the role. The match points into "out", which
            // therefore has to stay alive and unchanged while the groups are read.
            EXPECT_EQ(warning[2].str(), c.refused);
            EXPECT_NE(logs.find("[VPN] Set to VPNPermission::CLIENT"), std::string::npos) << logs;
        } else {
            // The line end matters: without it a search for PROXY would also accept PROXY_SERVER,
            // which begins with the same letters.
            EXPECT_NE(logs.find("[VPN] Set to VPNPermission::" + c.granted + "\n"), std::string::npos) << logs;
        }
    }
}

TEST_F(ConsoleNode, ConnectToNodeStoresTheFirstNode) {
    std::vector<std::string> args = credentials();
    args.insert(args.end(), {"--connect-to-node", "127.0.0.1"});
    run_to_prompt(args);
    EXPECT_NE(settings_text().find("\"first_node\":\"127.0.0.1\""), std::string::npos) << settings_text();

    args = credentials();
    // A host name is refused as a first node. The message is looked for on the terminal, so --logs
    // is added to echo the log there.
    args.insert(args.end(), {"--connect-to-node", "localhost", "--logs"});
    const std::string out = run_to_prompt(args);
    EXPECT_NE(out.find("[Network] Incorrect first node: localhost"), std::string::npos) << out;
    // The address from the first run is still stored: it persists between runs, and a refused
    // value doesn't overwrite it.
    EXPECT_NE(settings_text().find("\"first_node\":\"127.0.0.1\""), std::string::npos) << settings_text();
}

TEST_F(ConsoleNode, LogsOptionEchoesEveryLevel) {
    // The run without the option comes first to show that the line normally stays off the
    // terminal, so its presence in the second run is due to --logs.
    const std::string quiet = run_to_prompt(credentials());
    EXPECT_EQ(quiet.find("[VPN] Set to"), std::string::npos);
    std::vector<std::string> args = credentials();
    args.push_back("--logs");
    const std::string loud = run_to_prompt(args);
    EXPECT_NE(loud.find("[VPN] Set to"), std::string::npos) << loud;
    EXPECT_NE(loud.find("Mirelk 0.5.2.5, core 0.25.0"), std::string::npos);
}

TEST_F(ConsoleNode, ShowPhrasePrintsTheSameSeed) {
    const std::string phrase = seed_phrase_in(run_to_prompt(credentials()));
    // Has to stop the test here: with an empty phrase the comparisons below would also pass when
    // no run printed one.
    ASSERT_FALSE(phrase.empty());
    std::vector<std::string> args = credentials();
    args.push_back("--show-phrase");
    const std::string out = run_to_prompt(args);
    EXPECT_NE(out.find("Login successfully"), std::string::npos);
    EXPECT_EQ(seed_phrase_in(out), phrase);
    // Replaces --show-phrase, which must still be the last element. With --show-hex the phrase
    // line is expected as well, with the same words.
    args.back() = "--show-hex";
    EXPECT_EQ(seed_phrase_in(run_to_prompt(args)), phrase);
    EXPECT_EQ(all_logs().find(phrase), std::string::npos);
}

TEST_F(ConsoleNode, WithoutAProfileCommandsAnswerAndTheNodeRuns) {
    // --init-tarvel starts without logging in: no profile is current.
    std::vector<std::string> args = credentials();
    args.push_back("--init-tarvel");
    auto node = start(args);
    ASSERT_TRUE(node->wait_for("> ")) << node->output();
    for (const std::string line :
         {"wallet list", "wallet add", "wallet add named", "wallet rename 0000000000000000000000000000000000000001 x"}) {
        // Moves the point from which wait_for searches. The four commands give the same answer, so
        // without it the previous answer would end the wait at once. The same call is needed
        // before waiting for any text that may already have been printed.
        node->mark();
        node->type(line + "\r");
        EXPECT_TRUE(node->wait_for("No profile is logged in", std::chrono::seconds(20))) << line << node->output();
    }
    node->mark();
    // The phrase can't be exported without a profile, and the answer points to the file export
    // instead.
    node->type("export phrase\r");
    EXPECT_TRUE(node->wait_for("Please, use export file <file>", std::chrono::seconds(20))) << node->output();
    // A command that needs no profile still gets a real answer, which shows that the node is
    // running behind the prompt.
    node->type("section count\r");
    EXPECT_TRUE(node->wait_for("Sections count:", std::chrono::seconds(20))) << node->output();
    // The other way to end the program besides Ctrl+C, with the same exit code 0.
    node->type("quit\r");
    EXPECT_EQ(node->wait_exit(), 0) << node->output();
    EXPECT_EQ(node->output().find("Fatal"), std::string::npos) << node->output();
}

TEST_F(ConsoleNode, AFullProfileHasNoSeedToShowAndExportsPrivately) {
    // A profile in its full form (keys in the profile file, no seed), as an
    // import of a full export leaves it.
    ASSERT_GE(sodium_init(), 0);
    // Login and password are joined with no separator, here "aPw-7391-unique". This must equal
    // what the program derives from credentials(), or the planted profile would not open.
    const std::string hash = Utils::calculate_hash("a" + std::string(kPassword));
    Actor<KeyPrivate> system;
    system.create(ActorType::User);
    Actor<KeyPrivate> main;
    main.create(ActorType::User);
    fs::create_directories(data() / "profiles");
    {
        // The profile code works with paths relative to the current directory, so the process
        // moves into the data folder for these calls. The guard's block ends before the program is
        // started.
        test_support::CurrentDirGuard cwd(data());
        PrivateProfile::create(system, main, hash, nullptr, true);
        AccountController::insert_profile_id(system.id_);
    }
    const fs::path out_dir = m_dir / "export";
    fs::create_directories(out_dir);
    // Both options run against the same planted profile: the login works, but with no seed there
    // is nothing to show, and the user is sent to the file export.
    for (const std::string option : {"--show-phrase", "--show-hex"}) {
        std::vector<std::string> args = credentials();
        args.push_back(option);
        auto node = start(args);
        ASSERT_TRUE(node->wait_for("> ")) << node->output();
        EXPECT_NE(node->output().find("Login successfully"), std::string::npos) << node->output();
        // Never the phrase of an all-zero seed, which restores an unrelated empty wallet.
        EXPECT_EQ(node->output().find("Mnemonic phrase"), std::string::npos) << node->output();
        EXPECT_EQ(node->output().find("Hex (encrypted"), std::string::npos) << node->output();
        EXPECT_NE(node->output().find("Please, use export file <file>"), std::string::npos) << node->output();
        node->mark();
        node->type("export file " + out_dir.string() + "\r");
        EXPECT_TRUE(node->wait_for("Exported profile to file Mirelk_")) << node->output();
        node->type("\x03");
        EXPECT_EQ(node->wait_exit(), 0);
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(out_dir)) {
        ++files;
        // An export is an offline password-guessing target: for its owner only.
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
    // Two exports are made, but their file names carry the time only to the second, so both may
    // land on one name. At least one file is all that can be required.
    EXPECT_GE(files, 1u);
}

TEST_F(ConsoleNode, ClearDataWipesTheNodeData) {
    run_to_prompt(credentials());
    // Relies on the first run having made the "dag" folder, since an ofstream creates files but no
    // folders.
    std::ofstream(data() / "dag" / "leftover").put('x');
    std::vector<std::string> args = credentials();
    args.push_back("--clear-data");
    const std::string out = run_to_prompt(args);
    // The former profile is gone: a new one is made.
    EXPECT_NE(out.find("No profile files found"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(data() / "dag" / "leftover"));
    // The logs folder is there after the wipe because the wiping run itself needs it for its own
    // log, in which the wipe is recorded.
    EXPECT_TRUE(fs::exists(data() / "logs"));
    EXPECT_EQ(all_logs().find(kPassword), std::string::npos);
    EXPECT_NE(all_logs().find("Make wipe..."), std::string::npos);
    // The root choice is forgotten.
    EXPECT_EQ(read_text(settings_file()).find("dataRootPath"), std::string::npos) << read_text(settings_file());
}

TEST_F(ConsoleNode, NoWipeWhereTheDataDirectoryCouldNotBeEntered) {
    // Neither the configured root nor the default one can hold a data
    // directory (a plain file stands where their folders should be), so the
    // program stays in the folder it was started from: that folder is not
    // the node's to wipe, whether the option or a marker asks.
    const fs::path blocker = m_dir / "blocker";
    // A plain file can't have children, so creating either "root" or "share" beneath it fails,
    // whatever rights the test runs with.
    std::ofstream(blocker).put('b');
    const fs::path start = m_dir / "start";
    fs::create_directories(start);
    std::ofstream(start / "keep").put('k');
    // An empty file named "wipe" is the marker. Together with --clear-data this makes both kinds
    // of request in one run.
    std::ofstream(start / "wipe").close();
    std::map<std::string, std::string> env = environment();
    env["TARVEL_DATA_ROOT"] = (blocker / "root").string();
    env["XDG_DATA_HOME"] = (blocker / "share").string();
    std::vector<std::string> args = credentials();
    args.push_back("--clear-data");
    // Built directly, as the fixture's start() takes no working directory, and the local path
    // named "start" hides that method here.
    PtyProcess node(MIRELK_PROGRAM, args, env, start.string());
    ASSERT_TRUE(node.wait_for("> ")) << node.output();
    node.type("\x03");
    EXPECT_EQ(node.wait_exit(), 0) << node.output();
    EXPECT_NE(node.output().find("Wipe refused: the data directory is not in use"), std::string::npos)
        << node.output();
    EXPECT_NE(node.output().find("[Info]"), std::string::npos);
    EXPECT_NE(node.output().find("Can't create data directory: "), std::string::npos) << node.output();
    EXPECT_TRUE(fs::exists(start / "keep"));
    // The refused marker must stay along with the user's file: nothing in the starting folder may
    // be removed.
    EXPECT_TRUE(fs::exists(start / "wipe"));
    // The reason reaches the log file, which opened after it.
    std::string logs;
    // With no data directory entered, the logs end up under the folder the program was started in.
    for (const auto& entry : fs::directory_iterator(start / "logs")) logs += read_text(entry.path());
    EXPECT_NE(logs.find("Can't create data directory: " + (blocker / "share").string()), std::string::npos) << logs;
    EXPECT_NE(logs.find("Wipe refused"), std::string::npos) << logs;
}

TEST_F(ConsoleNode, WipeMarkerWipesOnceAndGoes) {
    run_to_prompt(credentials());
    std::ofstream(data() / "wipe").close();
    const std::string out = run_to_prompt(credentials());
    EXPECT_NE(out.find("No profile files found"), std::string::npos) << out;
    // The marker must go with the wipe, or each later start would wipe again. The third run proves
    // it by logging in to the profile the second one made.
    EXPECT_FALSE(fs::exists(data() / "wipe"));
    const std::string after = run_to_prompt(credentials());
    EXPECT_NE(after.find("Login successfully"), std::string::npos) << after;
}

TEST_F(ConsoleNode, ImportPhraseRestoresTheSameWallets) {
    auto first = start(credentials());
    ASSERT_TRUE(first->wait_for("> "));
    const std::string phrase = seed_phrase_in(first->output());
    first->mark();
    first->type("wallet list\r");
    ASSERT_TRUE(first->wait_for("KELT")) << first->output();
    first->type("\x03");
    ASSERT_EQ(first->wait_exit(), 0);
    std::smatch id;
    const std::string first_list = first->output();
    // Captures the 40 hex digits of the wallet id in front of a zero KELT balance. The match
    // refers into first_list, which is why the output is kept in a named variable.
    ASSERT_TRUE(std::regex_search(first_list, id, std::regex("([0-9a-f]{40}) 0 KELT")));

    // Removes profile, settings and logs, so the wallet can come back only from the phrase. The
    // new login and password below show that its id doesn't depend on them.
    fs::remove_all(root());
    std::vector<std::string> args = credentials("b", "other-Pw-1");
    args.push_back("--import-phrase");
    auto node = start(args);
    ASSERT_TRUE(node->wait_for("Enter choice (1 or 2): ")) << node->output();
    node->type("1\n");
    ASSERT_TRUE(node->wait_for("Enter seed phrase: "));
    // The added spaces check that blanks around a pasted phrase are dropped.
    node->type("  " + phrase + "  \n");
    ASSERT_TRUE(node->wait_for("> ")) << node->output();
    EXPECT_NE(node->output().find("Import completed successfully"), std::string::npos) << node->output();
    EXPECT_NE(node->output().find("Login successfully"), std::string::npos);
    node->mark();
    node->type("wallet list\r");
    ASSERT_TRUE(node->wait_for("KELT"));
    node->type("\x03");
    EXPECT_EQ(node->wait_exit(), 0);
    EXPECT_NE(node->output().find(id[1].str() + " 0 KELT"), std::string::npos) << node->output();
    EXPECT_EQ(all_logs().find(phrase), std::string::npos);
}

TEST_F(ConsoleNode, ImportPhraseRefusals) {
    struct Case {
        std::string typed;
        std::string answer;
    };
    // The first line of each entry answers the menu and the second, if there is one, the seed
    // question. Blanks alone count as an empty seed, and "zz" fails because these are not hex
    // digits.
    const std::vector<Case> cases = {
        {"3\n", "Invalid choice: 3. Please enter 1 or 2."},
        {"1\n\n", "Seed phrase cannot be empty"},
        {"2\n   \n", "Hex seed cannot be empty"},
        {"2\nzz\n", "Import failed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = credentials();
        args.push_back("--import-phrase");
        auto node = start(args);
        ASSERT_TRUE(node->wait_for("Enter choice (1 or 2): "));
        // Both lines are sent at once; the terminal keeps the second until the program asks for
        // it.
        node->type(c.typed);
        EXPECT_EQ(node->wait_exit(), 1) << node->output();
        EXPECT_NE(node->output().find(c.answer), std::string::npos) << node->output();
    }
}

TEST_F(ConsoleNode, ExportedProfileFileImportsElsewhere) {
    const fs::path out_dir = m_dir / "export";
    fs::create_directories(out_dir);
    auto first = start(credentials());
    ASSERT_TRUE(first->wait_for("> "));
    first->type("export file " + out_dir.string() + "\r");
    ASSERT_TRUE(first->wait_for("Exported profile to file Mirelk_")) << first->output();
    first->type("\x03");
    ASSERT_EQ(first->wait_exit(), 0);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(out_dir)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex("Mirelk_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.profile")));

    // Clears the original profile away, so a later login can succeed only through the imported
    // file.
    fs::remove_all(root());
    {
        std::vector<std::string> args = credentials("a", "not-the-Pw");
        args.insert(args.end(), {"--import-profile", files[0].string()});
        auto node = start(args);
        // A failed import ends with exit code 0, so only the message and the missing prompt reveal
        // the failure. The same file is then imported with the right password, which shows that
        // the failed attempt doesn't block a later one.
        EXPECT_EQ(node->wait_exit(), 0) << node->output();
        EXPECT_NE(node->output().find("Import operation failed"), std::string::npos) << node->output();
        EXPECT_EQ(node->output().find("> "), std::string::npos);
    }
    std::vector<std::string> args = credentials();
    args.insert(args.end(), {"--import-profile", files[0].string()});
    const std::string out = run_to_prompt(args);
    EXPECT_NE(out.find("Profile successfully imported!"), std::string::npos) << out;
    EXPECT_NE(out.find("Login successfully"), std::string::npos) << out;
}

// Without arguments, or with the QML debugger's option, the program opens its
// window (the window tests start it so). A shorter beginning of the
// debugger's option is a console start.
TEST_F(ConsoleNode, AShorterDebuggerOptionIsAConsoleStart) {
    auto node = start({"-qmljsdebug"});
    // No login is given, so a console start can't reach the prompt. Any code other than 0 will do,
    // and the output must not speak of a window.
    EXPECT_NE(node->wait_exit(), 0);
    EXPECT_EQ(node->output().find("graphical interface"), std::string::npos) << node->output();
}

} // namespace
