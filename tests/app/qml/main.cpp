// The QML tests' program: Qt Quick Test with the harness as its set-up. Every
// folder the program might write to is a fresh one of the test's own, set
// before the application object exists.
//
// Cases that need the graphical effects' shaders (blur, masks) cannot use the
// software renderer: given MIRELK_QML_OWN_DISPLAY=1, the program starts an X
// server of its own and draws there with Mesa instead, so such cases run side
// by side.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QtQuickTest>

#include "qml_harness.h"
#include "support/no_session_bus.h"
#include "support/own_folders.h"
#include "support/own_x_server.h"
#include "support/temp_dir.h"

namespace {

// The X server the cases draw on, when they asked for one; false when it
// did not start.
bool useOwnXServer(std::unique_ptr<test_support::OwnXServer>& server) {
    const char* wanted = std::getenv("MIRELK_QML_OWN_DISPLAY");
    if (!wanted || std::string(wanted) != "1") return true;
    server = std::make_unique<test_support::OwnXServer>();
    if (server->display().empty()) {
        std::fprintf(stderr, "No X server of the tests: %s\n", server->error().c_str());
        return false;
    }
    ::setenv("DISPLAY", server->display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("QT_QUICK_BACKEND");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<test_support::OwnXServer> xServer;
    if (!useOwnXServer(xServer)) return 1;
    const test_support::TempDir home;
    test_support::useOwnFolders(home);
    test_support::useNoSessionBus(home);
    // The data folder, where the logger writes its "logs" folder.
    std::filesystem::current_path(home.path());
    QmlHarness harness;
    const int result = quick_test_main_with_setup(argc, argv, "mirelk_qml", nullptr, &harness);
    std::filesystem::current_path("/");
    return result;
}
