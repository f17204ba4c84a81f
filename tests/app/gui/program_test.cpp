// The real program on the tests' X server: its own data root and XDG
// folders, its window found by title, a second instance that only shows the
// message window, and SIGTERM ending either with exit status 0.

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "program_run.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

using gui_test::Program;
using gui_test::waitForWindow;
using gui_test::windowTree;

TEST(Program, WindowSecondInstanceAndSigterm) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server";
    const test_support::TempDir home;
    const std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), (home / "root").string());

    Program first(environment);
    ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();
    ASSERT_TRUE(first.running());
    EXPECT_TRUE(std::filesystem::exists(home / "root" / "public-data" / ".Mirelk.single-instance.lock"));

    Program second(environment);
    ASSERT_TRUE(waitForWindow("Mirelk")) << windowTree();
    EXPECT_TRUE(second.running());
    EXPECT_EQ(second.terminate(), 0);
    EXPECT_TRUE(first.running());

    EXPECT_EQ(first.terminate(), 0);
    // The log of the run is in the data directory's logs folder.
    bool logged = false;
    for (const auto& entry : std::filesystem::directory_iterator(home / "root" / "public-data" / "logs"))
        logged = logged || entry.path().extension() == ".log";
    EXPECT_TRUE(logged);
}

namespace {

std::size_t countIn(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

std::string logsOf(const std::filesystem::path& data) {
    std::string text;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data / "logs", ec)) {
        text += test_support::file_text(entry.path());
    }
    return text;
}

} // namespace

// A payment link opened on the desktop while the program runs: the second
// start hands it to the running window's link parser and ends, showing
// nothing; a link without a wallet address reaches the parser and is refused.
TEST(Program, APaymentLinkGoesToTheRunningInstance) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server";
    const test_support::TempDir home;
    const std::vector<std::string> environment = gui_test::ownEnvironment(home.path(), (home / "root").string());
    const std::filesystem::path data = home / "root" / "public-data";

    Program first(environment);
    ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();

    Program link(environment, {"KELT://0123456789ABCDEF0123456789abcdef01234567?amount=2.5"});
    EXPECT_EQ(link.waitForExit(), 0);
    const auto arrived = [&](const std::string& line, std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (countIn(logsOf(data), line) >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    ASSERT_TRUE(arrived("[WalletUri] A payment link was opened", 1)) << logsOf(data);

    Program refused(environment, {"mirelk://not-a-wallet"});
    EXPECT_EQ(refused.waitForExit(), 0);
    ASSERT_TRUE(arrived("[WalletUri] A link without a wallet address was refused", 1)) << logsOf(data);

    const std::string logs = logsOf(data);
    EXPECT_EQ(countIn(logs, "[WalletUri] A payment link was opened"), 1u);
    EXPECT_EQ(countIn(logs, "[Links] A payment link was handed over by another start of the program"), 2u);
    // The address is outside input: it stays out of the log.
    EXPECT_EQ(logs.find("0123456789abcdef0123456789abcdef01234567"), std::string::npos);
    EXPECT_EQ(logs.find("0123456789ABCDEF0123456789abcdef01234567"), std::string::npos);
    EXPECT_TRUE(first.running());
    EXPECT_EQ(first.terminate(), 0);
}
