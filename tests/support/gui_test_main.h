#pragma once

// The main function of client-layer tests: an offscreen GUI application, the
// client layer's QML types registered, and every folder the program might
// write to (home, XDG folders, data root) a fresh one of the test's own.

#include <cstdlib>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "SRC/client/client_registration.h"
#include "support/own_folders.h"
#include "support/temp_dir.h"

namespace test_support {

inline int runGuiTests(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const TempDir home;
    useOwnFolders(home);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    registerClientTypes();
    return RUN_ALL_TESTS();
}

} // namespace test_support
