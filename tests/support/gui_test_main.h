#pragma once

// The main function of client-layer tests: an offscreen GUI application, the
// client layer's QML types registered, and every folder the program might
// write to (home, XDG folders, data root) a fresh one of the test's own.

#include <cstdlib>
#include <filesystem>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "SRC/client_registration.h"
#include "support/temp_dir.h"

namespace test_support {

inline int runGuiTests(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const TempDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TARVEL_DATA_ROOT"}) {
        const auto folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    registerClientTypes();
    return RUN_ALL_TESTS();
}

} // namespace test_support
