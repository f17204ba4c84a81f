// Window tests: a GUI application on an X server of the process's own (each
// case runs as a process of its own, so cases run side by side), in a network
// namespace of its own where one can be made (as root), so that the nodes of
// cases running side by side never meet on the node's or the REST channel's
// fixed port; every folder the program might write to a fresh one of the
// test's own.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "support/hang_watchdog.h"
#include "support/no_session_bus.h"
#include "support/own_netns.h"
#include "support/own_x_server.h"
#include "support/temp_dir.h"
#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    gui_test::mainStart() = std::chrono::steady_clock::now();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // The X server runs in the namespace the tests were started in, beside
    // the other cases' servers: Xvfb picks a free display by its abstract
    // socket, which another network namespace would not see, and would then
    // take over the socket file of a display in use.
    // A case's child half may be given its parent's X server: started
    // from the parent's namespace, a server of its own would pick its
    // display by sockets nobody else sees.
    const char* given = std::getenv("MIRELK_GUI_DISPLAY");
    std::optional<test_support::OwnXServer> ownServer;
    if (!given || !*given) ownServer.emplace();
    const std::string display = ownServer ? ownServer->display() : std::string(given);
    // Before any thread starts: the threads made later stay in it. The
    // program reaches its X server through the server's socket file. The
    // mounts are the process's own too: a case may give its data folder a
    // small disk of its own that nobody else sees.
    gui_test::ownMounts() = test_support::enter_own_netns(true);
    if (!gui_test::ownMounts())
        std::fprintf(stderr, "note: no network namespace of its own; a node of this case listens on the "
                             "machine's own ports\n");
    // A case that hangs writes where, 40 s before ctest ends it: gdb takes
    // up to 20 s for this program's stacks on a loaded machine.
    test_support::HangWatchdog watchdog(test_support::HangWatchdog::processStart(),
                                        std::chrono::seconds(MIRELK_CASE_TIMEOUT_S), std::chrono::seconds(40));
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&watchdog);
    LogsManager::instance();

    const test_support::TempDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const auto folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("TARVEL_DATA_ROOT");
    test_support::useNoSessionBus(home);

    if (display.empty()) {
        // Without Xvfb the cases skip; an Xvfb that does not start is a fault.
        if (test_support::OwnXServer::on_path("Xvfb").empty()) {
            std::fprintf(stderr, "No X server of the tests (%s): the window tests are skipped\n",
                         ownServer->error().c_str());
            gui_test::xAvailable() = false;
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            std::fprintf(stderr, "The tests' X server did not start: %s\n", ownServer->error().c_str());
            return 1;
        }
    } else {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    std::filesystem::create_directories(MIRELK_GUI_OUTPUT);
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&watchdog);
    return result;
}
