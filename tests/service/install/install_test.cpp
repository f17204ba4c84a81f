// Installing, removing and stopping TarvelVpnService against a unit folder
// and a recording systemctl of the test's own.

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_service_manager.h"
#include "service_installer.h"
#include "service_options.h"
#include "support/temp_dir.h"
#include "systemd_service_host.h"

namespace {

using test_support::FakeServiceManager;
using tarvel::vpn::ServiceControlTimings;
using tarvel::vpn::ServiceInstaller;
using tarvel::vpn::SystemdServiceHost;
using namespace std::chrono_literals;

// Drives the real installer, from its command line down to the unit file it writes, while
// FakeServiceManager stands in for systemctl, groupadd and the unit folder. A test builds a fake,
// sets its state or a failing verb, and goes through install or uninstall to runInstaller; then it
// compares three things: the Outcome, the recorded calls in order, and the unit's text. Reading
// the calls also clears them, so a test about a second run empties the record after the first.
// Settings are read back through systemdCommandWords and, where MIRELK_SYSTEMD_ANALYZE is defined,
// judged by systemd-analyze as well. Installs expected to succeed must run as root, since the
// installer answers EACCES without it.
const std::string kUnit = "TarvelVpnService.service";

struct Outcome {
    // Stays -1 when inChild gets no pipe or its child does not exit normally, so it cannot pass
    // for the 0, errno value or exit status that the tests expect.
    int code = -1;
    std::string out;
    std::string err;
};

// Short waits, so a stop that never ends costs a fraction of a second.
ServiceControlTimings quickTimings() { return {10ms, 300ms, 10ms, 100ms}; }

// Goes through parseOptions instead of filling ServiceOptions by hand, so the spelling of each
// flag is tested along with the installer. The host and installer are new for each call; what
// carries over from one run to the next is only what lies in the fake's folder.
Outcome runInstaller(FakeServiceManager& fake, const std::vector<std::string>& arguments,
                     ServiceControlTimings timings = {10ms, 5000ms, 10ms, 5000ms}) {
    // The program's name takes the place of argv[0]; the flags follow it.
    std::vector<std::string> argv{"TarvelVpnService"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const tarvel::vpn::ServiceOptions options = tarvel::vpn::parseOptions(argv);
    SystemdServiceHost host(fake.config());
    std::ostringstream out, err;
    ServiceInstaller installer(host, out, err, timings);
    Outcome outcome;
    outcome.code = options.uninstallService ? installer.uninstallService() : installer.installService(options);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

Outcome install(FakeServiceManager& fake, std::vector<std::string> arguments = {},
                ServiceControlTimings timings = {10ms, 5000ms, 10ms, 5000ms}) {
    arguments.insert(arguments.begin(), "--install-service");
    return runInstaller(fake, arguments, timings);
}

Outcome uninstall(FakeServiceManager& fake, ServiceControlTimings timings = {10ms, 5000ms, 10ms, 5000ms}) {
    return runInstaller(fake, {"--uninstall-service"}, timings);
}

// Runs body in a child process after prepare (dropping root, limiting file
// sizes); its outcome comes back through a pipe.
Outcome inChild(const std::function<void()>& prepare, const std::function<Outcome()>& body) {
    // The child has its own copy of memory, so nothing that body stores there reaches the parent.
    // Only the exit code and the two texts come back, and a gtest expectation that failed inside
    // body would not fail the parent's test.
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    // The child must leave through _exit: returning would run the rest of the test a second time,
    // and a normal exit could run cleanup that belongs to the parent. If prepare itself exits, no
    // text is sent and the parent sees just the exit code.
    if (child == 0) {
        ::close(channel[0]);
        prepare();
        const Outcome outcome = body();
        // The length of out goes first because out and err share one pipe and either may hold
        // newlines. With out "ab" and err "c" the pipe carries "2", a newline, then "abc".
        const std::string text = std::to_string(outcome.out.size()) + "\n" + outcome.out + outcome.err;
        [[maybe_unused]] const ssize_t written = ::write(channel[1], text.data(), text.size());
        ::_exit(outcome.code & 0xff);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    // Reading runs until end of file, which comes only because the parent closed its own write end
    // above. It also comes before waitpid: a child with more text than the pipe holds would block
    // in write while the parent waited for it.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    // An exit status keeps 8 bits, so codes from 0 to 255 come back unchanged, while a -1 from
    // body would arrive as 255.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::size_t newline = text.find('\n');
    // No newline means that the child ended before it wrote its outcome; the code alone is then
    // the result.
    if (newline == std::string::npos) return outcome;
    // For "2", newline, "abc" the newline is at 1 and outSize is 2: out is the two characters from
    // index 2, "ab", and err is the rest from index 4, "c".
    const std::size_t outSize = std::stoul(text.substr(0, newline));
    outcome.out = text.substr(newline + 1, outSize);
    outcome.err = text.substr(newline + 1 + outSize);
    return outcome;
}

void dropRoot() {
    // The user id goes last, because once it is given up the process may no longer change its
    // groups. Any failure ends the child with 125, which is not the EACCES its caller expects, so
    // a test that never dropped root cannot pass by accident.
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(125);
}

// One setting's value as the unit file has it.
std::string settingOf(const std::string& unit, const std::string& name) {
    // The name must start the line and be followed directly by "=", so "After" does not match a
    // longer name that begins or ends with it. The first match wins. A missing setting gives "",
    // the same as one set to nothing.
    std::istringstream lines(unit);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    return {};
}

// systemd's reading of a command line: specifiers ("%%") over the whole
// line, then words split and unquoted (C escapes), then "$$" in the
// arguments after the program at start-up (expandFirst: in the first word
// too, as for a list of paths). Anything systemd would expand or refuse
// fails the test.
std::vector<std::string> systemdCommandWords(const std::string& line, bool expandFirst = false) {
    // Worked example: the line "/a b" in double quotes, then --x 50%% $$H. The first pass makes
    // 50%% into 50%; the second yields the words /a b, --x, 50% and $$H; the last step makes $$H
    // into $H. A value that the installer escaped too little fails the test on the way, and one
    // escaped too much comes back different from what went in.
    std::string specified;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            specified += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '%') {
            specified += '%';
            ++i;
        } else {
            // A single "%" would be replaced by systemd with something of its own, so the
            // installer has to double each one that belongs to a path.
            ADD_FAILURE() << "specifier in " << line;
        }
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < specified.size()) {
        while (i < specified.size() && specified[i] == ' ') ++i;
        if (i == specified.size()) break;
        std::string word;
        bool quoted = false;
        for (; i < specified.size(); ++i) {
            const char c = specified[i];
            if (c == '"') {
                // Quotes are dropped and only switch the meaning of blanks, so they may open in
                // the middle of a word: a"b c"d reads as the one word ab cd, and an empty pair
                // gives an empty word.
                quoted = !quoted;
                continue;
            }
            // Leaves i on the blank; the outer loop skips it before the next word.
            if (c == ' ' && !quoted) break;
            if (c == '\\') {
                if (i + 1 == specified.size()) {
                    ADD_FAILURE() << "trailing backslash in " << line;
                    break;
                }
                const char next = specified[++i];
                // Only an escaped backslash or quote is accepted. Systemd knows further escapes
                // such as \n, but a path that came back through one would mean the installer had
                // changed it.
                if (next != '\\' && next != '"') ADD_FAILURE() << "escape \\" << next << " in " << line;
                word += next;
                continue;
            }
            word += c;
        }
        if (quoted) ADD_FAILURE() << "unbalanced quotes in " << line;
        // The program's path is kept as it stands: a folder named $HOME appears there with a
        // single "$", which the loop below would report as a variable.
        if (words.empty() && !expandFirst) {
            words.push_back(word);
            continue;
        }
        std::string expanded;
        for (std::size_t j = 0; j < word.size(); ++j) {
            if (word[j] != '$') {
                expanded += word[j];
            } else if (j + 1 < word.size() && word[j + 1] == '$') {
                expanded += '$';
                ++j;
            } else {
                ADD_FAILURE() << "variable in " << line;
            }
        }
        words.push_back(expanded);
    }
    return words;
}

// What systemd-analyze says of the unit; nothing when it is clean (or not
// installed, in which case the test's own unquoting stands alone).
std::optional<std::string> systemdVerdict(const std::string& unitPath) {
#ifdef MIRELK_SYSTEMD_ANALYZE
    // The error stream is joined to the output so that warnings are caught too; any text at all
    // counts as a complaint, even with exit status 0.
    const std::string command = std::string(MIRELK_SYSTEMD_ANALYZE) + " verify '" + unitPath + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::string text;
    char buffer[1024];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
    const int status = ::pclose(pipe);
    // The status is the raw value from pclose, not the exit code: an exit with 1 and no text shows
    // as "status 256".
    if (status != 0 || !text.empty()) return text.empty() ? "status " + std::to_string(status) : text;
#else
    (void)unitPath;
#endif
    return std::nullopt;
}

// Asks the machine's own group database, which the fake does not replace. The fake groupadd
// records its call without making a group, so what an install is expected to call depends on the
// machine the tests run on.
bool groupExists(const char* name) { return ::getgrnam(name) != nullptr; }

// The installer copies TARVEL_VPN_CORE into the unit as an Environment setting. A value left over
// from the caller's shell would add a line and break the comparison of the whole unit, so each
// test starts without the variable.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* core = std::getenv("TARVEL_VPN_CORE")) m_savedCore = core;
        ::unsetenv("TARVEL_VPN_CORE");
    }
    void TearDown() override {
        // Runs even when an ASSERT left the test early, so a variable set by one test does not
        // reach the next.
        if (m_savedCore) ::setenv("TARVEL_VPN_CORE", m_savedCore->c_str(), 1);
        else ::unsetenv("TARVEL_VPN_CORE");
    }

private:
    // Empty when the variable was not set, which differs from set to nothing: TearDown then
    // removes it instead of setting it to "".
    std::optional<std::string> m_savedCore;
};

TEST_F(InstallTest, DefaultOptionsFromAFolderWithBlanks) {
    FakeServiceManager fake;
    const Outcome outcome = install(fake);
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // The quotes are needed because the fake's default folder, "Program Files/Tarvel VPN", holds
    // blanks; without them systemd would split the path into several words.
    const std::string command = "\"" + fake.executable() + "\" --service";
    EXPECT_EQ(outcome.out, "Installed TarvelVpnService\nBinary path: " + command + "\nStartup: delayed-auto\n");
    // The unit is compared as a whole, so a setting added, dropped or moved in the installer has
    // to be changed here too.
    EXPECT_EQ(FakeServiceManager::read(fake.unitPath()),
              "# Runs privileged sing-box VPN operations for Mirelk.\n"
              "[Unit]\n"
              "Description=Tarvel VPN Service\n"
              "Wants=network-online.target\n"
              "After=network-online.target\n"
              "\n"
              "[Service]\n"
              "Type=notify\n"
              "ExecStart=" + command + "\n"
              "Group=tarvel-vpn\n"
              "RuntimeDirectory=tarvel-vpn\n"
              "RuntimeDirectoryMode=0750\n"
              "UMask=0007\n"
              "NoNewPrivileges=yes\n"
              "ProtectSystem=strict\n"
              "ProtectHome=yes\n"
              "PrivateTmp=yes\n"
              "PrivateDevices=yes\n"
              "DeviceAllow=/dev/net/tun rw\n"
              "ProtectKernelTunables=yes\n"
              "ProtectKernelModules=yes\n"
              "ProtectKernelLogs=yes\n"
              "ProtectControlGroups=yes\n"
              "ProtectClock=yes\n"
              "ProtectHostname=yes\n"
              "RestrictNamespaces=yes\n"
              "RestrictRealtime=yes\n"
              "RestrictSUIDSGID=yes\n"
              "LockPersonality=yes\n"
              "MemoryDenyWriteExecute=yes\n"
              "SystemCallArchitectures=native\n"
              "SystemCallFilter=@system-service\n"
              "CapabilityBoundingSet=CAP_NET_ADMIN CAP_NET_BIND_SERVICE CAP_NET_RAW\n"
              "RestrictAddressFamilies=AF_UNIX AF_INET AF_INET6 AF_NETLINK\n"
              "TimeoutStopSec=60\n"
              "\n"
              "[Install]\n"
              "WantedBy=multi-user.target\n");
    // There is no is-active call, since no earlier unit has to be stopped. The reload comes before
    // the other verbs so that systemd knows the new file, and unmask comes before enable because a
    // masked unit cannot be enabled.
    EXPECT_EQ(fake.takeCalls(), (std::vector<std::string>{"daemon-reload", "unmask " + kUnit, "enable " + kUnit}));
    // The group is made only where it is missing.
    EXPECT_EQ(fake.takeGroupaddCalls(),
              groupExists("tarvel-vpn") ? std::vector<std::string>{} : std::vector<std::string>{"--system tarvel-vpn"});
    EXPECT_EQ(fake.unitFolderNames(), std::vector<std::string>{kUnit});
    EXPECT_EQ(systemdVerdict(fake.unitPath()), std::nullopt);
}

TEST_F(InstallTest, SystemdRatesTheUnitsExposureAtMostThree) {
#ifndef MIRELK_SYSTEMD_ANALYZE
    GTEST_SKIP() << "systemd-analyze is not installed";
#else
    FakeServiceManager fake;
    // A log file adds a ReadWritePaths setting, so the rating covers a unit with a writable
    // folder, not just the strictest form.
    ASSERT_EQ(install(fake, {"--log-file", (fake.folder() / "logs" / "service.log").string()}).code, 0);
    // Offline mode rates the unit file at the given path, so the service need not be known to the
    // running systemd.
    const std::string command =
        std::string(MIRELK_SYSTEMD_ANALYZE) + " security --offline=yes '" + fake.unitPath() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
    ::pclose(pipe);
    const std::string overall = "Overall exposure level for TarvelVpnService.service: ";
    const std::size_t at = text.find(overall);
    ASSERT_NE(at, std::string::npos) << text;
    const double exposure = std::strtod(text.c_str() + at + overall.size(), nullptr);
    // strtod gives 0 when no number follows the label, so this keeps a failed parse from passing
    // as a perfect rating.
    EXPECT_GT(exposure, 0.0) << text;
    EXPECT_LE(exposure, 3.0) << text;
#endif
}

// Any word outside the known ones ends in "enable" without waiting for the network, and the output
// repeats the word as it was typed.
TEST_F(InstallTest, StartupWordsMapToEnableDisableOrMask) {
    struct Case {
        std::string startup;
        std::vector<std::string> startTypeCalls;
        // True for delayed-auto alone: the delay is expressed as ordering after
        // network-online.target, not as a different systemctl verb.
        bool afterNetwork;
    };
    const Case cases[] = {
        {"delayed-auto", {"enable " + kUnit}, true},
        {"auto", {"enable " + kUnit}, false},
        {"Auto", {"enable " + kUnit}, false}, // exact words only: this is "anything else"
        {"manual", {"disable " + kUnit}, false},
        {"demand", {"disable " + kUnit}, false},
        {"disabled", {"disable " + kUnit, "mask " + kUnit}, false},
        {"sometimes", {"enable " + kUnit}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startup);
        // A fake for each case, so no unit from the case before is found and the calls hold no
        // stop or is-active.
        FakeServiceManager fake;
        const Outcome outcome = install(fake, {"--startup", c.startup});
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("\nStartup: " + c.startup + "\n"), std::string::npos) << outcome.out;
        std::vector<std::string> expected{"daemon-reload", "unmask " + kUnit};
        expected.insert(expected.end(), c.startTypeCalls.begin(), c.startTypeCalls.end());
        EXPECT_EQ(fake.takeCalls(), expected);
        const std::string unit = FakeServiceManager::read(fake.unitPath());
        // Comparing two truth values checks both directions: the setting must be there for
        // delayed-auto and must be missing, read as "", for the others.
        EXPECT_EQ(settingOf(unit, "After") == "network-online.target", c.afterNetwork);
        EXPECT_EQ(settingOf(unit, "Wants") == "network-online.target", c.afterNetwork);
    }
}

TEST_F(InstallTest, PathsComeBackUnchangedThroughSystemdsUnquoting) {
    // One special character at a time, then all together. The backslash at the end matters by
    // itself, as it could escape the closing quote of its word.
    const std::string awkward[] = {"a\"b", "a\\b", "100%", "$HOME", "end\\", "all \" \\ % $ together\\"};
    for (const std::string& text : awkward) {
        SCOPED_TRACE(text);
        // The program's own folder too, where systemd allows it (no quote or
        // backslash): systemd-analyze checks that the unquoted path names the
        // executable.
        const bool programPathAllowed = text.find_first_of("\"\\") == std::string::npos;
        FakeServiceManager fake("Program " + (programPathAllowed ? text : std::string("plain")));
        const std::string logFile = (fake.folder() / ("logs " + text) / "service.log").string();
        const std::string pipe = (fake.folder() / ("socket " + text) / "s.sock").string();
        const Outcome outcome = install(fake, {"--log-file", logFile, "--pipe-name", pipe});
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        const std::string unit = FakeServiceManager::read(fake.unitPath());
        // Checks more than the escaping: relative order counts as well, with --service first and
        // each option directly followed by its value.
        EXPECT_EQ(systemdCommandWords(settingOf(unit, "ExecStart")),
                  (std::vector<std::string>{fake.executable(), "--service", "--log-file", logFile, "--pipe-name", pipe}));
        // Both folders stay writable under ProtectSystem=strict.
        // "-" ahead of each: a missing folder does not keep the service from starting.
        std::vector<std::string> folders{"-" + (fake.folder() / ("logs " + text)).string(),
                                         "-" + (fake.folder() / ("socket " + text)).string()};
        std::sort(folders.begin(), folders.end());
        std::string paths = settingOf(unit, "ReadWritePaths");
        // No "$" expansion in this setting: the test's reading doubles it first.
        std::string doubled;
        for (const char c : paths) doubled += c == '$' ? std::string("$$") : std::string(1, c);
        // With expandFirst the first folder is treated like the rest, as this setting has no
        // program in front. A folder holding $HOME is doubled to $$HOME and read back as $HOME;
        // without the doubling the single "$" would count as a variable.
        EXPECT_EQ(systemdCommandWords(doubled, true), folders);
        EXPECT_EQ(systemdVerdict(fake.unitPath()), std::nullopt);
    }
}

TEST_F(InstallTest, ControlCharactersAreRefusedBeforeAnythingChanges) {
    // A newline would end the setting and let the rest of the path be read as a new line of the
    // unit. The last text holds 0x7f, which lies above the printable characters, so a test for
    // values below 0x20 alone would let it through.
    const std::vector<std::string> badTexts{"a\nb", "tab\there", "nul\x01", "del\x7f"};
    for (const std::string& bad : badTexts) {
        for (const std::string option : {"--log-file", "--pipe-name"}) {
            SCOPED_TRACE(option + " " + bad);
            FakeServiceManager fake;
            const Outcome outcome = install(fake, {option, "/var/lib/" + bad});
            EXPECT_EQ(outcome.code, EINVAL);
            const std::string what = option == "--log-file" ? "log file" : "pipe name";
            EXPECT_EQ(outcome.err, "Failed to build the service unit: The " + what + " holds a control character\n");
            EXPECT_EQ(outcome.out, "");
            // No calls and an empty folder show that the texts are checked before the first step
            // that changes something.
            EXPECT_TRUE(fake.takeCalls().empty());
            EXPECT_TRUE(fake.unitFolderNames().empty());
        }
    }
}

TEST_F(InstallTest, AProgramPathSystemdRefusesIsNotRegistered) {
    // Quotes and backslashes can be escaped in an argument but not in the program's own path, so
    // the install is refused. The single quote in the last name is refused as well.
    for (const std::string folder : {"Program \"quoted\"", "Program back\\slash", "Program it's"}) {
        SCOPED_TRACE(folder);
        FakeServiceManager fake(folder);
        const Outcome outcome = install(fake);
        EXPECT_EQ(outcome.code, EINVAL);
        EXPECT_EQ(outcome.err, "Failed to build the service unit: The executable path holds a quote or a backslash, "
                               "which systemd does not accept in a program's path\n");
        EXPECT_TRUE(fake.takeCalls().empty());
        EXPECT_TRUE(fake.unitFolderNames().empty());
    }
}

TEST_F(InstallTest, ARelativeLogFileIsRegisteredAbsolute) {
    FakeServiceManager fake;
    // Declared after the fake, so it is destroyed first. The relative path below is resolved
    // against this folder.
    test_support::CurrentDirGuard here(fake.folder());
    const Outcome outcome = install(fake, {"--log-file", "logs/../logs/vpn.log"});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const std::string unit = FakeServiceManager::read(fake.unitPath());
    // The path is stored absolute and with ".." folded away, since systemd starts a system service
    // in "/" and a relative path would lead elsewhere.
    const std::string absolute = (fake.folder() / "logs" / "vpn.log").string();
    EXPECT_EQ(systemdCommandWords(settingOf(unit, "ExecStart")),
              (std::vector<std::string>{fake.executable(), "--service", "--log-file", absolute}));
    // The "-" belongs inside the quotes, as it is part of the word that systemd reads after
    // unquoting.
    EXPECT_EQ(settingOf(unit, "ReadWritePaths"), "\"-" + (fake.folder() / "logs").string() + "\"");
}

TEST_F(InstallTest, TheCoreVariableAndARelativePipeName) {
    FakeServiceManager fake;
    ::setenv("TARVEL_VPN_CORE", "/opt/vpn core/libtarvel-vpn-core.so", 1);
    const Outcome outcome = install(fake);
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    // The whole assignment is quoted, not just the value: the path holds a blank, and Environment
    // takes a list of assignments separated by blanks.
    EXPECT_EQ(settingOf(FakeServiceManager::read(fake.unitPath()), "Environment"),
              "\"TARVEL_VPN_CORE=/opt/vpn core/libtarvel-vpn-core.so\"");
    EXPECT_EQ(systemdVerdict(fake.unitPath()), std::nullopt);
    ::unsetenv("TARVEL_VPN_CORE");

    FakeServiceManager other;
    const Outcome relative = install(other, {"--pipe-name", "run/s.sock"});
    EXPECT_EQ(relative.code, EINVAL);
    // Only the start of the message is fixed here. Unlike a relative log file, which is made
    // absolute, a relative pipe name is refused.
    EXPECT_EQ(relative.err.rfind("Invalid pipe name: ", 0), 0u) << relative.err;
    EXPECT_TRUE(other.unitFolderNames().empty());
}

TEST_F(InstallTest, InstallingOverARunningUnitStopsWaitsAndReplaces) {
    FakeServiceManager fake;
    ASSERT_EQ(install(fake).code, 0);
    fake.takeCalls();
    fake.setState("active");
    const Outcome outcome = install(fake, {"--startup", "auto"});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // Trace of the fake: the first is-active says active, and stop turns that into deactivating
    // with 2 polls left. The next two calls count down to 0 and still say deactivating; the third
    // says inactive. Then the state is asked once more along with the main process id, 0 once
    // inactive, and only after that does the new unit take effect.
    EXPECT_EQ(fake.takeCalls(), (std::vector<std::string>{
                                    "is-active " + kUnit, "stop --no-block " + kUnit,
                                    "is-active " + kUnit, "is-active " + kUnit, "is-active " + kUnit, // deactivating twice
                                    "is-active " + kUnit, "show --property=MainPID --value " + kUnit,
                                    "daemon-reload", "unmask " + kUnit, "enable " + kUnit}));
    // The first install used delayed-auto and had an After setting; its absence proves that the
    // text was replaced.
    EXPECT_EQ(settingOf(FakeServiceManager::read(fake.unitPath()), "After"), "");
    EXPECT_EQ(fake.unitFolderNames(), std::vector<std::string>{kUnit});
}

TEST_F(InstallTest, AFailedWriteLeavesTheOlderUnit) {
    FakeServiceManager fake;
    ASSERT_EQ(install(fake).code, 0);
    const std::string older = FakeServiceManager::read(fake.unitPath());
    fake.takeCalls();
    // A file size limit below the unit's size makes the write itself fail.
    const Outcome outcome = inChild(
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Ignoring SIGXFSZ comes first because its default action ends the process; ignored,
            // the write fails with EFBIG instead.
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered. The fake systemctl inherits it and raises it again
            // for itself, which the unchanged hard limit allows; otherwise its own record of calls
            // could not grow past 64 bytes.
            limit.rlim_cur = 64;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        [&] { return install(fake, {"--log-file", "/var/log/other.log"}); });
    EXPECT_EQ(outcome.code, EFBIG);
    EXPECT_EQ(outcome.err, "Writing " + fake.unitPath() + " failed: " + std::to_string(EFBIG) + ": File too large\n");
    // The child worked on the same folder on disk, so the parent can check the unit and the calls
    // it left.
    EXPECT_EQ(FakeServiceManager::read(fake.unitPath()), older);
    EXPECT_EQ(fake.unitFolderNames(), std::vector<std::string>{kUnit}); // no half-written file beside it
    // The unit was already inactive, so no stop is sent, and the list ends before daemon-reload:
    // systemd is not asked to read anything after a failed write.
    EXPECT_EQ(fake.takeCalls(), (std::vector<std::string>{"is-active " + kUnit, "is-active " + kUnit,
                                                          "show --property=MainPID --value " + kUnit}));
}

TEST_F(InstallTest, StartWhileItStillRunsReportsStarted) {
    FakeServiceManager fake;
    ASSERT_EQ(install(fake).code, 0);
    fake.setState("active");
    fake.hangStops();
    // The fake stays at deactivating for good, so the wait runs out. That is reported on err but
    // does not end the install: the unit is written, started, and the code is 0.
    const Outcome outcome = install(fake, {"--start"}, quickTimings());
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "Timed out waiting for TarvelVpnService to stop\nPrevious TarvelVpnService has not stopped yet\n");
    EXPECT_EQ(outcome.out.substr(outcome.out.find("Startup: ")), "Startup: delayed-auto\nStarted TarvelVpnService\n");
    EXPECT_EQ(fake.takeCalls().back(), "start " + kUnit);
    EXPECT_EQ(fake.state(), "active");
}

TEST_F(InstallTest, AFailingStepEndsTheInstallWithItsStatus) {
    // Each verb's exit status must come back unchanged as the installer's code. A case needs
    // arguments when its verb is not part of a plain install: mask runs only for "disabled", start
    // only with --start.
    struct Case {
        std::string verb;
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"daemon-reload", {}, 4, "systemctl daemon-reload failed: exit status 4\n"},
        {"unmask", {}, 1, "systemctl unmask " + kUnit + " failed: exit status 1\n"},
        {"enable", {}, 1, "systemctl enable " + kUnit + " failed: exit status 1\n"},
        {"mask", {"--startup", "disabled"}, 6, "systemctl mask " + kUnit + " failed: exit status 6\n"},
        {"start", {"--start"}, 5, "systemctl start " + kUnit + " failed: exit status 5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        FakeServiceManager fake;
        fake.setStatus(c.verb, c.status);
        const Outcome outcome = install(fake, c.arguments);
        EXPECT_EQ(outcome.code, c.status);
        EXPECT_EQ(outcome.err, c.message);
        EXPECT_EQ(outcome.out.find("Started"), std::string::npos);
    }
    // Where the machine already has the group, groupadd is not called and this failure cannot be
    // provoked. The empty unit folder shows that the group is made before the unit is written.
    if (!groupExists("tarvel-vpn")) {
        FakeServiceManager fake;
        fake.setStatus("groupadd", 9);
        const Outcome outcome = install(fake);
        EXPECT_EQ(outcome.code, 9);
        EXPECT_EQ(outcome.err, "groupadd --system tarvel-vpn failed: exit status 9\n");
        EXPECT_TRUE(fake.unitFolderNames().empty());
    }
    FakeServiceManager missing;
    SystemdServiceHost::Config config = missing.config();
    // A program that cannot be started has no exit status, so the errno value and its text are
    // reported in its place.
    config.systemctl = (missing.folder() / "no-such-systemctl").string();
    SystemdServiceHost host(config);
    std::ostringstream out, err;
    EXPECT_EQ(ServiceInstaller(host, out, err).installService(tarvel::vpn::ServiceOptions{}), ENOENT);
    EXPECT_EQ(err.str(), "systemctl daemon-reload failed: " + std::to_string(ENOENT) + ": No such file or directory\n");
}

TEST_F(InstallTest, UninstallOfNothingSaysSo) {
    FakeServiceManager fake;
    const Outcome outcome = uninstall(fake);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, "TarvelVpnService is not installed\n");
    EXPECT_EQ(outcome.err, "");
    // Without a unit file nothing is asked of systemctl, and the result counts as success.
    EXPECT_TRUE(fake.takeCalls().empty());
}

TEST_F(InstallTest, UninstallStopsDisablesRemovesAndReloads) {
    FakeServiceManager fake;
    // Installed as disabled, so the unit would be masked on a real system; this is why the
    // uninstall below must unmask before it disables. The state is set to active afterwards to
    // make it stop the unit too.
    ASSERT_EQ(install(fake, {"--startup", "disabled"}).code, 0);
    fake.takeCalls();
    fake.setState("active");
    const Outcome outcome = uninstall(fake);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "Uninstalled TarvelVpnService\n");
    // Disable comes while the unit file still exists, because systemctl reads its [Install]
    // section to find the links to remove; the reload comes last so that systemd forgets the
    // removed unit.
    EXPECT_EQ(fake.takeCalls(), (std::vector<std::string>{
                                    "is-active " + kUnit, "stop --no-block " + kUnit, "is-active " + kUnit,
                                    "is-active " + kUnit, "is-active " + kUnit, "unmask " + kUnit, "disable " + kUnit,
                                    "daemon-reload"}));
    EXPECT_TRUE(fake.unitFolderNames().empty());
    EXPECT_EQ(fake.state(), "inactive");
}

TEST_F(InstallTest, AStopThatOutlastsTheWaitIsReported) {
    FakeServiceManager fake;
    ASSERT_EQ(install(fake).code, 0);
    fake.takeCalls();
    fake.setState("active");
    fake.hangStops();
    const Outcome outcome = uninstall(fake, quickTimings());
    EXPECT_EQ(outcome.err, "Timed out waiting for TarvelVpnService to stop\n");
    EXPECT_EQ(outcome.code, 0);
    const std::vector<std::string> calls = fake.takeCalls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[1], "stop --no-block " + kUnit);
    // How often the state is polled depends on timing, so the count is tied to the total: besides
    // is-active there are just four calls, namely stop, unmask, disable and daemon-reload.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "is-active " + kUnit), static_cast<long>(calls.size()) - 4);
    // The uninstall finishes with code 0 although the unit is still stopping; the timeout line on
    // err is the only sign of it.
    EXPECT_EQ(fake.state(), "deactivating");

    // A manager that cannot be asked ends the wait at once, with the same line.
    FakeServiceManager silent;
    ASSERT_EQ(install(silent).code, 0);
    silent.setState("active");
    SystemdServiceHost::Config config = silent.config();
    const std::string script = (silent.folder() / "forgetful").string();
    // The first is-active says active and leaves a marker file; each later one finds the marker
    // and exits with 1, printing nothing. Stop succeeds, so the failure falls in the wait and not
    // before it.
    FakeServiceManager::write(script, "#!/bin/sh\n[ \"$1\" = is-active ] && [ -f '" + script + ".asked' ] && exit 1\n"
                                      "[ \"$1\" = is-active ] && touch '" + script + ".asked' && echo active\nexit 0\n");
    ::chmod(script.c_str(), 0755);
    config.systemctl = script;
    SystemdServiceHost host(config);
    std::ostringstream out, err;
    // The long 60000ms entry makes the difference felt: a wait that kept polling a silent manager
    // would hold the test up.
    ServiceInstaller(host, out, err, {10ms, 60000ms, 10ms, 100ms}).stopServiceAndWait();
    EXPECT_EQ(err.str(), "Timed out waiting for TarvelVpnService to stop\n");
}

TEST_F(InstallTest, WithoutRootNothingIsTouched) {
    FakeServiceManager fake;
    for (const bool installing : {true, false}) {
        SCOPED_TRACE(installing);
        // Root is dropped in a child because it cannot be regained, and later tests in this
        // process need it. Uninstall is refused as well, even though nothing is installed here:
        // the check for root comes before the look for a unit.
        const Outcome outcome = inChild(dropRoot, [&] { return installing ? install(fake) : uninstall(fake); });
        EXPECT_EQ(outcome.code, EACCES);
        EXPECT_EQ(outcome.err, "Managing system services needs root: " + std::to_string(EACCES) + ": Permission denied\n");
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(fake.takeCalls().empty());
    EXPECT_TRUE(fake.unitFolderNames().empty());
}

TEST_F(InstallTest, AProgramOthersCouldChangeIsNotRegistered) {
    // Giving a file to another user takes root, so without it the cases with chown could not be
    // set up.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the program file away";
    const struct {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and get the fake
        // as their argument.
        void (*spoil)(const FakeServiceManager&);
    } cases[] = {
        {"group-writable file", [](const FakeServiceManager& f) { ::chmod(f.executable().c_str(), 0775); }},
        {"world-writable file", [](const FakeServiceManager& f) { ::chmod(f.executable().c_str(), 0757); }},
        {"file of another user", [](const FakeServiceManager& f) { (void)::chown(f.executable().c_str(), 1000, 0); }},
        {"world-writable folder",
         [](const FakeServiceManager& f) {
             ::chmod(std::filesystem::path(f.executable()).parent_path().c_str(), 0777);
         }},
        {"folder of another user",
         [](const FakeServiceManager& f) {
             (void)::chown(std::filesystem::path(f.executable()).parent_path().c_str(), 1000, 0);
         }},
    };
    // The unit names no user, so systemd runs the program as root. Whoever may write the file, or
    // swap it by writing to its folder, would decide what root runs; hence the folder's mode and
    // owner count as much as the file's.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServiceManager fake;
        c.spoil(fake);
        const Outcome outcome = install(fake);
        EXPECT_EQ(outcome.code, EPERM);
        // Only the refusal and the path are fixed; the reason after the colon may differ from case
        // to case.
        EXPECT_EQ(outcome.err.rfind("Refusing to register " + fake.executable() + ": ", 0), 0u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(fake.takeCalls().empty());
        EXPECT_TRUE(fake.unitFolderNames().empty());
    }
}

TEST(SystemdServiceHost, RegistersItsOwnExecutableByDefault) {
    // Built without a Config, so it uses the machine's real paths. The test only asks for them and
    // installs nothing.
    SystemdServiceHost host;
    tarvel::vpn::HostResult failure;
    const std::optional<std::string> path = host.executablePath(failure);
    ASSERT_TRUE(path) << failure.message;
    // The link names the running program, here the test binary itself.
    EXPECT_EQ(*path, std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(host.unitPath(), "/usr/local/lib/systemd/system/TarvelVpnService.service");
}

} // namespace
