// The real program on the tests' X server: its own data root and XDG
// folders, its window found by title, a second instance that only shows the
// message window, and SIGTERM ending either with exit status 0.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "program_run.h"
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
