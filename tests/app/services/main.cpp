// The services run under a QGuiApplication on the offscreen platform.

#include <cstdlib>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    LogsManager::instance();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
