// The QML tests' program: Qt Quick Test with the harness as its set-up. Every
// folder the program might write to is a fresh one of the test's own, set
// before the application object exists.
//
// Cases that need the graphical effects' shaders (blur, masks) cannot use the
// software renderer: given MIRELK_QML_XVFB_DISPLAY_FILE, the file the xvfb
// fixture wrote, the program draws on that X server with Mesa instead.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QtQuickTest>

#include "qml_harness.h"
#include "support/own_folders.h"
#include "support/temp_dir.h"

namespace {

bool useTestsXServer() {
    const char* displayFile = std::getenv("MIRELK_QML_XVFB_DISPLAY_FILE");
    if (!displayFile) return true;
    std::ifstream file(displayFile);
    std::string display;
    std::getline(file, display);
    if (display.empty()) {
        std::fprintf(stderr, "No X server of the tests in %s\n", displayFile);
        return false;
    }
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("QT_QUICK_BACKEND");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!useTestsXServer()) return 1;
    const test_support::TempDir home;
    test_support::useOwnFolders(home);
    // The data folder, where the logger writes its "logs" folder.
    std::filesystem::current_path(home.path());
    QmlHarness harness;
    const int result = quick_test_main_with_setup(argc, argv, "mirelk_qml", nullptr, &harness);
    std::filesystem::current_path("/");
    return result;
}
