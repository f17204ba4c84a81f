// Window tests: a GUI application on the tests' own X server (the display
// the xvfb fixture wrote), every folder the program might write to a fresh
// one of the test's own.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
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

    std::ifstream displayFile(MIRELK_XVFB_DISPLAY_FILE);
    std::string display;
    std::getline(displayFile, display);
    if (display.empty()) {
        std::fprintf(stderr, "No X server of the tests (%s): the window tests are skipped\n",
                     MIRELK_XVFB_DISPLAY_FILE);
        gui_test::xAvailable() = false;
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        ::setenv("DISPLAY", (":" + display).c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    std::filesystem::create_directories(MIRELK_GUI_OUTPUT);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
