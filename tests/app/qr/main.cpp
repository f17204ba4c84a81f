// QR generators and the image provider need a GUI application (offscreen).
// Every folder the program might write to is the test's own.

#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "SRC/client_registration.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const test_support::TempDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                             "TARVEL_DATA_ROOT"}) {
        const auto folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    registerClientTypes();
    const int result = RUN_ALL_TESTS();
    return result;
}
