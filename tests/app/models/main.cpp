// The models run under a QGuiApplication on the offscreen platform, in a data
// folder of their own: the logger writes its file below it.

#include <cstdlib>
#include <filesystem>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    LogsManager::instance();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    test_support::TempDir data;
    std::filesystem::current_path(data.path());
    const int result = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    return result;
}
