// The file-store tests run nodes and pool jobs with Qt timers and queued
// signals, which need an application object for the whole run.

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sodium.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (sodium_init() < 0) return 1;
    return RUN_ALL_TESTS();
}
